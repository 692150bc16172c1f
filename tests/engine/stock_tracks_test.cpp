/*
 * Plays one sequence made of the stock track types against a small stage and reads the results off
 * the scene: the lamp's activity, the flame's alpha, the door's animator state, the view's
 * position and the sounds heard. Stage builds the content and the objects and sets director, which
 * the other helpers read, so it has to run first. One test plays the sequence through in real
 * order, the other jumps close to its end.
 */
#include "engine/animation/animator.hpp"
#include "engine/audio/sound_event.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sequencer/sequencer.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

/// A stage of four seconds: a lamp shown from 1 s to 2 s and glowing up over 0 s to 2 s, a bell rung at 0 s and a gong
/// at 3 s, a door played open at 2 s, and a close shot of the door from 0 s to 2 s that eases back out over its last
/// second.
class StockTracks : public GameTest {
protected:
    // The JSON is cut in two so that postPlayback, which decides what becomes of the lamp once the
    // sequence stops, can be put between the quotes. The lamp starts inactive and the flame fully
    // transparent, so a change to either comes from the tracks. Close has a lower priority than
    // the game view at x = 0, so the view moves to x = 8 only through the camera shot.
    Ref<SceneObject> Stage(const std::string& postPlayback) {
        AddContent("test/door.json", R"({"type": "AnimatorController", "states": {"Shut": {}, "Open": {}}})");
        AddContent("sounds/test/bell.json", R"({"type": "SoundEvent", "clips": ["sounds/world/lever_1"]})");
        AddContent("sounds/test/gong.json", R"({"type": "SoundEvent", "clips": ["sounds/world/lever_1"]})");
        const auto stage = Spawn(R"({"name": "Stage", "Director": {"sequence": {"type": "Sequence", "duration": 4,
            "tracks": [
              {"type": "ActivationTrack", "name": "Lamp", "postPlayback": ")" +
                                 postPlayback + R"(", "clips": [
                {"start": 1, "duration": 1, "asset": {"type": "ActivationClip"}}]},
              {"type": "KeyframeTrack", "name": "Glow", "clips": [
                {"start": 0, "duration": 2, "asset": {"type": "KeyframeClip",
                  "keys": {"0": {"Flame.color.a": 0}, "2": {"Flame.color.a": 1, "ease": "Linear"}}}}]},
              {"type": "SoundTrack", "name": "Bell", "clips": [
                {"start": 0, "duration": 0.5, "asset": {"type": "SoundCue", "data": {"sound": "sounds/test/bell"}}},
                {"start": 3, "duration": 0.5, "asset": {"type": "SoundCue", "data": {"sound": "sounds/test/gong"}}}]},
              {"type": "AnimatorTrack", "name": "Door", "clips": [
                {"start": 2, "duration": 1, "asset": {"type": "AnimatorStateClip", "data": {"state": "Open"}}}]},
              {"type": "CameraShotTrack", "clips": [
                {"start": 0, "duration": 2, "easeOut": 1, "asset": {"type": "CameraShot", "camera": "Close"}}]}
            ]},
            "bindings": {"Lamp": "#Lamp", "Glow": "#Lamp", "Bell": "#Lamp", "Door": "#Door:Animator",
                "Camera": "#View:CameraBrain"},
            "references": {"Close": "#Close:VirtualCamera"}},
          "children": {
            "Lamp": {"active": false, "children": {"Flame": {"SpriteRenderer": {"color": "#ffffff00"}}}},
            "Door": {"Animator": {"controller": "test/door"}},
            "Game view": {"VirtualCamera": {"priority": 5}},
            "Close": {"position": [8, 0], "VirtualCamera": {"priority": -10}},
            "View": {"Camera": {}, "CameraBrain": {}}}})");
        // Kept for Child, which looks up its paths below the director's own transform.
        director = stage->GetComponent<Director>();
        return stage;
    }
    SceneObject& Child(const char* path) { return *director->transform->Find(path)->sceneObject; }
    float Glow() { return Child("Lamp/Flame").GetComponent<SpriteRenderer>()->color.a; }
    float ViewX() { return Child("View").transform->Position().x; }
    std::string_view DoorState() { return Child("Door").GetComponent<Animator>()->CurrentState().name; }
    /// Whether the sound has been heard since the content was loaded.
    static bool Heard(const char* sound) { return Catalogue::Load<SoundEvent>(sound)->lastClip >= 0; }

    Ref<Director> director;
};

