/*
 * Checks how the pause menu, the game over screen and the touch menu take hold of the game and
 * give it back. Pausing sets the time scale to 0 and switches off the player's input; resuming
 * restores both. Other holders of the input keep the menu shut, so the tests set up who holds it
 * before pressing escape. The touch tests use their own fixture, because the menu there is a
 * different component.
 */
#include "core/shared/game_event.hpp"
#include "core/shell/game_manager.hpp"
#include "engine/base/time.hpp"
#include "engine/canvas/pointers.hpp"
#include "engine/host/preferences.hpp"
#include "engine/input/simulated_input.hpp"
#include "support/pictures.hpp"
#include "ui/gameplay/pause/pause_menu.hpp"
#include "ui/gameplay_ui_test.hpp"

namespace Morvaine::UI::Gameplay {
namespace {

class Pause : public GameplayUITest {
protected:
    Pause() { menu = Show("ui/pause")->GetComponent<PauseMenu>(); }

    Ref<PauseMenu> menu;
};

TEST_F(Pause, StopsTimeAndThePlayerUntilItResumes) {
    std::vector<bool> heard;
    // Records every call in order, so a second pause or resume from the same key press would show
    // up as an extra entry.
    PauseMenu::OnPauseGame.Subscribe(this, [&](bool paused) { heard.push_back(paused); });
    Press("escape");
    EXPECT_TRUE(menu->IsPaused());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(PlayerReference::InputActive());
    EXPECT_TRUE(Active("Main"));
    SavePicture("pause");

    Press("escape");  // both pause and cancel: one step back, no reopening
    EXPECT_FALSE(menu->IsPaused());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(PlayerReference::InputActive());
    EXPECT_FALSE(Active("Main"));
    EXPECT_EQ(heard, (std::vector{true, false}));
}

// The address of the local variable identifies who holds the input, so the same address must be
// passed to release it. While it is held, neither escape nor a lost focus pauses; afterwards a
// lost focus does, and regaining it does not resume.
TEST_F(Pause, WaitsWhileSomethingElseHoldsThePlayer) {
    int blocker = 0;
    PlayerReference::SetActivePlayerInput(false, &blocker);
    Press("escape");
    GameManager::OnChanceFocus(false);
    EXPECT_FALSE(menu->IsPaused());
    PlayerReference::SetActivePlayerInput(true, &blocker);
    GameManager::OnChanceFocus(false);  // losing focus pauses
    EXPECT_TRUE(menu->IsPaused());
    GameManager::OnChanceFocus(true);
    EXPECT_TRUE(menu->IsPaused());
}

TEST_F(Pause, ANoteJustFoundOpensTheArchiveInstead) {
    const auto archive = Spawn(R"({"name": "Archive shown"})");
    // Switched off first, so that finding it active later is the menu's doing.
    archive->SetActive(false);
    menu->archiveScreen = archive;
    PlayerReference::InvokeCollectItem(Item<NoteItemData>("notes/miner_letter"));
    RunFor(0.5f);
    Press("escape");
    EXPECT_TRUE(archive->IsActiveSelf());
    EXPECT_FALSE(Active("Main"));
}

// The second escape must reach the question alone. If the menu heard it too, it would resume and
// IsPaused would be false.
TEST_F(Pause, AskingToLeaveSilencesTheMenuUntilTheAnswer) {
    Show("ui/manager");
    Press("escape");
    menu->OnMainMenu();
    Frames(2);
    Press("escape");  // heard by the question, which answers no
    RunFor(0.5f);
    EXPECT_TRUE(menu->IsPaused());
    EXPECT_TRUE(Active("Main"));
}

TEST_F(Pause, GameOverMarksTheNextRoomToResumeFromTheSave) {
    // Cleared first, so the 1 read later must come from the game over.
    Preferences::SetInt("LoadState", 0);
    Show("ui/game_over");
    Catalogue::Load<GameEvent>("events/hero/game_over")->Invoke();
    RunFor(1.5f);
    EXPECT_EQ(Preferences::GetInt("LoadState"), 1);
    EXPECT_TRUE(PlayerReference::RisingAfterFall) << "the hero that comes next rises with a moment of grace";
    // A static flag outlives this test, so it is put back for those that follow.
    PlayerReference::RisingAfterFall = false;
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(PlayerReference::InputActive());
    EXPECT_TRUE(Active("Death"));
    SavePicture("game_over");
    Press("escape");  // the pause menu stays shut
    EXPECT_FALSE(menu->IsPaused());
}

}  // namespace
}  // namespace Morvaine::UI::Gameplay

namespace Morvaine::UI::Gameplay {
namespace {

class TouchPause : public GameplayUITest {
protected:
    // The base constructor has already started a game without touch. The option is set and the
    // game started again before the template is shown, so that the touch menu is the one found.
    TouchPause() {
        options.touch = true;
        Restart();
        Begin();
        menu = Show("ui/pause")->GetComponent<PauseMenuMobile>();
    }

    Ref<PauseMenuMobile> menu;
};

TEST_F(TouchPause, TheButtonOpensTheMenuAndCancelStepsBackOnce) {
    ASSERT_TRUE(menu);
    SimulatedInput::Hold("escape");
    Frames();
    SimulatedInput::Release("escape");
    Frames(3);
    EXPECT_TRUE(menu->IsPaused());
    EXPECT_TRUE(Active("Main"));
    SavePicture("pause_touch");
    SimulatedInput::Hold("escape");
    Frames();
    SimulatedInput::Release("escape");
    Frames(3);
    EXPECT_FALSE(menu->IsPaused());
    // Opened straight from play, not from the main panel. Cancel still leads to the main panel
    // with the game paused, instead of back to play.
    menu->OnOpenCharacter();
    Frames(2);
    EXPECT_TRUE(Active("Character"));
    SimulatedInput::Hold("escape");
    Frames();
    SimulatedInput::Release("escape");
    Frames(3);
    EXPECT_TRUE(menu->IsPaused());  // back to the main panel, still paused
    EXPECT_TRUE(Active("Main"));
}

// Character is opened before the loop and the others from the main panel, which each pass must
// return to for the next one to begin.
TEST_F(TouchPause, EachScreenOfTheMenuHasABackPromptToTheMainPanel) {
    menu->OnOpenCharacter();
    Frames(2);
    for (const char* panel : {"Character", "Equipment", "Inventory", "Archive"}) {
        if (std::string_view(panel) == "Equipment") menu->OpenEquipment();
        if (std::string_view(panel) == "Inventory") menu->OpenInventory();
        if (std::string_view(panel) == "Archive") menu->OpenArchive();
        Frames(2);
        ASSERT_TRUE(Active(panel)) << panel;
        // The prompt is searched for beneath its own panel, because the same path, "Touch/Back",
        // exists in all four.
        const auto back = Get(std::string(panel) + "/Frame/Prompts")->transform->Find("Touch/Back");
        ASSERT_TRUE(back && back->sceneObject->IsActiveInHierarchy()) << panel;
        if (std::string_view(panel) == "Equipment") SavePicture("equipment_prompt_touch");
        const Vector2 at = back->GetComponent<RectTransform>()->WorldRect().Center();
        // Press and release at the same point, with a frame between them so that both are noticed,
        // make a tap on the prompt's centre.
        Pointers::Press(0, at);
        Frames();
        Pointers::Release(0, at);
        Frames(3);
        EXPECT_FALSE(Active(panel)) << panel;
        EXPECT_TRUE(Active("Main")) << panel;
        EXPECT_TRUE(menu->IsPaused()) << panel;
    }
}

}  // namespace
}  // namespace Morvaine::UI::Gameplay
