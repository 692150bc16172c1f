#include "core/persistence/persistence_manager.hpp"
#include "core/shell/game_manager.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/audio/audio.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/host/preferences.hpp"
#include "engine/render/camera.hpp"
#include "player/player_puppet.hpp"
#include "ui/cutscene/cutscene_manager.hpp"
#include "ui/ui_manager.hpp"
#include "ui/ui_test.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine {
namespace {

namespace LevelManager = Level::LevelManager;

/// A new journey from the menus' side of the game, into the Cave's first room, where the opening cutscene plays.
class Opening : public UI::UITest {
protected:
    void NewGame() {
        Preferences::SetInt("CurrentSlot", 0);
        Preferences::SetInt("LoadState", 0);
        PersistenceManager::NewSlot();
        GameManager::RequestLoadScene(GameScene::Gameplay);
        ASSERT_TRUE(RunUntil(
            [] { return LevelManager::CurrentRoomInfo.Address == "Room_Cave 01" && !LevelManager::IsLoading(); }, 20));
    }
    static bool Playing() { return UI::UIManager::CutsceneManager().IsPlaying(); }
    static float ViewSize() {
        return Gameplay::GameplayController::MainCamera()->GetComponent<Camera>()->orthographicSize;
    }
    static Vector3 Hero() { return PlayerReference::PlayerPivot->Position(); }
    static Ref<SceneObject> StandIn() {
        const auto found = Scenes::FindComponents<PlayerPuppet>(Inactive::Include);
        return found.empty() ? nullptr : found.front()->sceneObject;
    }
};

TEST_F(Opening, PlayedWholeOrSkippedItLeavesTheHeroInOnePlaceAndFree) {
    std::vector<Vector3> ends;
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played whole");
        if (skip) {
            Restart();
            Frames(3);
        }
        NewGame();
        Frames(5);
        ASSERT_TRUE(Playing());
        EXPECT_FALSE(PlayerReference::InputActive());
        EXPECT_TRUE(StandIn() && StandIn()->IsActiveSelf());
        const float roomView = 2.3f;             // the hero's own camera
        EXPECT_GT(ViewSize(), roomView + 0.3f);  // the wide shot of the cavern, through the gameplay brain
        if (skip) {
            SimulatedInput::Hold("escape");
            RunFor(1.6);
            SimulatedInput::Release("escape");
        } else {
            RunFor(9);
        }
        RunFor(0.5);
        EXPECT_FALSE(Playing());
        EXPECT_TRUE(PlayerReference::InputActive());
        EXPECT_FALSE(StandIn()->IsActiveSelf());
        EXPECT_NEAR(ViewSize(), roomView, 0.05f);
        ends.push_back(Hero());
    }
    EXPECT_NEAR(ends[0].x, ends[1].x, 0.05f);
    EXPECT_NEAR(ends[0].y, ends[1].y, 0.05f);

    // Once seen, it is not played again in this journey.
    (void)LevelManager::LoadRoomAsync("Room_Cave 01", Level::DoorDirection::None);
    Frames(2);
    ASSERT_TRUE(RunUntil([] { return !LevelManager::IsLoading(); }));
    Frames(5);
    EXPECT_FALSE(Playing());
}

TEST_F(Opening, TheCaveIsNotSilentWhileTheHeroStandsStillWithoutMusic) {
    // Heard frame by frame from the start, as a speaker would play it: the loudest sample of so many seconds.
    Audio::Open(Audio::Output::Loopback);
    Audio::SetBusVolume(SoundBus::Music, 0);
    const auto listen = [this](double seconds) {
        float loudest = 0;
        for (int frame = RoundToInt(seconds / frameSeconds); frame > 0; --frame) {
            Frames(1);
            for (const float sample : Audio::Capture(static_cast<float>(frameSeconds)))
                loudest = std::max(loudest, std::abs(sample));
        }
        return loudest;
    };
    Preferences::SetInt("CurrentSlot", 0);
    Preferences::SetInt("LoadState", 0);
    PersistenceManager::NewSlot();
    GameManager::RequestLoadScene(GameScene::Gameplay);
    for (int frame = 0; frame < 1000 && LevelManager::CurrentRoomInfo.Address != "Room_Cave 01"; ++frame)
        listen(frameSeconds);
    SimulatedInput::Hold("escape");
    listen(1.6);
    SimulatedInput::Release("escape");
    listen(4);  // the skip's own sounds die away, and the air fades in over two seconds
    ASSERT_FALSE(Playing());
    EXPECT_GT(listen(1), 0.02f) << "the cave's air";
}

}  // namespace
}  // namespace Morvaine
