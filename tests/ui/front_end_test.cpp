/*
 * Walks the menus from the title through the choice of slot, difficulty and character to the
 * Gameplay scene. The choices are handed on through Preferences, where CurrentSlot, difficulty and
 * LoadState are checked after each step, while PersistenceManager holds the slot's own data. A
 * small scene stands in for the game, so arriving there is a matter of its name. Other tests cover
 * what surrounds that path: analytics on quitting, the extra button, scene changes asked for by a
 * graph, used and unreadable slots, and a new journey begun during play.
 */
#include <filesystem>

#include "core/persistence/local_stream_module.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "core/shell/game_manager.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/player_model/slot_data.hpp"
#include "engine/base/files.hpp"
#include "engine/graph/graph.hpp"
#include "engine/host/application.hpp"
#include "engine/host/preferences.hpp"
#include "support/pictures.hpp"
#include "ui/menus/character_creation.hpp"
#include "ui/menus/save_ui.hpp"
#include "ui/popups/popup.hpp"
#include "ui/ui_manager.hpp"
#include "ui_test.hpp"

namespace Morvaine::UI {
namespace {

/// From the title to the request of the game, with the menu's scene and a stand-in for the game's.
class FrontEnd : public UITest {
protected:
    FrontEnd() {
        // Adding content restarts the application, so the title has to be reached after it.
        AddContent("scenes/Gameplay.json", R"({"children": {"Stand-in": {}}})");
        ReachTitle();
    }
    // A method of its own, since ASSERT needs a function that returns nothing and does not compile
    // in a constructor. If it fails while the fixture is being built, GoogleTest does not run the
    // test's body.
    void ReachTitle() {
        ASSERT_TRUE(RunUntil([] { return Scenes::Active() && Scenes::Active()->name == "Intro"; }));
        GameManager::RequestLoadScene(GameScene::MainMenu);
        ASSERT_TRUE(RunUntil([] { return Canvases::FindVisible("Play") != nullptr; }));
        RunFor(2.5);
    }
    static bool Shows(std::string_view name) { return Canvases::FindVisible(name) != nullptr; }
    // A key that was never set gives -99, which cannot be mistaken for -1, a value that both the
    // slot and the difficulty can take.
    static int Pref(const std::string& key) { return Preferences::GetInt(key, -99); }
};

TEST_F(FrontEnd, KeysMakeANewGameFromTheTitleToTheRequestOfTheGame) {
    EXPECT_EQ(Pref("CurrentSlot"), -1);
    EXPECT_EQ(Pref("Version"), 1);
    // Keys come first on a computer: the title opens on its first button.
    EXPECT_EQ(SelectedName(), "Play");
    SavePicture("title");
    Press("enter");
    ASSERT_TRUE(Shows("Slot1"));
    EXPECT_EQ(SelectedName(), "Slot1");
    EXPECT_EQ(Canvases::FindVisible("Details/Level/Value")->GetComponent<Text>()->GetText(), "---");
    SavePicture("slots");

    // The short wait leaves the slot screen still on its way out, so that the arrow comes in the
    // middle of the change.
    Press("enter", 0.1);
    // The slot is fixed as it is chosen: moving on meanwhile changes nothing.
    Press("downArrow", 0.4);
    ASSERT_TRUE(Shows("Difficulty Question"));
    EXPECT_EQ(Pref("CurrentSlot"), 0) << "the slot is chosen, the difficulty not yet";
    EXPECT_EQ(SelectedName(), "Normal");
    Press("upArrow");
    Press("enter", 0.5);
    EXPECT_EQ(Pref("CurrentSlot"), 0);
    // The difficulties run from -1 through Normal at 0 to 1, so one step up from Normal gives -1.
    EXPECT_EQ(Pref("difficulty"), -1);
    EXPECT_EQ(Pref("LoadState"), 0);
    EXPECT_FALSE(Shows("Slot1"));
    ASSERT_TRUE(Shows("Character Creation"));

    const auto screen = Scenes::FindComponent<CharacterCreationScreen>();
    // The first figure is the column and the second the row, counted from the bottom: the top row
    // is 2.
    EXPECT_EQ(screen->CurrentButton(), (Vector2Int{0, 2}));
    // A diagonal whose sideways part meets the row's end still changes the row.
    screen->OnMove({-1, -1});
    EXPECT_EQ(screen->CurrentButton(), (Vector2Int{0, 1}));
    screen->OnMove({-0.7f, 0.7f});
    EXPECT_EQ(screen->CurrentButton(), (Vector2Int{0, 2}));
    Press("rightArrow");
    Press("downArrow");
    Press("rightArrow");
    Press("rightArrow");
    Press("downArrow");
    Press("leftArrow");
    // From the top row down: one step right gives 1, two give 2, and the left press at the start
    // of the bottom row changes nothing, which leaves 0.
    EXPECT_EQ(screen->Choice(), (std::array{1, 2, 0}));
    SavePicture("character");
    Press("enter");
    ASSERT_TRUE(UIManager::BigPopup().IsOpen());
    // Refusing the popup goes back to the bottom row, with the choices still in place for the
    // second try.
    Press("escape", 0.5);
    EXPECT_EQ(screen->CurrentButton(), (Vector2Int{0, 0}));
    Press("enter");
    Press("downArrow");
    Press("enter", 0.5);
    // The skin is the middle one of the three choices, 1, 2 and 0.
    EXPECT_EQ(PlayerReference::PlayerCharacteristic->skinIndex, 2);
    // The preference already names slot 0, but the persistence manager has no slot yet.
    EXPECT_EQ(PersistenceManager::CurrentSlot(), -1);
    EXPECT_TRUE(RunUntil([] { return Scenes::Active()->name == "Gameplay"; }));
    EXPECT_EQ(Pref("CurrentSlot"), 0);
}

TEST_F(FrontEnd, TheDifficultyChosenAndTheQuitAreNotedOutsidePlay) {
    Press("enter");
    Press("enter", 0.5);
    ASSERT_TRUE(Shows("Difficulty Question"));
    Press("downArrow");
    Press("enter", 0.5);
    ASSERT_EQ(Pref("difficulty"), 1);
    ASSERT_TRUE(Shows("Character Creation"));
    Restart();  // the game is quit from the title's scene

    // The fixture's own restart has noted a quit before.
    std::string notes = Files::Read(Application::DataFolder() + "/analytics.jsonl").value_or("");
    // Drops whatever was noted before the difficulty. If that is not found, the position is cut
    // down to the length, since substr throws on one past the end.
    notes = notes.substr(std::min(notes.find(R"({"event":"difficulty)"), notes.size()));
    // The time played varies from run to run, so what follows the last colon is taken from the
    // notes themselves; the rest must match to the letter.
    EXPECT_EQ(notes, R"({"event":"difficultyHard","parameters":{}})"
                     "\n"
                     R"({"event":"applicationQuit","parameters":{"lastActiveScene":"MainMenu","totalTimePlayed":)" +
                         notes.substr(notes.rfind(':') + 1));
}

TEST_F(FrontEnd, TheExtraButtonRunsWhatTheSelectedControlIsWiredTo) {
    // The trigger names an object, a method and its argument: here it calls SetActive on Lamp with
    // false.
    const auto canvas = Spawn(R"({"Canvas": {"sortingOrder": 900}, "children": {
        "Reset": {"extends": "ui/widgets/button", "CustomEventTrigger": {"onExtraBtn": ["#Lamp.SetActive", false]}},
        "Other": {"extends": "ui/widgets/button"},
        "Lamp": {}}})");
    Frames();
    const auto lamp = canvas->transform->Find("Lamp")->sceneObject;
    // The control without a trigger goes first, while the lamp is still on to show any effect.
    EventSystem::SetSelected(canvas->transform->Find("Other")->sceneObject);
    Press("space");
    EXPECT_TRUE(lamp->IsActiveSelf()) << "a control without a trigger does nothing";
    EventSystem::SetSelected(canvas->transform->Find("Reset")->sceneObject);
    Press("space");
    EXPECT_FALSE(lamp->IsActiveSelf());
}

TEST_F(FrontEnd, AGraphAsksForAnotherSceneBehindTheFade) {
    // The cast to a reference throws if the asset is not a Graph. The owner keeps a pointer to it,
    // which holds good because the asset lasts until the next restart.
    auto& graph = dynamic_cast<Graph&>(
        BuildAsset(R"({"type": "Graph", "root": {"Morvaine.Graphs.Interaction.LoadScene": {"areaName": "Intro"}}})"));
    Spawn(R"({"name": "Door"})")->AddComponent<GraphOwner>([&](GraphOwner& owner) { owner.graph = &graph; });
    EXPECT_TRUE(RunUntil([] { return Scenes::Active()->name == "Intro"; }, 5));
}

TEST_F(FrontEnd, TheSlotScreenTellsItsCallerBeforeItHides) {
    bool shownWhenTold = false;
    UI::SaveUI& slots = UIManager::SaveUI();
    // The flag becomes true only if the call comes while the screen is still active. A call that
    // came too late or not at all would leave it false.
    slots.OpenLoading([&] { shownWhenTold = slots.sceneObject->IsActiveSelf(); });
    RunFor(0.3);
    slots.CloseSaveUI();
    EXPECT_TRUE(shownWhenTold);
    EXPECT_FALSE(slots.sceneObject->IsActiveSelf());
}

TEST_F(FrontEnd, AUsedSlotLoadsAndCancelLeadsBackToTheTitle) {
    PersistenceManager::NewSlot();
    auto record = std::make_shared<GameSlotData>();
    record->difficultyMode = 1;
    // 3725 s are 3600 + 2 × 60 + 5, shown as 1h:02m:05s.
    record->timePlayed = 3725;
    record->playerStatus->level = 7;
    // The record is saved first and the slot is written after it, so that slot 1 receives these
    // values.
    PersistenceManager::Save(record);
    PersistenceManager::SaveSlot(1);
    PersistenceManager::NewSlot();

    Press("enter");
    Press("downArrow");
    EXPECT_EQ(SelectedName(), "Slot2");
    EXPECT_EQ(Canvases::FindVisible("Details/Level/Value")->GetComponent<Text>()->GetText(), "7");
    EXPECT_EQ(Canvases::FindVisible("Details/Time/Value")->GetComponent<Text>()->GetText(), "1h:02m:05s");
    Press("escape");
    EXPECT_FALSE(Shows("Slot1"));
    EXPECT_TRUE(Shows("Play"));

    Press("enter");
    Press("downArrow");
    // A used slot asks for no difficulty: the saved mode of 1 goes straight into the preference,
    // and LoadState becomes 1.
    Press("enter");
    EXPECT_EQ(Pref("CurrentSlot"), 1);
    EXPECT_EQ(Pref("difficulty"), 1);
    EXPECT_EQ(Pref("LoadState"), 1);
    // Waited for before the scene's name, since the flag is raised on the way in.
    EXPECT_TRUE(RunUntil([] { return PlayerReference::RisingAfterFall; }))
        << "the hero of a loaded journey comes in at a door with a moment of grace";
    EXPECT_TRUE(RunUntil([] { return Scenes::Active()->name == "Gameplay"; }));
    EXPECT_EQ(PersistenceManager::CurrentSlot(), 1);
    EXPECT_FALSE(UIManager::SaveUI().sceneObject->IsActiveSelf());
    // The flag is static, so it is put back for the tests that follow.
    PlayerReference::RisingAfterFall = false;
}

TEST_F(FrontEnd, ASlotThatCannotBeReadIsNotEmptyAndIsWrittenOverOnlyWhenThePlayerSaysSo) {
    // Whatever keeps the file from being read (its permissions, or a folder in its place), the slot is not empty.
    const std::string slot = LocalStreamModule::GetPathFromKey("SaveSlot0");
    // A folder where the file should be makes reading fail whatever rights the user has. The
    // folder inside it shows at the end whether anything was removed.
    std::filesystem::create_directories(slot + "/kept");
    Press("enter");
    ASSERT_TRUE(Shows("Slot1"));
    EXPECT_EQ(Canvases::FindVisible("Details/Name")->GetComponent<Text>()->GetText(), "Journey 1: cannot be read");
    SavePicture("unreadable_slot");
    Press("enter", 0.5);
    ASSERT_TRUE(UIManager::BigPopup().IsOpen());
    EXPECT_FALSE(Shows("Difficulty Question"));
    Press("escape", 0.5);
    // Refusing must close the popup and must not go on to the difficulty, so both are checked in
    // one.
    EXPECT_FALSE(UIManager::BigPopup().IsOpen() || Shows("Difficulty Question"));
    EXPECT_EQ(SelectedName(), "Slot1");

    Press("enter", 0.5);
    // Keys start on the safe answer at once, and the first press moves off it.
    EXPECT_EQ(SelectedName(), "Deny");
    Press("leftArrow");
    EXPECT_EQ(SelectedName(), "Confirm");
    Press("enter", 0.6);
    ASSERT_TRUE(Shows("Difficulty Question"));
    // Confirming leads on to the difficulty, and up to that point nothing in the slot has been
    // touched.
    EXPECT_TRUE(std::filesystem::is_directory(slot + "/kept"));
}

TEST_F(FrontEnd, ANewJourneyChosenInPlayBringsBackTheTitleToMakeTheCharacter) {
    GameManager::RequestLoadScene(GameScene::Gameplay);
    ASSERT_TRUE(RunUntil([] { return Scenes::Active()->name == "Gameplay"; }));
    RunFor(0.5);
    // Starts from 2, so that the 0 expected below can come only from choosing the first slot here.
    Preferences::SetInt("CurrentSlot", 2);
    UIManager::SaveUI().OpenLoading(nullptr);
    RunFor(0.3);
    Press("enter");
    // Takes Normal, where the selection starts, which is why the difficulty below is 0.
    Press("enter", 0.5);
    EXPECT_TRUE(RunUntil([] { return Canvases::FindVisible("Character Creation") != nullptr; }));
    EXPECT_EQ(Scenes::Active()->name, "MainMenu");
    EXPECT_EQ(Pref("CurrentSlot"), 0);
    EXPECT_EQ(Pref("difficulty"), 0);
    // The title's scene is back, but it goes straight to the making of the character without
    // showing its buttons.
    EXPECT_FALSE(Shows("Play"));
}

}  // namespace
}  // namespace Morvaine::UI
