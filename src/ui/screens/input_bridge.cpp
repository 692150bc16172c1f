/*
 * Tracks which device family was used last and turns raw input actions into events for each
 * screen. One shared Detector, made on first use, hears every control change and raises an event
 * when the family differs. Each UIInputs builds its own actions from the same key record, so
 * screens can be switched on and off separately.
 */
#include "ui/screens/input_bridge.hpp"

#include <cmath>

#include "engine/base/statics.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/input/actions.hpp"
#include "engine/input/devices.hpp"

namespace Morvaine::UI {
namespace {

/// The interface's actions and their keys, buttons and sticks.
struct UIKeys : Record {
    ActionDefinition pause, submit, cancel, extra, move, skipCutscene, map, switchWeapon;

    FIELDS(UIKeys, Record, pause, submit, cancel, extra, move, skipCutscene, map, switchWeapon)
};

/// Follows the family of the device that was used last. A stick barely moved does not count.
struct Detector : Object {
    // Stands only if no device is connected when the detector is made: FamilyOf never gives PC, so
    // the first input that counts replaces it.
    DeviceController current = DeviceController::PC;
    Event<DeviceController> changed;

    Detector() {
        if (!Devices::All().empty()) current = FamilyOf(*Devices::All().front());
        Devices::OnControlChanged().Subscribe(this, &Detector::Heard);
    }

    static DeviceController FamilyOf(const InputDevice& device) {
        // Asked before the general gamepad test, which would make this pad an Xbox one.
        if (device.kind == DeviceKind::DualShockGamepad) return DeviceController::Playstation;
        if (device.IsGamepad()) return DeviceController::Xbox;
        return DeviceController::Mobile;
    }

    void Heard(const InputControl& control) {
        if (!control.device) return;
        const bool stick = control.kind == ControlKind::Stick;
        // The limit is on the squared length, so a stick counts from about 0.71 of its range:
        // (0.6, 0.3) gives 0.45 and is ignored, (0.8, 0) gives 0.64 and counts. Releasing a button
        // does not count.
        if (stick ? control.value.SquaredLength() < 0.5f : !control.IsPressed()) return;
        if (control.device->kind == DeviceKind::Mouse && control.kind != ControlKind::Button) return;
        const DeviceController family = FamilyOf(*control.device);
        if (family == current) return;
        // Stored before the event, so that a listener asking for the current device gets the new
        // family.
        current = family;
        changed.Invoke(family);
    }
};

std::shared_ptr<Detector> detector;
RESET_ON_SHUTDOWN(detector);

Detector& TheDetector() {
    if (!detector) detector = std::make_shared<Detector>();
    return *detector;
}

float Round(float value) { return std::nearbyint(value); }

}  // namespace

REGISTER(UIKeys);

DeviceController InputManager::CurrentDevice() { return TheDetector().current; }

Event<DeviceController>& InputManager::OnChangeDevice() { return TheDetector().changed; }

UIInputs::UIInputs(bool enable) {
    TheDetector();
    const auto keys = Catalogue::Load<UIKeys>("ui/widgets/keys");
    // Each action lives on the heap, so the references returned here and the `move` pointer stay
    // valid while the vector grows.
    const auto add = [this](const ActionDefinition& definition) -> InputAction& {
        return *actions.emplace_back(std::make_unique<InputAction>(definition));
    };
    add(keys->pause).started.Subscribe(this, [this] { OnPause.Invoke(); });
    auto& submit = add(keys->submit);
    submit.started.Subscribe(this, [this] { OnSubmitPressed.Invoke(); });
    submit.canceled.Subscribe(this, [this] { OnSubmitReleased.Invoke(); });
    add(keys->cancel).started.Subscribe(this, [this] { OnCancel.Invoke(); });
    add(keys->extra).started.Subscribe(this, [this] { OnExtra.Invoke(); });
    move = &add(keys->move);
    move->started.Subscribe(this, [this](Vector2 value) { OnMove.Invoke(value); });
    auto& skip = add(keys->skipCutscene);
    skip.started.Subscribe(this, [this] { OnSkipCutscene.Invoke(true); });
    skip.canceled.Subscribe(this, [this] { OnSkipCutscene.Invoke(false); });
    add(keys->map).started.Subscribe(this, [this] { OnMap.Invoke(); });
    add(keys->switchWeapon).started.Subscribe(this, [this] { OnSwitchWeapon.Invoke(); });
    // Comes last because it reaches only the actions already added.
    SetActive(enable);
}

UIInputs::~UIInputs() = default;

void UIInputs::SetActive(bool value) {
    active = value;
    for (const auto& action : actions) action->SetEnabled(value);
}

Vector2 UIInputs::Direction() const {
    if (!active) return {};
    const Vector2 value = move->ReadValue();
    // A held (0.8, -0.3) becomes (1, 0). An axis at exactly 0.5 rounds to 0 in the default
    // rounding mode.
    return {Round(value.x), Round(value.y)};
}

}  // namespace Morvaine::UI