TEST_F(StockTracks, APlayedSequenceShowsShotsStatesKeysAndObjectsInTurn) {
    Stage("Revert");
    director->Play();
    RunFor(0.5);
    EXPECT_FALSE(Child("Lamp").IsActiveSelf());
    // A quarter of the two seconds has passed, so alpha is 0.5 / 2. The key reaches the flame even
    // though its parent, the lamp, is still inactive. The tolerance allows for a frame or two,
    // each worth 0.01.
    EXPECT_NEAR(Glow(), 0.25f, 0.03f);
    EXPECT_NEAR(ViewX(), 8, 1e-3f);  // the close shot, cut to at once
    EXPECT_EQ(DoorState(), "Shut");
    // At 1.5 s the lamp's clip is on, and the shot is halfway through the ease that fills its last
    // second, from 1 s to 2 s: the view stands between 8 and 0.
    RunFor(1);
    EXPECT_TRUE(Child("Lamp").IsActiveSelf());
    EXPECT_NEAR(ViewX(), 4, 0.2f);  // half-way back to the game's view
    // At 2.5 s the clips of lamp, glow and shot are over and the door's has begun.
    RunFor(1);
    EXPECT_FALSE(Child("Lamp").IsActiveSelf());
    EXPECT_NEAR(Glow(), 1, 1e-3f);  // kept past the clip's end
    EXPECT_NEAR(ViewX(), 0, 1e-3f);
    EXPECT_EQ(DoorState(), "Open");
    // This brings the time to 4.1 s, just past the duration of 4 s, so the director has stopped by
    // itself.
    RunFor(1.6);
    EXPECT_EQ(director->GetState(), Director::State::Stopped);
    EXPECT_TRUE(Heard("sounds/test/bell"));
    EXPECT_TRUE(Heard("sounds/test/gong"));
}

TEST_F(StockTracks, ASkipLeavesTheEndStateAndRingsNothingItJumpedOver) {
    // The lamp's clip is over at the point jumped to, so LeaveAsIs leaves it off; Revert returns
    // it to its inactive start. Only Active turns it on.
    const struct {
        const char* postPlayback;
        bool lampAfter;
    } cases[] = {{"Revert", false}, {"Active", true}, {"Inactive", false}, {"LeaveAsIs", false}};
    for (const auto& c : cases) {
        const auto stage = Stage(c.postPlayback);
        director->Play();
        // One frame at the start rings the bell at 0 s before the jump.
        Frames();
        // Lands at 3.9 s, beyond the gong's clip from 3 s to 3.5 s. Keys and states are applied
        // within the call, as the next two checks come before another frame.
        director->SetTime(director->Duration() - 0.1);
        EXPECT_NEAR(Glow(), 1, 1e-3f) << c.postPlayback;
        EXPECT_EQ(DoorState(), "Open") << c.postPlayback;
        // The last 0.1 s runs out in here; the lamp's final state is settled only when the
        // director stops.
        RunFor(0.3);
        EXPECT_EQ(director->GetState(), Director::State::Stopped);
        EXPECT_EQ(Child("Lamp").IsActiveSelf(), c.lampAfter) << c.postPlayback;
        EXPECT_NEAR(ViewX(), 0, 1e-3f);
        EXPECT_TRUE(Heard("sounds/test/bell"));
        EXPECT_FALSE(Heard("sounds/test/gong")) << c.postPlayback;  // jumped over
        // The next round builds a stage with the same names, so this one is cleared away first,
        // with a frame to finish.
        Destroy(stage);
        Frames();
    }
}

}  // namespace
}  // namespace Morvaine
