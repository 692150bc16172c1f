/*
 * Relaunches the game for each test, then follows the game manager through scene changes, platform
 * settings, focus and a saved achievement count. The fixture counts finished fade-ins, and Arrival
 * waits for the next one before it names the active scene. A wait starts from the moment of the
 * call, so tests that need a settled start call it once for the launch and again for a load they
 * request.
 */
#include "core/achievements/achievement_data.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "core/pool/object_pool.hpp"
#include "core/shell/game_manager.hpp"
#include "core/shell/platform_controller.hpp"
#include "core/utils/animator_extensions.hpp"
#include "engine/base/errors.hpp"
#include "support/game_test.hpp"
#include "support/pictures.hpp"

namespace Morvaine {
namespace {

struct Shell : GameTest {
    Shell() {
        AddContent("scenes/MainMenu.json", R"({"children": {"Menu": {}}})");
        // With no first scene in the options, Restart goes through the game's own launch, which
        // ends in the intro.
        options.firstScene.reset();
        Restart();
        // Subscribed after Restart, so that the manager of the relaunched game does the counting.
        GameManager::Instance->onFadeInEnd->Subscribe(this, [this] { ++fadesIn; });
    }
    /// The active scene once the next fade-in has ended.
    std::string Arrival() {
        // Taken before waiting, so a fade-in that has already ended does not count; a timeout
        // gives "nowhere".
        const int before = fadesIn;
        return RunUntil([&] { return fadesIn > before; }) ? Scenes::Active()->name : "nowhere";
    }

    int fadesIn = 0;
};

TEST_F(Shell, LaunchesIntoTheIntroWhichLeavesForTheMenu) {
    EXPECT_EQ(Arrival(), "Intro");
    EXPECT_EQ(Application::TargetFrameRate(), 300);
    RunFor(2);
    SavePicture("intro");
    bool covered = false;
    GameManager::Instance->onFadeOutEnd->Subscribe(this, [&] { covered = true; });
    AnimatorExtensions::TryPlay(*Scenes::FindComponent<SceneChanger>()->GetComponent<Animator>(), "Leave");
    // At this point the fade-out is complete but the intro is still active, so the scene is
    // swapped behind a covered screen.
    ASSERT_TRUE(RunUntil([&] { return covered; }));
    ASSERT_EQ(Scenes::Active()->name, "Intro");
    EXPECT_TRUE(PixelIs(Rendering::Capture(), {640, 200}, "#05060c"));
    EXPECT_EQ(Arrival(), "MainMenu");
    EXPECT_EQ(Scenes::Count(), 2);
}

TEST_F(Shell, ThePlatformOffersVideoUntilToldOtherwiseAndTheConsoleAnswersNothing) {
    Arrival();
    EXPECT_TRUE(GameManager::DisplayVideo());
    EXPECT_NO_THROW(GameManager::NewAchievement("bells"));
    GameManager::Platform().SetDisplayVideo(false);
    EXPECT_FALSE(GameManager::DisplayVideo());
    GameManager::Platform().SetDisplayVideo(true);

    SteamPlatformController store;
    EXPECT_TRUE(store.DisplayVideo());
    store.SetDisplayVideo(false);
    EXPECT_FALSE(store.DisplayVideo());
    EXPECT_FALSE(SteamManager::Initialized());

    NintendoPlatformController console;
    EXPECT_THROW(console.DisplayVideo(), NotImplementedError);
    EXPECT_THROW(console.SetDisplayVideo(true), NotImplementedError);
    EXPECT_THROW(console.NewAchievement("bells"), NotImplementedError);
    bool paused = false;
    console.OnForcePause.Subscribe([&](bool pause) { paused = pause; });
    console.OnForcePause(true);
    EXPECT_TRUE(paused) << "a pause may still be asked for";
}

TEST_F(Shell, TheLastRequestWinsEvenWhilePausedAndPooledObjectsReturn) {
    Arrival();
    const auto pooled = ObjectPool::SpawnPooledObject(&static_cast<Template&>(BuildAsset("{}")));
    Time::SetScale(0);
    GameManager::RequestLoadScene(GameScene::Gameplay);
    Frames(3);
    GameManager::RequestLoadScene(GameScene::MainMenu);
    // The menu request comes three frames after the one for the gameplay scene and replaces it,
    // and the fade runs although time stands still. Loading also sets the time scale back to 1 and
    // returns the pooled object.
    EXPECT_EQ(Arrival(), "MainMenu");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(pooled->sceneObject->IsActiveSelf());

    const auto menu = Scenes::FindObject("Menu");
    // An empty request reloads the current scene: the old menu reference turns null and a new
    // object bears the name.
    GameManager::RequestLoadScene(std::nullopt);
    EXPECT_EQ(Arrival(), "MainMenu");
    EXPECT_TRUE(!menu && Scenes::FindObject("Menu"));
}

TEST_F(Shell, ASecondLoadIsRefusedAndAFailedOneBarsNoLaterOne) {
    // The launch is still loading its scene here, so a second load is turned down.
    EXPECT_THROW(GameManager::Instance->OnFadeOutEnd(), InvalidOperationError);
    EXPECT_EQ(Arrival(), "Intro");

    AddContent("scenes/Intro.json", R"({"children": {"Broken": {"NoSuchComponent": {}}}})");
    Frames(5);
    EXPECT_EQ(TakeUncaught().size(), 1u);
    GameManager::RequestLoadScene(GameScene::MainMenu);
    EXPECT_TRUE(RunUntil([] { return Scenes::Active()->name == "MainMenu"; }));
}

TEST_F(Shell, FocusNeedsBothTheSystemAndThePlatform) {
    std::vector<bool> heard;
    GameManager::OnChanceFocus.Subscribe(this, [&](bool focus) { heard.push_back(focus); });
    Application::SetFocus(false);
    GameManager::Platform().OnForcePause(true);
    Application::SetFocus(true);
    GameManager::Platform().OnForcePause(false);
    // Each change reports system focus combined with no forced pause: lost, paused, focus back but
    // still paused, pause lifted.
    EXPECT_EQ(heard, (std::vector{false, false, false, true}));
}

TEST_F(Shell, ACountingAchievementLivesInTheSlotAndReportsPastItsGoal) {
    struct : IntAchievementData {
        int reports = 0;
        void Complete() override { ++reports; }
    } bats;
    bats.name = "Bats";
    bats.goal = 5;
    // The totals are 3, 6 and 6 against a goal of 5, so the second and third calls both report,
    // even the one that adds nothing.
    for (const int amount : {3, 3, 0}) bats.AddAmount(amount);
    EXPECT_EQ(bats.reports, 2);
    EXPECT_EQ(PersistenceManager::Load("Achievement/IntAchievementData/Bats", 0), 6);

    PersistenceManager::NewSlot();
    bats.AddAmount(1);
    EXPECT_FALSE(bats.IsCompleted());
}

}  // namespace
}  // namespace Morvaine
