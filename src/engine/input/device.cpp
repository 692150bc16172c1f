/*
 * Builds the list of controls that each kind of device has, and matches those controls against
 * paths such as "<Gamepad>/leftStick/up". A path splits at its first slash: DeviceFits judges the
 * device before it and NameFits the name after it. The constructor fixes the order of the
 * controls, and devices.cpp relies on that order for a stick's directions.
 */
#include "engine/input/device.hpp"

#include <cctype>

#include "engine/base/strings.hpp"
#include "engine/input/system_controls.hpp"

namespace Morvaine::inline Engine {

namespace {

constexpr float DeadZoneLow = 0.125f, DeadZoneHigh = 0.925f;

std::string_view KindName(DeviceKind kind) {
    // In the order of DeviceKind, whose value is the index.
    constexpr std::string_view names[] = {"<Keyboard>", "<Mouse>", "<Touchscreen>", "<Gamepad>", "<DualShockGamepad>"};
    return names[static_cast<int>(kind)];
}

bool DeviceFits(const InputDevice& device, std::string_view pattern) {
    if (pattern == "*" || EqualsIgnoringCase(pattern, KindName(device.kind))) return true;
    // A DualShock pad fits "<Gamepad>" as well, but a plain pad does not fit "<DualShockGamepad>".
    return device.IsGamepad() && EqualsIgnoringCase(pattern, KindName(DeviceKind::Gamepad));
}

bool NameFits(std::string_view name, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == pattern.npos) return EqualsIgnoringCase(name, pattern);
    if (!EqualsIgnoringCase(name.substr(0, star), pattern.substr(0, star))) return false;
    // A star stays within one level of the path.
    for (size_t end = star; end <= name.size(); ++end) {
        if (NameFits(name.substr(end), pattern.substr(star + 1))) return true;
        if (end < name.size() && name[end] == '/') break;
    }
    return false;
}

}  // namespace

Vector2 ApplyDeadZone(Vector2 value) {
    // A push of (0, 0.525) becomes (0, 0.5), being 0.4 into the 0.8 between the limits. Scaling
    // the length alone keeps the direction.
    return value.Normalized() * InverseLerp(DeadZoneLow, DeadZoneHigh, value.Length());
}

std::string InputControl::Path() const {
    // Only a DualShock pad has the touchpad button, so its path keeps the exact kind; other pad
    // controls get a path that fits either pad.
    const bool onEveryPad = device->IsGamepad() && name != "touchpadButton";
    return std::string(KindName(onEveryPad ? DeviceKind::Gamepad : device->kind)) + "/" + name;
}

bool InputControl::Matches(std::string_view path) const {
    const size_t slash = path.find('/');
    if (slash == path.npos || !DeviceFits(*device, path.substr(0, slash))) return false;
    const std::string_view pattern = path.substr(slash + 1);
    // The star leaves out names with a slash, so "leftStick/up" is not matched though it is a
    // button.
    if (EqualsIgnoringCase(pattern, "<Button>")) return kind == ControlKind::Button && NameFits(name, "*");
    return NameFits(name, pattern);
}

std::string ReadableControlName(std::string_view path) {
    std::string readable;
    for (const unsigned char letter : path.substr(path.find('/') + 1)) {
        const bool beginsLevel = readable.empty() || readable.back() == '/';
        if (!beginsLevel && std::isupper(letter)) readable += ' ';
        readable += static_cast<char>(beginsLevel ? std::toupper(letter) : letter);
    }
    return readable;
}

InputDevice::InputDevice(DeviceKind kind, bool isVirtual) : kind(kind), isVirtual(isVirtual) {
    const auto add = [this](std::string_view name, ControlKind controlKind = ControlKind::Button) {
        // Each control points back to this device, so the device must stay at one address.
        controls.push_back({this, std::string(name), controlKind});
    };
    switch (kind) {
        case DeviceKind::Keyboard:
            for (const SystemControl& key : SystemKeys()) add(key.name);
            for (const char* eitherSide : {"shift", "ctrl", "alt"}) add(eitherSide);
            break;
        case DeviceKind::Mouse:
            for (const SystemControl& button : SystemMouseButtons()) add(button.name);
            add("position", ControlKind::Vector);
            add("scroll", ControlKind::Vector);
            break;
        case DeviceKind::Touchscreen:
            add("press");
            add("position", ControlKind::Vector);
            break;
        case DeviceKind::Gamepad:
        case DeviceKind::DualShockGamepad:
            for (const SystemControl& button : SystemPadButtons()) {
                if (button.name != "touchpadButton" || kind == DeviceKind::DualShockGamepad) add(button.name);
            }
            for (const SystemControl& trigger : SystemPadTriggers()) add(trigger.name);
            add("dpad", ControlKind::Dpad);
            for (const SystemControl& stick : SystemPadSticks()) {
                add(stick.name, ControlKind::Stick);
                // WriteDerived steps from the stick to these four by address, so they must follow
                // it directly and in this order.
                for (const char* side : {"/up", "/down", "/left", "/right"}) add(std::string(stick.name) + side);
            }
            break;
    }
}

InputControl* InputDevice::Find(std::string_view name) {
    for (InputControl& control : controls) {
        if (EqualsIgnoringCase(control.name, name)) return &control;
    }
    return nullptr;
}

void InputDevice::SetMotorSpeeds(float low, float high) {
    if (motors) motors(Clamp01(low), Clamp01(high));
}

std::string InputDevice::Describe() const { return std::string(KindName(kind)); }

}  // namespace Morvaine::inline Engine
