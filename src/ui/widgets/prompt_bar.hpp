#pragma once

#include "engine/canvas/rect_transform.hpp"
#include "engine/content/wired_event.hpp"
#include "input/input_handlers.hpp"
#include "input/input_manager.hpp"

namespace Morvaine::UI {

/// The row of prompts at the foot of a screen: buttons to tap on a touch screen, the buttons' names otherwise.
/// Listeners added at run time are dropped when it is hidden, so a screen adds its own each time it opens.
class InputInfoMobile : public CanvasElement {
public:
    Ref<SceneObject> TouchInput, GamepadInput, ToucSwitchWeapon, GamepadSwitchWeapon;
    WiredEvent<> onConfirm, onCancel, onExtraButton, onSwapButton;

    void SetOnConfirm(std::function<void()> callback) { onConfirm.Subscribe(std::move(callback)); }
    void SetOnCancel(std::function<void()> callback) { onCancel.Subscribe(std::move(callback)); }
    void SetOnExtraButton(std::function<void()> callback) { onExtraButton.Subscribe(std::move(callback)); }
    void SetOnSwapButton(std::function<void()> callback) { onSwapButton.Subscribe(std::move(callback)); }
    /// Points back and confirm at two steps of a screen, for as long as that screen lives.
    template <class Owner, class CancelOwner, class ConfirmOwner>
    void SetOnCancelAndConfirm(Owner* owner, void (CancelOwner::*cancel)(), void (ConfirmOwner::*confirm)()) {
        const Ref<Owner> self = owner;
        SetOnCancel([self, cancel] {
            if (self) (self.Get()->*cancel)();
        });
        SetOnConfirm([self, confirm] {
            if (self) (self.Get()->*confirm)();
        });
    }
    void OnConfirm() { onConfirm.Invoke(); }
    void OnCancel() { onCancel.Invoke(); }
    void OnExtraButton() { onExtraButton.Invoke(); }
    void OnSwapButton() { onSwapButton.Invoke(); }
    void DisableSwap();
    void OnChangeDevice(DeviceController device);
    /// Hides the bar while another layer takes the presses, keeping its listeners: no picture, no touch.
    void SetVisible(bool visible);

    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(InputInfoMobile, Component, TouchInput, GamepadInput, ToucSwitchWeapon, GamepadSwitchWeapon, onConfirm,
           onCancel, onExtraButton, onSwapButton)
};

/// What the extra button does to the selected control.
class IExtraButtonHandler {
public:
    virtual void OnExtraButton() = 0;

protected:
    ~IExtraButtonHandler() = default;
};

/// Gives the selected control a wired action for the extra button.
class CustomEventTrigger : public Component, public IExtraButtonHandler {
public:
    WiredEvent<> onExtraBtn;

    void OnExtraButton() override { onExtraBtn.Invoke(); }

    FIELDS(CustomEventTrigger, Component, onExtraBtn)
};

/// Shows the objects of one platform and hides those of the others. This game always runs as Mobile.
class PlatformItemSelector : public Component {
public:
    enum class Platform { PC, Mobile };
    struct PlatformObjects {
        Platform platform = Platform::PC;
        std::vector<Ref<SceneObject>> platformObjects;

        FIELDS(PlatformObjects, void, platform, platformObjects)
    };

    std::vector<PlatformObjects> platforms{{Platform::PC, {}}, {Platform::Mobile, {}}};
    Platform current = Platform::Mobile;

    void OnCreated() override;

    FIELDS(PlatformItemSelector, Component, platforms)
};

}  // namespace Morvaine::UI
