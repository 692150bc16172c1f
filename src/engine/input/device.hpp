#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/base/object.hpp"

namespace Morvaine::inline Engine {

class InputDevice;

enum class DeviceKind { Keyboard, Mouse, Touchscreen, Gamepad, DualShockGamepad };
enum class ControlKind { Button, Vector, Stick, Dpad };

inline constexpr float PressPoint = 0.5f;
/// Reads lengths below 0.125 as zero and above 0.925 as one, and stretches those between.
Vector2 ApplyDeadZone(Vector2 value);

/// One key, button, stick or position of a device.
struct InputControl {
    InputDevice* device = nullptr;
    /// "space", or "leftStick/up" for a part of another control.
    std::string name;
    ControlKind kind = ControlKind::Button;
    /// A button's value is x, from 0 to 1. Positions are screen pixels, y up.
    Vector2 value;

    bool IsPressed() const { return value.Length() >= PressPoint; }
    /// "<Gamepad>/leftStick/up".
    std::string Path() const;
    /// A path is a device ("<Gamepad>", "*") and a name, in which "*" stands for any run of letters and "<Button>" for
    /// any button. Case does not matter.
    bool Matches(std::string_view path) const;
};

/// A path as a player would read it, without its device: "Left Stick/Up".
std::string ReadableControlName(std::string_view path);

/// A keyboard, mouse, touch screen or pad: a real one, or one that on-screen controls write.
class InputDevice : public Object {
public:
    InputDevice(DeviceKind kind, bool isVirtual);

    const DeviceKind kind;
    const bool isVirtual;
    std::vector<InputControl> controls;
    /// Set for a pad that has motors.
    std::function<void(float low, float high)> motors;

    bool IsGamepad() const { return kind == DeviceKind::Gamepad || kind == DeviceKind::DualShockGamepad; }
    bool IsPointer() const { return kind == DeviceKind::Mouse || kind == DeviceKind::Touchscreen; }
    /// By name, in any case; null when it has none.
    InputControl* Find(std::string_view name);
    /// Speeds run from 0 to 1, and are clamped to that.
    void SetMotorSpeeds(float low, float high);
    std::string Describe() const override;
};

}  // namespace Morvaine::inline Engine
