/*
 * Runs the title screen from its fade-in to the screens and popups opened from it. OnStarted plays
 * the fade, which ends by itself or by a skip in SkipButtonsFade; SelectDelay then settles the
 * menu, and until then OnSubmit, OnCancel and OnPause do nothing. Free guards the slot screen, the
 * settings and both popups, so that they open from a bare title. mobileWiring decides what the
 * inputs mean, and uiInputsMobile is switched off while the slot screen or the settings are open.
 */
#include "ui/menus/main_menu.hpp"

#include "engine/animation/animator.hpp"
#include "engine/base/statics.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/host/application.hpp"
#include "engine/host/preferences.hpp"
#include "ui/menus/save_ui.hpp"
#include "ui/settings/settings.hpp"
#include "ui/ui_manager.hpp"

namespace Morvaine::UI {
namespace {

constexpr std::string_view FadeInState = "FadeIn", Normal = "Normal";
constexpr float VersionDelay = 0.25f;
bool characterCreationOnArrival = false;
RESET_ON_SHUTDOWN(characterCreationOnArrival);

}  // namespace

REGISTER(MainMenu, &MainMenu::OnOpenSaveUI, &MainMenu::OnCloseSaveUI, &MainMenu::OnCloseEditCharacer,
         &MainMenu::OnOpenSettings, &MainMenu::OnCloseSettings, &MainMenu::OnOpenNewGame, &MainMenu::OnCloseNewGame,
         &MainMenu::OnOpenCredits, &MainMenu::OnCloseCredits, &MainMenu::OnCloseGame, &MainMenu::CloseExit,
         &MainMenu::OpenNews, &MainMenu::CloseNews, &MainMenu::OnExit, &MainMenu::SkipButtonsFade);

// A file-level flag outlives the menu that is replaced when the scene loads, so the next MainMenu
// can read it; SelectDelay clears it on its first run.
void MainMenu::OpenCharacterCreationOnArrival() { characterCreationOnArrival = true; }

void MainMenu::OnCreated() {
    uiInputsMobile = std::make_unique<UIInputs>(true);
    uiInputsMobile->OnSubmitPressed.Subscribe(this, &MainMenu::OnSubmit);
    uiInputsMobile->OnCancel.Subscribe(this, &MainMenu::OnCancel);
    uiInputsMobile->OnPause.Subscribe(this, &MainMenu::OnPause);
    // Arriving to make the character of a slot already chosen, the choice stands.
    if (UIManager::Instance && !characterCreationOnArrival) UIManager::SaveUI().Init();
}

void MainMenu::OnEnabled() {
    InputManager::OnChangeDevice.Subscribe(this, &MainMenu::OnChangeDevice);
    uiInputsMobile->SetActive(true);
}

void MainMenu::OnDisabled() {
    InputManager::OnChangeDevice.Unsubscribe(this, &MainMenu::OnChangeDevice);
    uiInputsMobile->SetActive(false);
}

void MainMenu::OnDestroyed() {
    uiInputsMobile->Dispose();
    if (uiInputs) uiInputs->Dispose();
}

void MainMenu::OnStarted() { StartRoutine(FadeIn()); }

Routine MainMenu::FadeIn() {
    uiInputs = std::make_unique<UIInputs>(true);
    uiInputs->OnSubmitPressed.Subscribe(this, &MainMenu::SkipButtonsFade);
    uiInputs->OnPause.Subscribe(this, &MainMenu::SkipButtonsFade);
    logoAnimator->Play(FadeInState, 0);
    danuBackgroundAnimator->Play(FadeInState, 0);
    buttonsAnimator->Play(FadeInState, 0);
    // Leaving the state counts as the end too, so a fade cut short by another state does not hold
    // the menu up.
    co_await Until([this] {
        const auto state = buttonsAnimator->CurrentState();
        return !state.IsName(FadeInState) || state.normalizedTime >= 1;
    });
    SkipButtonsFade();
}

void MainMenu::SkipButtonsFade() {
    if (!uiInputs) return;
    // Stopping the routines ends a FadeIn still waiting, which would otherwise call this a second
    // time.
    StopAllRoutines();
    // This may run inside one of the handler's own events: it is disposed now and freed when the menu is.
    uiInputs->Dispose();
    buttonsAnimator->Play(Normal, 0);
    logoAnimator->Play(Normal, 0);
    danuBackgroundAnimator->Play(Normal, 0);
    StartRoutine(SelectDelay());
}

Routine MainMenu::SelectDelay() {
    co_await EndOfFrame();
    // Only the first settle says that no slot is in use: later ones come from a pad while a slot may be chosen.
    if (!std::exchange(settled, true)) {
        // The exchange clears the flag even when there is no characterCreation to show; the code
        // then goes on as on a plain arrival.
        if (std::exchange(characterCreationOnArrival, false) && characterCreation) {
            // The slot and the difficulty were chosen on the way here.
            OnOpenNewGame();
            characterCreation->SetActive(true);
            co_return;
        }
        Preferences::SetInt("CurrentSlot", -1);
    }
    // A menu that arrives with the character creation leaves before this line, so mobileWiring
    // keeps its starting value of true until the device changes.
    mobileWiring = Screen::CurrentDevice() == DeviceController::Mobile;
    if (Screen::UsesSelection() && Free()) firstBtn->Select();
    co_await Seconds(VersionDelay);
    Preferences::SetInt("Version", 1);
}

void MainMenu::OnChangeDevice(DeviceController device) {
    // During the fade a change of device is ignored: SelectDelay reads the current device once the
    // fade ends. The disposed handler is kept, not reset, so IsDisposed can tell the two times
    // apart.
    if (uiInputs && !uiInputs->IsDisposed()) return;
    if (device == DeviceController::Mobile) {
        mobileWiring = true;
        return;
    }
    StartRoutine(SelectDelay());
}

bool MainMenu::Free() const {
    return title->IsActiveSelf() && !ExitPopUp->IsActiveSelf() && !NewsPopUp->IsActiveSelf();
}

void MainMenu::OnSubmit() {
    // With keys, submit on a button the player has chosen is that button's.
    if (!mobileWiring || !settled || EventSystem::Selected()) return;
    if (NewsPopUp->IsActiveSelf()) {
        CloseNews();
    } else {
        OnOpenSaveUI();
    }
}

void MainMenu::OnCancel() {
    // An open popup takes the cancel first; on the bare title it asks the exit question, except
    // with a pad.
    if (!settled) return;
    if (ExitPopUp->IsActiveSelf()) {
        CloseExit();
    } else if (NewsPopUp->IsActiveSelf()) {
        CloseNews();
    } else if (mobileWiring) {
        OnCloseGame();
    }
}

void MainMenu::OnPause() {
    if (!mobileWiring && settled) OnOpenSettings();
}

void MainMenu::OnOpenSaveUI() {
    if (!Free()) return;
    OnCloseEditCharacer();
}

// Free is asked in OnOpenSaveUI and not here, so this also works with the title already hidden.
// The callback holds a Ref and tests it, because the menu may be gone when the slot screen closes.
void MainMenu::OnCloseEditCharacer() {
    title->SetActive(false);
    uiInputsMobile->SetActive(false);
    UIManager::SaveUI().OpenLoading([self = Ref<MainMenu>(this)] {
        if (self) self->OnCloseSaveUI();
    });
}

void MainMenu::OnCloseSaveUI() {
    uiInputsMobile->SetActive(true);
    ShowTitle();
}

void MainMenu::OnOpenSettings() {
    if (!Free()) return;
    title->SetActive(false);
    uiInputsMobile->SetActive(false);
    UIManager::Settings().OpenSettings([self = Ref<MainMenu>(this)] {
        if (!self) return;
        // OnCloseSettings only shows the title, so the inputs are switched back on here.
        self->uiInputsMobile->SetActive(true);
        self->OnCloseSettings();
    });
}

void MainMenu::ShowTitle() {
    title->SetActive(true);
    Screen::SelectUnlessMobile(firstBtn.Get());
}

void MainMenu::OnCloseGame() {
    if (!Free()) return;
    ExitPopUp->SetActive(true);
    Screen::SelectUnlessMobile(ExitPopUpYes.Get());
}

void MainMenu::CloseExit() {
    ExitPopUp->SetActive(false);
    Screen::SelectUnlessMobile(firstBtn.Get());
}

void MainMenu::OpenNews() {
    if (!Free()) return;
    NewsPopUp->SetActive(true);
    // The title's buttons stay behind it: the keys move and submit inside the news alone.
    EventSystem::SetSelected(nullptr);
    if (const auto menu = NewsPopUp->GetComponent<MenuRoot>()) Screen::SelectUnlessMobile(menu->first.Get());
}

void MainMenu::CloseNews() {
    NewsPopUp->SetActive(false);
    Screen::SelectUnlessMobile(firstBtn.Get());
}

void MainMenu::OnExit() { Application::Quit(); }

}  // namespace Morvaine::UI
