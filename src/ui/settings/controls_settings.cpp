/*
 * Keeps the player's key bindings on disk and runs the panel where they are changed, for keyboard
 * or gamepad. The rebinding itself belongs to the base class, which passes the overrides through
 * here as text. The device chosen at opening decides which panel shows, which button is selected
 * and which close event is raised. Closing and resetting are refused while a key is being bound or
 * the reset question is open.
 */
#include "ui/settings/controls_settings.hpp"

#include "core/persistence/persistence_manager.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/canvas/event_system.hpp"
#include "ui/popups/popup.hpp"
#include "ui/settings/option_tabs.hpp"
#include "ui/ui_manager.hpp"

namespace Morvaine::UI {

REGISTER(ControlsSettings, &ControlsSettings::OnOpenPCDevice, &ControlsSettings::OnOpenGamepadDevice,
         &ControlsSettings::OnCloseScreen, &ControlsSettings::OnRequestResetAll);

float ControlsSettings::TimeOut() const { return GameSettings::UI().rebindTimeOut; }

void ControlsSettings::OnCreated() {
    InputRebinderManager::OnCreated();
    inputs = std::make_unique<UIInputs>(false);
    inputs->OnExtra.Subscribe(this, &ControlsSettings::OnRequestResetAll);
}

void ControlsSettings::OnEnabled() { inputs->SetActive(true); }

void ControlsSettings::OnDisabled() { inputs->SetActive(false); }

void ControlsSettings::OnDestroyed() {
    InputRebinderManager::OnDestroyed();
    if (inputs) inputs->Dispose();
    // Pairs with the subscription in LoadInputSettings, which lasts while the panel is hidden and
    // so cannot end in OnDisabled.
    GameplaySettings::OnChangeGameplaySettings.Unsubscribe(this, &ControlsSettings::OnChangeGameplaySettings);
}

void ControlsSettings::LoadInputSettings() {
    if (PersistenceManager::ContainsGlobalFile<InputOptionsData>()) {
        inputData = PersistenceManager::LoadGlobalFile<InputOptionsData>();
    } else {
        // With no file yet, a default record is written, and its overrides are then applied like
        // loaded ones.
        inputData = {};
        TellUnsaved(PersistenceManager::SaveGlobalFile(inputData));
    }
    LoadBindingOverrides(inputData.bindingOverrides);
    // The combo belongs to the gameplay options, not to the bindings, so it is read from their
    // record here and followed through their change event.
    PlayerInputs::SetSubWeaponCombo(PersistenceManager::LoadGlobalFile<GameplayOptionsData>().subWeaponCombo);
    // Loading runs at every launch of the settings; one subscription is enough.
    if (!std::exchange(listening, true)) {
        GameplaySettings::OnChangeGameplaySettings.Subscribe(this, &ControlsSettings::OnChangeGameplaySettings);
    }
}

void ControlsSettings::OnChangeGameplaySettings(const GameplayOptionsData& gameplayOptions) {
    PlayerInputs::SetSubWeaponCombo(gameplayOptions.subWeaponCombo);
}

void ControlsSettings::SaveBindingOverrides(const std::string& json) {
    inputData.bindingOverrides = json;
    TellUnsaved(PersistenceManager::SaveGlobalFile(inputData));
}

void ControlsSettings::OnOpenPCDevice() {
    gamepadDevice = false;
    OpenScreen();
}

void ControlsSettings::OnOpenGamepadDevice() {
    gamepadDevice = true;
    OpenScreen();
}

void ControlsSettings::OpenScreen() {
    gamepadPanel->SetActive(gamepadDevice);
    pcPanel->SetActive(!gamepadDevice);
    sceneObject->SetActive(true);
    (gamepadDevice ? gamepadFirstBtn : pcFirstBtn)->Select();
}

void ControlsSettings::OnCloseScreen() {
    if (IsRebinding() || isWaitingPopup) return;
    (gamepadDevice ? onCloseAsGamepad : onCloseAsPC).Invoke();
}

void ControlsSettings::OnRequestResetAll() {
    if (isWaitingPopup || IsRebinding() || !sceneObject->IsActiveInHierarchy()) return;
    // Remembered because the popup clears the selection and answers with nothing selected. It is
    // given back after either answer.
    const Ref<SceneObject> selected = EventSystem::Selected();
    if (!selected) return;
    isWaitingPopup = true;
    UIManager::BigPopup().RequestQuestion(
        eraseQuestion,
        [self = Ref<ControlsSettings>(this), selected](bool yes) {
            // The panel may be gone by the time the answer comes, after the popup's fade-out.
            if (!self) return;
            if (yes) self->ResetAllInputs();
            if (selected) EventSystem::SetSelected(selected.Get());
            self->isWaitingPopup = false;
        },
        true);
}

}  // namespace Morvaine::UI
