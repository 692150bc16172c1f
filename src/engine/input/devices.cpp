/*
 * Holds the input devices in one shared state and carries new control values to actions and
 * listeners. Update applies queued virtual writes, polls the system, releases controls when the
 * focus is lost and then sends out the typed text. Virtual writes and releases go through Set,
 * which writes a control with those derived from it and then announces them. Add, Remove and Close
 * call InputAction::DevicesChanged, because actions keep pointers to controls.
 */
#include "engine/input/devices.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/host/application.hpp"
#include "engine/input/rebinding.hpp"
#include "engine/input/system_input.hpp"

namespace Morvaine::inline Engine::Devices {

namespace {

struct State {
    std::vector<std::unique_ptr<InputDevice>> devices;
    Ref<InputDevice> keyboard, gamepad;
    std::vector<std::pair<InputControl*, float>> virtualWrites, writesUnderWay;
    /// Presses that a rebinding has taken: they read as released until they are.
    std::vector<const InputControl*> swallowed;
    std::vector<PointerChange> pointerChanges;
    Vector2 pointerPosition;
    Event<const InputControl&> onControlChanged;
    Event<const std::string&> onText;
    Event<> onRemoved;
    std::vector<std::string> typed;
    bool wasFocused = true;
};
State state;

/// Some controls of one device that take new values together, before anyone hears of the first.
class Batch {
public:
    void Write(InputControl& control, Vector2 value) {
        if (std::ranges::count(state.swallowed, &control) > 0) {
            // The control has read zero since its press was taken, so the release changes nothing
            // and only ends the swallowing.
            if (value.Length() < PressPoint) std::erase(state.swallowed, &control);
            return;
        }
        const bool isPress = control.kind == ControlKind::Button && !control.IsPressed() && value.x >= PressPoint;
        // Just the step from below the press point to above it is offered to a rebinding, not a
        // button that is still held.
        if (isPress && Rebinding::Capture(control)) {
            state.swallowed.push_back(&control);
            value = {};
        }
        if (control.value == value) return;
        control.value = value;
        changed[count++] = &control;
    }

