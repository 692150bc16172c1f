#pragma once

#include <memory>

#include "data/options/option_records.hpp"
#include "engine/canvas/selectable.hpp"
#include "engine/text/localization.hpp"
#include "input/input_handlers.hpp"
#include "input/input_rebinder.hpp"

namespace Morvaine::UI {

/// The keys and pad buttons of the game, rebound one at a time and kept after every change. The extra button puts
/// them all back after a question.
class ControlsSettings : public InputRebinderManager {
public:
    Ref<SceneObject> pcPanel, gamepadPanel;
    Ref<Selectable> pcFirstBtn, gamepadFirstBtn;
    Ref<Button> eraseBtn;
    LocalizedString eraseQuestion;
    WiredEvent<> onCloseAsPC, onCloseAsGamepad;

    float TimeOut() const override;
    /// Applies the stored overrides, and the gameplay option that changes what up and attack do.
    void LoadInputSettings();
    void OnOpenPCDevice();
    void OnOpenGamepadDevice();
    void OnCloseScreen();
    void OnRequestResetAll();
    void OnChangeGameplaySettings(const GameplayOptionsData& gameplayOptions);
    bool ShowsGamepad() const { return gamepadDevice; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    FIELDS(ControlsSettings, InputRebinderManager, pcPanel, gamepadPanel, pcFirstBtn, gamepadFirstBtn, eraseBtn,
           eraseQuestion, onCloseAsPC, onCloseAsGamepad)

protected:
    void SaveBindingOverrides(const std::string& json) override;

private:
    void OpenScreen();

    InputOptionsData inputData;
    bool gamepadDevice = false, isWaitingPopup = false, listening = false;
    std::unique_ptr<UIInputs> inputs;
};

}  // namespace Morvaine::UI
