/*
 * Drives the settings screen in two forms: one with tabs, where the highlighted tab shows its
 * panel, and one for touch, where a main panel opens one panel at a time. Init loads and applies
 * the stored options before either is opened. OpenSettings keeps the caller's callback, and
 * closing hides the screen a moment later and hands control back through it. In the tabbed form
 * tabs and tabButtons run side by side, so one index must stand for a panel and its button. A
 * separate button component chooses a language and marks the one in use.
 */
#include "ui/settings/settings.hpp"

#include "core/audio/audio_controller.hpp"
#include "core/shell/game_manager.hpp"
#include "engine/base/time.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/scene/transform.hpp"
#include "engine/text/localization.hpp"
#include "ui/settings/controls_settings.hpp"
#include "ui/settings/option_tabs.hpp"
#include "ui/widgets/prompt_bar.hpp"
#include "ui/widgets/ui_sounds.hpp"

namespace Morvaine::UI {

REGISTER(Settings, &Settings::OnCloseSettings, &Settings::ShowTab, &Settings::SetLanguage, &Settings::OnCancelPressed);
REGISTER(SettingsMobile, &SettingsMobile::OnOpenLanguages, &SettingsMobile::OnOpenSounds,
         &SettingsMobile::OnOpenGameplay, &SettingsMobile::OnOpenControls, &SettingsMobile::OnOpenCredits,
         &SettingsMobile::OnClose, &SettingsMobile::OnCloseSettings, &SettingsMobile::SetLanguage);

namespace {

/// Without a launch (a screen shown on its own) there is no platform to ask.
bool PlatformShowsVideo() { return GameManager::Instance && GameManager::DisplayVideo(); }

}  // namespace

// UIManager calls this as it is created and again as it starts, so it must bear being run twice.
void Settings::Init() {
    if (PlatformShowsVideo()) {
        videoSettings->LoadVideoSettings();
    } else if (videoBtn) {
        videoBtn->sceneObject->SetActive(false);
        languageBtn->navigation.down = audioBtn;
        audioBtn->navigation.up = languageBtn;
    }
    audioSettings->LoadAudioSettings();
    gameplaySettings->LoadGameSettings();
    if (controlsSettings) controlsSettings->LoadInputSettings();
}

void Settings::OpenSettings(std::function<void()> onClose) {
    closeCallback = std::move(onClose);
    sceneObject->SetActive(true);
    ShowPanel(0);
    // Selected last, because showing a panel can move the selection into it.
    languageBtn->Select();
}

// An index outside the list hides the panels and clears the marks, then stops before the links are
// made.
void Settings::ShowPanel(int index) {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        if (tabs[i]) tabs[i]->SetActive(i == index);
    }
    for (int i = 0; i < std::ssize(tabButtons); ++i) {
        if (!tabButtons[i]) continue;
        if (const Ref<Transform> mark = tabButtons[i]->transform->Find("Mark"))
            mark->sceneObject->SetActive(i == index);
    }
    if (index < 0 || index >= std::ssize(tabs) || index >= std::ssize(tabButtons) || !tabs[index]) return;
    // The links are made anew at each showing, from the controls the panel has at that time; with
    // none, right leads nowhere.
    const auto controls = tabs[index]->GetComponentsInChildren<Selectable>();
    tabButtons[index]->navigation.right = controls.empty() ? nullptr : controls.front();
    for (const auto& control : controls) control->navigation.left = tabButtons[index];
}

void Settings::ShowTab(int index) {
    // Read before ShowPanel, which turns the panel on and would hide the difference.
    const bool shown = index >= 0 && index < std::ssize(tabs) && tabs[index] && tabs[index]->IsActiveSelf();
    ShowPanel(index);
    // The highlight already showed the panel, so opening it did not lead in: choosing the tab does.
    if (!shown || !UsesSelection()) return;
    const auto panel = tabs[index]->GetComponent<Screen>();
    // The panel's own choice comes first, such as the one GameplaySettings sets; otherwise its
    // first control is taken.
    if (panel && panel->firstSelected) return panel->firstSelected->Select();
    const auto controls = tabs[index]->GetComponentsInChildren<Selectable>();
    if (!controls.empty()) controls.front()->Select();
}

void Settings::Update() {
    // An unchanged version ends the work here, so the tabs are gone through only after the
    // selection has moved.
    if (EventSystem::SelectionVersion() == selectionSeen) return;
    selectionSeen = EventSystem::SelectionVersion();
    const Ref<SceneObject> selected = EventSystem::Selected();
    for (int i = 0; selected && i < std::ssize(tabButtons) && i < std::ssize(tabs); ++i) {
        if (tabButtons[i] && tabButtons[i]->sceneObject == selected && tabs[i] && !tabs[i]->IsActiveSelf()) {
            // A panel selects its first option as it opens: the highlight stays on the tab until right is pressed.
            ShowPanel(i);
            tabButtons[i]->Select();
            // The selection made just above is counted as seen, or the next frame would go through
            // the tabs again.
            selectionSeen = EventSystem::SelectionVersion();
        }
    }
}

// With the selection inside an open panel, cancel goes back to its tab; with it on a tab,
// elsewhere or nowhere, the screen closes.
void Settings::OnCancelPressed() {
    const auto selected = EventSystem::Selected();
    for (int i = 0; i < std::ssize(tabs) && i < std::ssize(tabButtons); ++i) {
        if (selected && tabs[i] && tabs[i]->IsActiveInHierarchy() &&
            selected->transform->IsChildOf(tabs[i]->transform)) {
            tabButtons[i]->Select();
            return;
        }
    }
    OnCloseSettings();
}

