/*
 * Shows the prompts that suit the current input device and picks the objects of one platform. The
 * prompt bar follows device changes only while it is enabled, and hiding it by SetVisible differs
 * from disabling it, which drops its listeners.
 */
#include "ui/widgets/prompt_bar.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/scene/scene_object.hpp"
#include "ui/screens/screen.hpp"

namespace Morvaine::UI {

REGISTER(InputInfoMobile, &InputInfoMobile::OnConfirm, &InputInfoMobile::OnCancel, &InputInfoMobile::OnExtraButton,
         &InputInfoMobile::OnSwapButton, &InputInfoMobile::DisableSwap);
REGISTER(CustomEventTrigger, &CustomEventTrigger::OnExtraButton);
REGISTER(PlatformItemSelector);

void InputInfoMobile::OnEnabled() {
    InputManager::OnChangeDevice.Subscribe(this, &InputInfoMobile::OnChangeDevice);
    // The event reports only later changes, so the present device is applied by hand.
    OnChangeDevice(Screen::CurrentDevice());
}

void InputInfoMobile::OnDisabled() {
    // The cast reaches the plain event inside each wired one, where the listeners added at run
    // time are kept.
    for (auto* list : {&onConfirm, &onCancel, &onExtraButton, &onSwapButton}) static_cast<Event<>&>(*list).Clear();
    InputManager::OnChangeDevice.Unsubscribe(this, &InputInfoMobile::OnChangeDevice);
}

void InputInfoMobile::OnChangeDevice(DeviceController device) {
    const bool touch = device == DeviceController::Mobile;
    if (TouchInput) TouchInput->SetActive(touch);
    if (GamepadInput) GamepadInput->SetActive(!touch);
}

void InputInfoMobile::SetVisible(bool visible) {
    // Works through a canvas group, added on first use, because deactivating the object would run
    // OnDisabled and lose the listeners.
    Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group) group = sceneObject->AddComponent<CanvasGroup>();
    group->alpha = visible ? 1.f : 0.f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
}

void InputInfoMobile::DisableSwap() {
    for (const auto& swap : {ToucSwitchWeapon, GamepadSwitchWeapon}) {
        if (swap) swap->SetActive(false);
    }
}

void PlatformItemSelector::OnCreated() {
    current = Platform::Mobile;
    for (const auto& entry : platforms) {
        for (const auto& object : entry.platformObjects) {
            // An object listed under both platforms ends up as its last entry says.
            if (object) object->SetActive(entry.platform == current);
        }
    }
}

}  // namespace Morvaine::UI
