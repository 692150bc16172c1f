/*
 * Plays a clip through a graph task and checks the picture, the end of playback and the handling
 * of a damaged file. The variable done turns true when the task finishes, so it tells whether the
 * sequence got past the video.
 */
#include "engine/video/video_player.hpp"
#include "scripting/graph_fixture.hpp"

namespace Morvaine {
namespace {

class Video : public GraphFixture {
protected:
    // The graph is attached to the object that holds the VideoPlayer, so the tests reach the
    // player through the owner.
    Ref<GraphOwner> PlayOnScreen(const std::string& clip) {
        screen = Spawn(R"({"name": "Screen", "Canvas": {}, "children": {"Picture": {"RawImage": {}},
            "Player": {"VideoPlayer": {"target": "#Picture"}}}})");
        return Attach(
            Load(R"("variables": {"VideoClip clip": ")" + clip + R"(", "bool done": false}, "root": {"sequence": [
            {"Morvaine.Graphs.Cutscene.PlayVideo": {"videoClip": "$clip"}}, {"SetBool": {"variable": "$done"}}]})"),
            screen->transform->Find("Player")->sceneObject);
    }
    Ref<SceneObject> screen;
};

TEST_F(Video, OurClipPlaysToItsEndAndShowsItsLantern) {
    const auto owner = PlayOnScreen("video/lantern");
    RunFor(1);
    const auto player = owner->sceneObject->GetComponent<VideoPlayer>();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_GE(player->FrameCount(), 11);
    const Ref<Texture> picture = player->GetTexture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vector2Int(96, 64));
    const Color flame = picture->GetPixel(48, 26), cave = picture->GetPixel(4, 60);
    EXPECT_GT(flame.r, 0.8f);
    EXPECT_GT(flame.r, flame.b);
    EXPECT_LT(cave.r, 0.4f);
    EXPECT_TRUE(RunUntil([&] { return *owner->GetVariable("done")->As<bool>(); }, 3));
    EXPECT_FALSE(player->IsPlaying());
    // The task must leave no handler on the player once the clip has ended.
    EXPECT_EQ(player->loopPointReached.Count(), 0);
}

TEST_F(Video, ADamagedClipIsLoggedAndEnds) {
    // The text begins with the mark of an Ogg page but holds no stream. Nothing collects uncaught
    // errors here, so the failure must be logged at another level, or the fixture would report it.
    AddContent("video/broken.ogv", "OggS this is no video at all");
    const auto owner = PlayOnScreen("video/broken");
    Frames(2);
    EXPECT_TRUE(*owner->GetVariable("done")->As<bool>());
    EXPECT_EQ(Logged("video/broken cannot be played"), 1);
}

}  // namespace
}  // namespace Morvaine