    void Announce() const {
        for (int i = 0; i < count; ++i) {
            // The values are all in place by now, so an action that reads several controls does
            // not see half a change.
            InputAction::ControlChanged(*changed[i]);
            Guarded(nullptr, [&] { state.onControlChanged(*changed[i]); });
        }
    }

private:
    InputControl* changed[5] = {};  // at most a stick and its four directions
    int count = 0;
};

void WriteDerived(Batch& batch, InputControl& control) {
    InputDevice& device = *control.device;
    const auto read = [&](const char* name) { return device.Find(name)->value.x; };
    if (control.kind == ControlKind::Stick) {
        const Vector2 v = control.value;
        InputControl* direction = &control;  // they follow it: up, down, left, right
        // A stick at (-0.6, 0.2) gives up 0.2, down 0, left 0.6 and right 0, so of the four only
        // left counts as pressed.
        for (const float amount : {v.y, -v.y, -v.x, v.x}) batch.Write(*++direction, {std::max(amount, 0.0f), 0});
    } else if (control.name.starts_with("dpad/")) {
        const Vector2 sum{read("dpad/right") - read("dpad/left"), read("dpad/up") - read("dpad/down")};
        batch.Write(*device.Find("dpad"), sum.Normalized());
    } else if (device.kind == DeviceKind::Keyboard) {
        constexpr const char* pairs[][3] = {
            {"shift", "leftShift", "rightShift"}, {"ctrl", "leftCtrl", "rightCtrl"}, {"alt", "leftAlt", "rightAlt"}};
        for (const auto& [either, left, right] : pairs) {
            if (control.name != left && control.name != right) continue;
            // With both shifts held, letting go of one leaves the larger value at 1, so "shift"
            // stays pressed.
            batch.Write(*device.Find(either), {std::max(read(left), read(right)), 0});
        }
    }
}

void ReleaseAll(InputDevice& device) {
    for (InputControl& control : device.controls) {
        if (control.kind != ControlKind::Vector) Set(control, {});
    }
}

InputDevice* Current(const Ref<InputDevice>& usedLast, bool gamepad) {
    if (usedLast) return usedLast.Get();
    for (auto device = state.devices.rbegin(); device != state.devices.rend(); ++device) {
        if (gamepad ? (*device)->IsGamepad() : (*device)->kind == DeviceKind::Keyboard) return device->get();
    }
    return nullptr;
}

InputControl* FindOn(InputDevice& device, std::string_view path) {
    const auto found = std::ranges::find_if(device.controls, [&](auto& control) { return control.Matches(path); });
    return found == device.controls.end() ? nullptr : &*found;
}

InputControl& VirtualControl(std::string_view path) {
    for (const auto& device : state.devices) {
        if (InputControl* control = device->isVirtual ? FindOn(*device, path) : nullptr) return *control;
    }
    for (const DeviceKind kind : {DeviceKind::Keyboard, DeviceKind::Mouse, DeviceKind::Gamepad}) {
        // A throwaway device shows whether this kind has the control before one is added for good.
        // "<Gamepad>/leftStick" fails on keyboard and mouse, and then adds a virtual pad.
        if (InputDevice sample(kind, true); FindOn(sample, path)) return *FindOn(Add(kind, true), path);
    }
    throw ContentError(fmt::format("No device has the control \"{}\"", path));
}

}  // namespace

void Open() { SystemInput::Open(); }

void Close() {
    SystemInput::Close();
    state = {};
    InputAction::DevicesChanged();
}

void Update() {
    state.pointerChanges.clear();
    InputAction::CheckInitialStates();
    // Handlers run by Set may queue further writes. These go to the other list and wait for the
    // next Update, so the loop's own list does not change under it.
    std::swap(state.virtualWrites, state.writesUnderWay);
    for (const auto& [control, value] : state.writesUnderWay) Set(*control, {value, 0});
    state.writesUnderWay.clear();
    SystemInput::Poll();

    // The exchange runs first and gives the previous focus, so this is true only in the Update
    // that sees the focus go.
    const bool lostFocus = std::exchange(state.wasFocused, Application::IsFocused()) && !Application::IsFocused();
    if (lostFocus) {
        SystemInput::LiftPointers();
        // By index, because a handler may add a device and so move the list's storage.
        for (size_t i = 0; i < state.devices.size(); ++i) ReleaseAll(*state.devices[i]);
    }
    Rebinding::CheckTimeOut();
    // Text reported by a handler goes into the emptied list and waits for the next Update.
    for (const std::string& text : std::exchange(state.typed, {})) Guarded(nullptr, [&] { state.onText(text); });
}

const std::vector<std::unique_ptr<InputDevice>>& All() { return state.devices; }
InputDevice* CurrentKeyboard() { return Current(state.keyboard, false); }
InputDevice* CurrentGamepad() { return Current(state.gamepad, true); }

InputControl* FindControl(std::string_view path) {
    for (const auto& device : state.devices) {
        if (InputControl* control = FindOn(*device, path)) return control;
    }
    return nullptr;
}

Vector2 PointerPosition() { return state.pointerPosition; }
const std::vector<PointerChange>& PointerChanges() { return state.pointerChanges; }
Event<const InputControl&>& OnControlChanged() { return state.onControlChanged; }
Event<const std::string&>& OnText() { return state.onText; }
Event<>& OnRemoved() { return state.onRemoved; }

void WriteVirtual(std::string_view path, float value) {
    // The device may be made at once, but the value waits for Update. A press and a release queued
    // together are both applied, in order.
    state.virtualWrites.emplace_back(&VirtualControl(path), value);
}

InputDevice& Add(DeviceKind kind, bool isVirtual) {
    InputDevice& device = *state.devices.emplace_back(std::make_unique<InputDevice>(kind, isVirtual));
    InputAction::DevicesChanged();
    return device;
}

void Remove(InputDevice& device) {
    // Released while the device still exists, so that actions can cancel and listeners hear of it.
    ReleaseAll(device);
    // Queued writes point into the device, so they go before it is destroyed.
    std::erase_if(state.virtualWrites, [&](const auto& write) { return write.first->device == &device; });
    std::erase_if(state.devices, [&](const auto& listed) { return listed.get() == &device; });
    InputAction::DevicesChanged();
    state.onRemoved();
}

void Set(InputControl& control, Vector2 value) {
    // Zero does not count as use, so releasing a pad does not make it the current one.
    if (value != Vector2{}) {
        if (control.device->IsGamepad()) state.gamepad = control.device;
        if (control.device->kind == DeviceKind::Keyboard) state.keyboard = control.device;
    }
    Batch batch;
    batch.Write(control, value);
    WriteDerived(batch, control);
    batch.Announce();
}

void ReportText(std::string text) { state.typed.push_back(std::move(text)); }

void Report(const PointerChange& change) {
    // The position outlasts the Update, while the changes are cleared at the start of the next.
    state.pointerPosition = change.position;
    state.pointerChanges.push_back(change);
}

}  // namespace Morvaine::inline Engine::Devices