REGISTER(LanguageChoice, &LanguageChoice::Choose);

// The mark is not moved here: the language event calls ShowMark on the choices that are enabled.
void LanguageChoice::Choose() { Localization::SetLanguage(code); }

void LanguageChoice::OnEnabled() {
    Localization::OnLanguageChanged().Subscribe(this, &LanguageChoice::ShowMark);
    // The language may have changed while the button was disabled and heard no event.
    ShowMark();
}

void LanguageChoice::OnDisabled() { Localization::OnLanguageChanged().Unsubscribe(this, &LanguageChoice::ShowMark); }

void LanguageChoice::ShowMark() {
    if (const Ref<Transform> mark = transform->Find("Mark")) {
        mark->sceneObject->SetActive(code == Localization::CurrentLanguage());
    }
}

void Settings::SetLanguage(const std::string& code) { Localization::SetLanguage(code); }

void Settings::OnCloseSettings() {
    if (!sceneObject->IsActiveInHierarchy()) return;
    StartDetached(CloseNextFrame(), this);
}

Routine Settings::CloseNextFrame() {
    // Waits for about one frame in real time, not scaled by the game's speed.
    co_await RealSeconds(static_cast<float>(Time::UnscaledDelta()));
    sceneObject->SetActive(false);
    // The callback is taken out before it runs, so it runs once, and one that opens the settings
    // again does not lose the new callback.
    if (const auto callback = std::exchange(closeCallback, nullptr)) callback();
}

void SettingsMobile::Init() {
    audioSettings->LoadAudioSettings();
    gameplaySettings->LoadGameSettings();
}

void SettingsMobile::OnCreated() {
    Settings::OnCreated();
    Inputs().OnCancel.Subscribe(this, &SettingsMobile::OnClose);
    Inputs().OnPause.Subscribe(this, &SettingsMobile::OnClose);
}

void SettingsMobile::OpenSettings(std::function<void()> onClose) {
    closeCallback = std::move(onClose);
    sceneObject->SetActive(true);
    current = SettingsPanels::Main;
    for (const auto& panel : {audioSettings->sceneObject, languageSettings.Get(), gameplaySettings->sceneObject,
                              mobileControlSettings.Get(), credits.Get()}) {
        if (panel) panel->SetActive(false);
    }
    menuSettings->SetActive(true);
    // Needs current to be Main already, as it then selects the language button when a selection is
    // in use.
    OnChangeDevice(Screen::CurrentDevice());
    AddBack(0);
}

void SettingsMobile::AddBack(int promptBar) {
    // The credits have no prompt bar of their own (-1).
    if (promptBar < 0 || promptBar >= std::ssize(inputsInfoMobile) || !inputsInfoMobile[promptBar]) return;
    inputsInfoMobile[promptBar]->SetOnCancel([self = Ref<SettingsMobile>(this)] {
        if (self) self->OnClose();
    });
}

void SettingsMobile::OnChangeDevice(DeviceController device) {
    const bool touch = device == DeviceController::Mobile;
    controlBtn->SetInteractable(touch);
    if (UsesSelection() && current == SettingsPanels::Main) languageBtn->Select();
}

void SettingsMobile::OpenPanel(SettingsPanels panel, SceneObject* shown, int promptBar) {
    current = panel;
    menuSettings->SetActive(false);
    shown->SetActive(true);
    AddBack(promptBar);
    if (!UsesSelection()) AudioController::PlayUISound(UISoundType::Submit);
}

void SettingsMobile::OnOpenLanguages() {
    OpenPanel(SettingsPanels::Language, languageSettings.Get(), 2);
    SelectUnlessMobile(firstLanguage.Get());
}

void SettingsMobile::OnOpenSounds() { OpenPanel(SettingsPanels::Sound, audioSettings->sceneObject, 1); }

void SettingsMobile::OnOpenGameplay() { OpenPanel(SettingsPanels::GamePlay, gameplaySettings->sceneObject, 3); }

void SettingsMobile::OnOpenControls() { OpenPanel(SettingsPanels::Control, mobileControlSettings.Get(), 4); }

void SettingsMobile::OnOpenCredits() { OpenPanel(SettingsPanels::Credits, credits.Get(), -1); }

void SettingsMobile::OnClose() {
    // Escape is both cancel and pause: one press is one step back.
    if (!FirstStepThisFrame() || !sceneObject->IsActiveInHierarchy()) return;
    if (current == SettingsPanels::Main) {
        OnCloseSettings();
        return;
    }
    const SettingsPanels left = current;
    // Hiding the sound or gameplay panel also saves it, through its OnDisabled.
    for (const auto& panel : {audioSettings->sceneObject, languageSettings.Get(), gameplaySettings->sceneObject,
                              mobileControlSettings.Get(), credits.Get()}) {
        if (panel) panel->SetActive(false);
    }
    menuSettings->SetActive(true);
    if (UsesSelection()) {
        // Follows the order of SettingsPanels: Sound is 2 and gives the audio button. The first
        // slot stands for Main, which has returned above.
        const Ref<Button> buttons[] = {languageBtn, languageBtn, audioBtn, gameplayBtn, creditsBtn, controlBtn};
        buttons[static_cast<int>(left)]->Select();
    } else {
        AudioController::PlayUISound(UISoundType::Cancel);
    }
    current = SettingsPanels::Main;
    AddBack(0);
}

}  // namespace Morvaine::UI
