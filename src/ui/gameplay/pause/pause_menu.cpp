/*
 * Runs the pause menu in a desktop and a touch form, the marker for unspent points and the game
 * over screen. PauseGame is the single switch both menus use: it sets the paused flag, plays a
 * sound, raises OnPauseGame, stops or restarts time and takes or returns the player's input. The
 * input handlers then decide which screen to show. The touch form adds currentPanel, which says
 * what a step back leaves, and moves its close action between the pause and cancel buttons.
 * Callbacks handed to other screens hold a Ref and test it, as they run later.
 */
#include "ui/gameplay/pause/pause_menu.hpp"

#include "engine/scene/scene.hpp"

#include "core/audio/audio_controller.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "core/shell/game_manager.hpp"
#include "core/utils/animator_extensions.hpp"
#include "core/utils/canvas_extensions.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/base/log.hpp"
#include "engine/base/time.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/host/preferences.hpp"
#include "ui/gameplay/closable_screen.hpp"
#include "ui/menus/save_ui.hpp"
#include "ui/popups/popup.hpp"
#include "ui/screens/screen.hpp"
#include "ui/settings/settings.hpp"
#include "ui/ui_manager.hpp"

namespace Morvaine::UI::Gameplay {

REGISTER(PauseMenu, &PauseMenu::OnResume, &PauseMenu::OnMainMenu, &PauseMenu::OnOpenSettings);
REGISTER(PauseMenuMobile, &PauseMenuMobile::ForceClose, &PauseMenuMobile::OnClose, &PauseMenuMobile::OnSettingsButton,
         &PauseMenuMobile::OpenEquipment, &PauseMenuMobile::OnOpenCharacter, &PauseMenuMobile::OpenCharacter,
         &PauseMenuMobile::OpenInventory, &PauseMenuMobile::OpenArchive, &PauseMenuMobile::OnOpenMap);
REGISTER(PauseScreen);
REGISTER(GameOver, &GameOver::OnLoadLastSave, &GameOver::OnLoadGame);

namespace {

// An unassigned screen is skipped, so a menu can do without some of them.
void Show(const Ref<SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

// Asks for the whole hierarchy: a screen that is switched on under a hidden parent does not count
// as showing.
bool Showing(const Ref<SceneObject>& object) { return object && object->IsActiveInHierarchy(); }

void SelectAtFrameEnd(Component& runner, const Ref<Button>& button) {
    if (button) EngineExtensions::SelectWithDelay(runner, *button);
}

}  // namespace

// The desktop menu

// The map screen belongs to the world's part of the gameplay scene, which both interface sets share.
void PauseMenu::FindMapScreen() {
    // Inactive objects are searched too, because a closed map screen is inactive. A reference that
    // is already set is kept.
    if (!mapScreen) mapScreen = Scenes::FindObject("Map screen", Inactive::Include);
}

// Subscriptions last from creation to destruction rather than following enabling, so each one made
// here needs its counterpart in OnDestroyed.
void PauseMenu::OnCreated() {
    FindMapScreen();
    uiInputs = std::make_unique<UIInputs>(true);
    uiInputs->OnPause.Subscribe(this, &PauseMenu::OnPressPause);
    uiInputs->OnMap.Subscribe(this, &PauseMenu::OnPressMap);
    OnPauseGame.Subscribe(this, [](bool pause) { AudioController::PauseSounds(pause); });
    GameManager::OnChanceFocus.Subscribe(this, [this](bool focus) { OnChanceFocus(focus); });
    PlayerReference::OnCollectItem.Subscribe(this, &PauseMenu::OnCollectItem);
}

void PauseMenu::OnDestroyed() {
    uiInputs->Dispose();
    OnPauseGame.UnsubscribeAll(this);
    GameManager::OnChanceFocus.UnsubscribeAll(this);
    PlayerReference::OnCollectItem.UnsubscribeAll(this);
    // A menu that goes while paused gives the game back.
    if (paused) {
        // Time and the player's input are global and would otherwise stay stopped after the menu
        // is gone.
        Time::SetScale(1);
        PlayerReference::SetActivePlayerInput(true, this);
    }
}

// Pausing itself turns the player's input off, so this also turns false while the menu is open;
// OnPressMap counts on that.
bool PauseMenu::CanPause() { return PlayerReference::InputActive(); }

// Does not show or hide screens; callers do that around it. The tip flag picks the sound, so it
// must still be set here and is cleared only later, in OpenArchiveScreen.
void PauseMenu::PauseGame(bool pause) {
    paused = pause;
    if (!pause) {
        closeMenuSound.PlaySound();
    } else {
        (displayingNoteTip ? notesShortcutSound : openMenuSound).PlaySound();
    }
    OnPauseGame(pause);
    Time::SetScale(pause ? 0 : 1);
    PlayerReference::SetActivePlayerInput(!pause, this);
}

// While paused, the button resumes only from the main screen; with a map, archive or settings open
// it does nothing. While a note tip is up, it goes straight to the archive instead of the menu.
void PauseMenu::OnPressPause() {
    if (paused) {
        if (Showing(mainScreen)) OnResume();
    } else if (CanPause()) {
        PauseGame(true);
        if (displayingNoteTip) {
            OpenArchiveScreen();
        } else {
            OpenPauseMenu();
        }
    }
}

// Ignored when not paused, so the closing sound and the return of input happen once per pause.
void PauseMenu::OnResume() {
    if (!paused) return;
    PauseGame(false);
    EventSystem::SetSelected(nullptr);
    Show(mainScreen, false);
}

// The first press pauses and opens the map. On the second, CanPause is false and the showing map
// leads to the other branch, which closes it and resumes. With some other screen open neither
// branch applies.
void PauseMenu::OnPressMap() {
    if (CanPause()) {
        PauseGame(true);
        OpenMap();
    } else if (Showing(mapScreen)) {
        mapScreen->SetActive(false);
        OnResume();
    }
}

void PauseMenu::OpenMap() { Show(mapScreen, true); }

void PauseMenu::OpenPauseMenu() {
    Show(mainScreen, true);
    SelectAtFrameEnd(*this, resumeBtn);
}

void PauseMenu::OpenArchiveScreen() {
    // Stopping the routine keeps its later fade-out from playing over the hidden tip.
    noteTutorialCoroutine.Stop();
    noteTutorialCoroutine = {};
    if (noteTutorial) AnimatorExtensions::TryPlay(*noteTutorial, Hide);
    displayingNoteTip = false;
    Show(archiveScreen, true);
}

void PauseMenu::OnOpenSettings() {
    Show(mainScreen, false);
    // The settings may close after this menu has gone, so the callback tests its Ref before using
    // it.
    const Ref<PauseMenu> self = this;
    UIManager::Settings().OpenSettings([self] {
        if (self) self->OnCloseSettings();
    });
}

void PauseMenu::OnCloseSettings() {
    Show(mainScreen, true);
    if (settingsBtn) settingsBtn->Select();
}

// Asks before leaving, and only from the main screen with no map over it.
void PauseMenu::OnMainMenu() {
    if (!Showing(mainScreen) || Showing(mapScreen)) return;
    // Off while the question is open, so that pause and map presses don't reach the menu behind
    // it. OnQuestionAnswered turns it on again only when the player stays.
    uiInputs->SetActive(false);
    const Ref<PauseMenu> self = this;
    UIManager::BigPopup().RequestQuestion(
        lostDataQuestion,
        [self](bool leave) {
            if (self) self->OnQuestionAnswered(leave);
        },
        false);
}

void PauseMenu::OnQuestionAnswered(bool leave) {
    if (leave) {
        onMainMenu.Invoke();
        return;
    }
    uiInputs->SetActive(true);
    if (mainMenuBtn) mainMenuBtn->Select();
}

// Pauses when the game loses focus, through the same path as the button, so CanPause still applies
// and a waiting note tip opens the archive.
void PauseMenu::OnChanceFocus(bool focusOnGame) {
    if (!focusOnGame && !paused) OnPressPause();
}

// Starts the note tip, or extends it: a second note during the wait stops the old countdown and
// begins a full one without replaying the fade-in. Other kinds of item are ignored.
void PauseMenu::OnCollectItem(ItemData* item) {
    if (!dynamic_cast<NoteItemData*>(item)) return;
    displayingNoteTip = true;
    if (noteTutorialCoroutine.IsRunning()) {
        noteTutorialCoroutine.Stop();  // the tip stays where it is
    } else if (noteTutorial) {
        AnimatorExtensions::TryPlay(*noteTutorial, FadeIn);
    }
    noteTutorialCoroutine = StartRoutine(NoteTip());
}

Routine PauseMenu::NoteTip() {
    co_await Seconds(GameSettings::UI().noteShotcutDuration);
    // Cleared before the fade-out, so a note collected during the fade is not taken for one
    // arriving while the tip is still up, and FadeIn plays again.
    noteTutorialCoroutine = {};
    if (noteTutorial) co_await AnimatorExtensions::PlayCoroutine(noteTutorial, std::string(FadeOut));
    displayingNoteTip = false;
}

// The touch menu

void PauseMenuMobile::OnCreated() {
    FindMapScreen();
    uiInputs = std::make_unique<UIInputs>(true);
    uiInputs->OnPause.Subscribe(this, &PauseMenuMobile::OnClose);
    uiInputs->OnExtra.Subscribe(this, &PauseMenuMobile::OnMainMenu);
    OnPauseGame.Subscribe(this, [](bool pause) { AudioController::PauseSounds(pause); });
    GameManager::OnChanceFocus.Subscribe(this, [this](bool focus) { OnChanceFocus(focus); });
    PlayerReference::OnCollectItem.Subscribe(this, [this](ItemData* item) { PauseMenu::OnCollectItem(item); });
    if (InputInfoMobile* main = Bar(PauseMenuPanels::Main)) main->DisableSwap();
}

void PauseMenuMobile::OnDestroyed() {
    // Has to come before the base call, which disposes of uiInputs.
    uiInputs->OnCancel.UnsubscribeAll(this);
    PauseMenu::OnDestroyed();
}

void PauseMenuMobile::OnEnabled() {
    InputManager::OnChangeDevice.Subscribe(this, &PauseMenuMobile::OnChangeDevice);
    uiInputs->SetActive(true);
}

void PauseMenuMobile::OnDisabled() {
    InputManager::OnChangeDevice.Unsubscribe(this, &PauseMenuMobile::OnChangeDevice);
    uiInputs->SetActive(false);
}

// Bars are stored in the order of the panel enumeration. A panel beyond the list gives null, which
// callers test for.
InputInfoMobile* PauseMenuMobile::Bar(PauseMenuPanels panel) const {
    const auto index = static_cast<size_t>(panel);
    return index < inputsInfoMobile.size() ? inputsInfoMobile[index].Get() : nullptr;
}

// Together with SwapInputClose keeps OnClose on exactly one button: pause while playing, cancel
// while the menu is open. The flag makes repeated calls harmless, where a second subscription
// could run OnClose twice.
void PauseMenuMobile::SwapInputOpen() {
    if (cancelCloses) return;
    uiInputs->OnPause.Unsubscribe(this, &PauseMenuMobile::OnClose);
    uiInputs->OnCancel.Subscribe(this, &PauseMenuMobile::OnClose);
    cancelCloses = true;
}

void PauseMenuMobile::SwapInputClose() {
    if (!cancelCloses) return;
    uiInputs->OnCancel.Unsubscribe(this, &PauseMenuMobile::OnClose);
    uiInputs->OnPause.Subscribe(this, &PauseMenuMobile::OnClose);
    cancelCloses = false;
}

Routine PauseMenuMobile::DelayAction(Ref<PauseMenuMobile> menu, bool open) {
    // Waits out the frame of the press, so the button that has just opened or closed the menu is
    // not rebound while that press is still being handled.
    co_await NextFrame();
    if (!menu) co_return;
    // Only what the menu has become decides which button closes it: a press that changed nothing swaps nothing.
    if (open && menu->paused) menu->SwapInputOpen();
    if (!open && !menu->paused) menu->SwapInputClose();
}

void PauseMenuMobile::PlayUISoundOnMobile(bool submit) const {
    if (!Screen::UsesSelection()) {
        AudioController::PlayUISound(submit ? UISoundType::Submit : UISoundType::Cancel);
    }
}

void PauseMenuMobile::OnClose() {
    // Escape is both cancel and pause: one press is one step back.
    if (lastClose == Time::FrameCount()) return;
    lastClose = Time::FrameCount();
    // From play this opens the menu. If pausing is refused, paused stays false and neither the
    // buttons nor the selection change.
    if (!paused) {
        OnPressPause();
        if (paused) {
            StartRoutine(DelayAction(this, true));
            OnChangeDevice(Screen::CurrentDevice());
        }
        return;
    }
    // On the main panel a step back resumes the game; on any other it returns to the main panel,
    // and the game stays paused.
    if (currentPanel == PauseMenuPanels::Main) {
        OnPressPause();
        StartRoutine(DelayAction(this, false));
        return;
    }
    PlayUISoundOnMobile(false);
    // The equipment and the inventory may step back inside themselves first.
    const Ref<SceneObject>& screen = currentPanel == PauseMenuPanels::Equipment   ? equipmentScreen
                                     : currentPanel == PauseMenuPanels::Inventory ? inventoryScreen
                                                                                  : Ref<SceneObject>();
    if (IClosableScreen* closable = screen ? FindEnabled<IClosableScreen>(*screen) : nullptr) {
        closable->Close();
    } else {
        ForceClose();
    }
}

void PauseMenuMobile::OnChanceFocus(bool focusOnGame) {
    if (!focusOnGame || paused) return;
    OnPressPause();
    if (paused) SwapInputOpen();
}

// Goes back from whichever panel is open to the main one without resuming. It hides all five
// screens rather than only the current one.
void PauseMenuMobile::ForceClose() {
    ShowMapBar(false);
    for (const Ref<SceneObject>& screen :
         {equipmentScreen, characterScreen, inventoryScreen, archiveScreen, mapScreen}) {
        Show(screen, false);
    }
    if (Screen::UsesSelection()) {
        // The button to select depends on the panel being left, so this must run before
        // currentPanel is set back to Main.
        Ref<Button> left;
        switch (currentPanel) {
            case PauseMenuPanels::Equipment: left = resumeBtn; break;
            case PauseMenuPanels::Character: left = characterBtn; break;
            case PauseMenuPanels::Inventory: left = inventoryBtn; break;
            case PauseMenuPanels::Archive: left = archiveBtn; break;
            case PauseMenuPanels::Map: left = mapBtn; break;
            case PauseMenuPanels::Settings: left = settingsBtn; break;
            case PauseMenuPanels::MainMenu: left = mainMenuBtn; break;
            case PauseMenuPanels::Main: break;
        }
        if (left) left->Select();
    }
    currentPanel = PauseMenuPanels::Main;
    Show(mainScreen, true);
    if (InputInfoMobile* bar = Bar(PauseMenuPanels::Main)) {
        bar->SetOnCancel([self = Ref<PauseMenuMobile>(this)] {
            if (self) self->OnClose();
        });
        bar->SetOnExtraButton([self = Ref<PauseMenuMobile>(this)] {
            if (self) self->OnMainMenu();
        });
    }
}

void PauseMenuMobile::OpenPauseMenu() {
    Show(mainScreen, true);
    if (Screen::UsesSelection() && resumeBtn) resumeBtn->Select();
    currentPanel = PauseMenuPanels::Main;
    if (InputInfoMobile* bar = Bar(PauseMenuPanels::Main)) {
        bar->SetOnCancel([self = Ref<PauseMenuMobile>(this)] {
            if (self) self->OnClose();
        });
        bar->SetOnExtraButton([self = Ref<PauseMenuMobile>(this)] {
            if (self) self->OnMainMenu();
        });
    }
    PlayUISoundOnMobile(true);
}

// The common way into a panel. currentPanel has to be right, since OnClose uses it to choose
// between resuming and stepping back.
void PauseMenuMobile::OpenPanel(PauseMenuPanels panel, const Ref<SceneObject>& screen) {
    Show(mainScreen, false);
    currentPanel = panel;
    if (InputInfoMobile* bar = Bar(panel)) {
        bar->SetOnCancel([self = Ref<PauseMenuMobile>(this)] {
            if (self) self->OnClose();
        });
    }
    Show(screen, true);
    PlayUISoundOnMobile(true);
}

void PauseMenuMobile::OpenEquipment() { OpenPanel(PauseMenuPanels::Equipment, equipmentScreen); }
void PauseMenuMobile::OpenCharacter() { OpenPanel(PauseMenuPanels::Character, characterScreen); }
void PauseMenuMobile::OpenInventory() { OpenPanel(PauseMenuPanels::Inventory, inventoryScreen); }
void PauseMenuMobile::OpenArchive() { OpenPanel(PauseMenuPanels::Archive, archiveScreen); }
void PauseMenuMobile::OpenMap() {
    OpenPanel(PauseMenuPanels::Map, mapScreen);
    ShowMapBar(true);
}

// The map belongs to the world's side of the scene, so its way back by finger lies over it, in the menu's own canvas.
void PauseMenuMobile::ShowMapBar(bool visible) const {
    if (InputInfoMobile* bar = Bar(PauseMenuPanels::Map)) {
        if (const Ref<Transform> holder = bar->transform->Parent()) Show(holder->sceneObject, visible);
    }
}

// The base shows the archive; the panel is then recorded as Archive, so the first step back leads
// to the main menu rather than into the game.
void PauseMenuMobile::OpenArchiveScreen() {
    PauseMenu::OpenArchiveScreen();
    Show(mainScreen, false);
    currentPanel = PauseMenuPanels::Archive;
    if (InputInfoMobile* bar = Bar(PauseMenuPanels::Archive)) {
        bar->SetOnCancel([self = Ref<PauseMenuMobile>(this)] {
            if (self) self->OnClose();
        });
    }
}

// Opens the character screen straight from play. OpenCharacter expects a paused game, and closing
// then leads to the main menu, not back to play.
void PauseMenuMobile::OnOpenCharacter() {
    if (!CanPause()) return;
    PauseGame(true);
    SwapInputOpen();
    OpenCharacter();
}

void PauseMenuMobile::OnOpenSettings() {
    // Checked before the base call, which hides the main screen. A second press while the settings
    // are open therefore does nothing.
    if (!Showing(mainScreen)) return;
    PauseMenu::OnOpenSettings();
    currentPanel = PauseMenuPanels::Settings;
    uiInputs->SetActive(false);
}

void PauseMenuMobile::OnCloseSettings() {
    Show(mainScreen, true);
    uiInputs->SetActive(true);
    // Forgets the last closing frame, as OnClose would return at once if it had already run in
    // this frame. With currentPanel still at Settings, OnClose then ends in ForceClose, which
    // selects the settings button and returns to Main.
    lastClose = -1;
    OnClose();
    PlayUISoundOnMobile(true);
}

// Gives keyboard or gamepad users a selected button when the device changes during a pause.
// OnClose calls it too, right after opening the menu.
void PauseMenuMobile::OnChangeDevice(DeviceController device) {
    Log::Info("Device family {}", static_cast<int>(device));
    if (Screen::UsesSelection() && resumeBtn && paused) resumeBtn->Select();
}

// The marker of unspent points

void PauseScreen::OnEnabled() {
    // Refreshed only when the screen is enabled, and hidden when there is no player or no point
    // left to spend.
    if (levelUp) levelUp->SetActive(PlayerReference::Attributes && PlayerReference::Attributes->AttributePoints > 0);
}

// Game over

void GameOver::OnCreated() {
    if (onGameOver) onGameOver->Subscribe(this, &GameOver::OnGameOver);
}

void GameOver::OnDestroyed() {
    if (onGameOver) onGameOver->Unsubscribe(this, &GameOver::OnGameOver);
}

// Stops time and the player's input like a pause, but without PauseGame, so OnPauseGame is not
// raised.
void GameOver::OnGameOver() {
    // Whichever way the player goes on, the next room puts them back where the save left them.
    Preferences::SetInt("LoadState", 1);
    PlayerReference::RisingAfterFall = true;
    Time::SetScale(0);
    PlayerReference::SetActivePlayerInput(false, this);
    deathScreen->SetActive(true);
    if (firstBtn) EngineExtensions::SelectWithDelay(*this, *firstBtn);
}

void GameOver::OnLoadLastSave() {
    // The slot is read back before the event, so whoever reloads the scene finds the saved state
    // in place.
    PersistenceManager::ReloadCurrentSlot();
    onReloadScene.Invoke();
}

// The death screen steps aside for the list of saves and comes back through OnCloseSaveUI, with
// the load button selected again.
void GameOver::OnLoadGame() {
    deathScreen->SetActive(false);
    const Ref<GameOver> self = this;
    UIManager::SaveUI().OpenLoading([self] {
        if (self) self->OnCloseSaveUI();
    });
}

void GameOver::OnCloseSaveUI() {
    deathScreen->SetActive(true);
    if (loadGameBtn) loadGameBtn->Select();
}

}  // namespace Morvaine::UI::Gameplay
