/*
 * Plays the defeat of Amon from the scene through the credits to the title, once watched in full
 * and once skipped. The fixture brings a new journey in the second slot into the Gameplay scene,
 * and each test then activates the ending's object, which starts the chain. The tests follow what
 * it leaves behind: a line of analytics by the time the credits show, and the ending's name in the
 * slot once the title is back.
 */
#include "core/persistence/persistence_manager.hpp"
#include "core/shell/game_manager.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/player_model/slot_data.hpp"
#include "engine/base/files.hpp"
#include "engine/canvas/text.hpp"
#include "engine/host/application.hpp"
#include "engine/host/preferences.hpp"
#include "engine/sequencer/sequencer.hpp"
#include "support/pictures.hpp"
#include "ui/gameplay/pause/pause_menu.hpp"
#include "ui/menus/credits.hpp"
#include "ui_test.hpp"

namespace Morvaine::UI {
namespace {

/// A journey in the second slot, played in the developers' hall, that reaches an ending.
class Ending : public UITest {
protected:
    Ending() {
        StartInTheDevelopersHall();
        // The restart may leave no active scene for a while, hence the null check. EXPECT is used
        // because ASSERT returns from its function and does not compile in a constructor.
        EXPECT_TRUE(RunUntil([] { return Scenes::Active() && Scenes::Active()->name == "Intro"; }));
        HoldTheIntro();
        // Slots count from zero here, so 1 is the one the title calls Slot2. A LoadState of 0 is
        // what the title writes for a new journey; a used slot gets 1.
        Preferences::SetInt("CurrentSlot", 1);
        Preferences::SetInt("LoadState", 0);
        GameManager::RequestLoadScene(GameScene::Gameplay);
        EXPECT_TRUE(RunUntil([] { return Scenes::Active()->name == "Gameplay"; }));
        RunFor(2);
    }
    // Gives an empty string when nothing of that name is visible, so a test can compare the text
    // without a null check. What is found must carry a Text.
    static std::string Shown(std::string_view name) {
        const auto shown = Canvases::FindVisible(name);
        return shown ? shown->GetComponent<Text>()->GetText() : std::string();
    }
};

TEST_F(Ending, PlaysItsSceneReportsRollsTheCreditsOnceAndLeavesTheJourneyFinishedAtTheTitle) {
    const Ref<SceneObject> ending = Spawn(R"({"extends": "cutscenes/ending_defeat_amon_stage"})");
    ASSERT_FALSE(ending->IsActiveSelf());
    ending->SetActive(true);
    RunFor(3);
    EXPECT_NE(Shown("Screen/Caption").find("throne"), std::string::npos);
    EXPECT_FALSE(PlayerReference::InputActive());
    RunFor(12);
    SavePicture("ending_defeat_amon");
    RunFor(6);
    SavePicture("ending_defeat_amon_walk");

    // The credits are inactive until the scene is over, so the search has to include inactive
    // objects.
    const auto credits = ending->GetComponentInChildren<Credits>(Inactive::Include);
    ASSERT_TRUE(credits);
    ASSERT_TRUE(RunUntil([&] { return credits->sceneObject->IsActiveInHierarchy(); }, 20));
    const std::optional<std::string> analytics = Files::Read(Application::DataFolder() + "/analytics.jsonl");
    ASSERT_TRUE(analytics);
    EXPECT_NE(analytics->find(R"("endingType":"DefeatAmon")"), std::string::npos) << *analytics;
    // Nothing is written to the slot until the credits have rolled.
    EXPECT_EQ(PersistenceManager::LoadDataFromSlot<std::string>(JourneyEndingKey, 1, ""), "");
    RunFor(5);
    EXPECT_FALSE(PlayerReference::InputActive());
    EXPECT_FALSE(Shown("Names").empty());

    // They roll to their end once, and the title follows.
    ASSERT_TRUE(RunUntil([] { return Scenes::Active()->name == "MainMenu"; }, credits->director->Duration() + 5));
    EXPECT_EQ(PersistenceManager::LoadDataFromSlot<std::string>(JourneyEndingKey, 1, ""), "DefeatAmon");
    const auto record = PersistenceManager::LoadDataFromSlot<std::shared_ptr<GameSlotData>>(1, nullptr);
    ASSERT_TRUE(record);
    // The fixed runs before the roll add up to 2 + 3 + 12 + 6 + 5 = 28 s, so passing 40 takes the
    // waits and the roll as well.
    EXPECT_GT(record->timePlayed, 40);

    RunFor(3);
    // Enter opens the slots on the first one, and the arrow moves to the second, where the journey
    // was played.
    Press("enter", 1);
    Press("downArrow");
    ASSERT_EQ(SelectedName(), "Slot2");
    EXPECT_EQ(Shown("Details/Journey/Value"), "Amon fell");
    EXPECT_TRUE(Canvases::FindVisible("Slot2/Finished"));
    EXPECT_FALSE(Canvases::FindVisible("Slot1/Finished"));
    SavePicture("finished_slot");
}

TEST_F(Ending, APlayerWhoSkipsTheSceneAndLeavesTheCreditsStillFinishesTheJourney) {
    const Ref<SceneObject> ending = Spawn(R"({"extends": "cutscenes/ending_defeat_amon_stage"})");
    ending->SetActive(true);
    RunFor(1);
    SimulatedInput::Hold("escape");
    // Long enough for a skip to count; a short press would leave the scene playing.
    RunFor(2.5);
    SimulatedInput::Release("escape");
    const auto credits = ending->GetComponentInChildren<Credits>(Inactive::Include);
    ASSERT_TRUE(RunUntil([&] { return credits->sceneObject->IsActiveInHierarchy(); }, 5));
    RunFor(1);
    // The key that leaves the credits is not taken for a pause.
    bool paused = false;
    // Once a pause is heard the flag stays true, so an unpause right after cannot hide it.
    // Subscribing after the skip leaves that earlier use of the key out.
    Gameplay::PauseMenu::OnPauseGame.Subscribe(this, [&](bool pausing) { paused = paused || pausing; });
    Press("escape", 0.5);
    EXPECT_FALSE(paused);
    ASSERT_TRUE(RunUntil([] { return Scenes::Active()->name == "MainMenu"; }, 5));
    EXPECT_EQ(PersistenceManager::LoadDataFromSlot<std::string>(JourneyEndingKey, 1, ""), "DefeatAmon");
}

}  // namespace
}  // namespace Morvaine::UI
