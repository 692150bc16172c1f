#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "input/base_input.hpp"

namespace Morvaine {

struct InputSpriteMapData;
}  // namespace Morvaine

namespace Morvaine::inline Engine {
class Sprite;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

/// The family of the device in use, which picks the button pictures and whether the touch controls show. Keyboard,
/// mouse and touch screen are all Mobile; PC is only the start before any device is seen; nothing is Nintendo.
enum class DeviceController { PC, Playstation, Xbox, Nintendo, Mobile };
/// Named as the binding groups of the action table.
enum class ControlSchemeGroup { PC, Gamepad };

/// Hears every button of every device, every control of a pad or a touch screen, and follows the family of the last
/// one. A stick counts only once it is pushed past about 0.7.
class InputDetector : public BaseInput {
public:
    explicit InputDetector(bool enable);
    ~InputDetector() override { InputDetector::Dispose(); }

    Event<DeviceController> onDeviceChange;
    /// Raised when the player goes from keys or a pad to pointing, or back.
    Event<bool> onKeysInUseChange;
    /// The family of the first listed device until another counts; PC with none.
    DeviceController CurrentInput() const { return currentInput; }
    /// True while the last input was a key or a pad's control; false after a mouse button, a finger or an on-screen
    /// control. Before any input, false only when the first listed device is a pointer.
    bool KeysInUse() const { return keysInUse; }

    void Dispose() override;

private:
    void OnDetect();
    /// A pad pulled out while in use leaves the family to what is left: the touch screen where there is one, the
    /// first device listed otherwise.
    void OnDeviceRemoved();

    DeviceController currentInput = DeviceController::PC;
    bool keysInUse = true;
    std::unique_ptr<ActionDefinition> detection;
    std::unique_ptr<InputAction> detector;
};

/// Knows the family of device in use and the binding overrides in force. Its state is static: one is placed in a
/// scene that is loaded before anything asks, and serves while that scene lives.
class InputManager : public Component {
public:
    /// The button pictures.
    Ref<InputSpriteMapData> map;

    /// Raised at each change of family, and once as the manager starts.
    static inline Event<DeviceController> OnChangeDevice;
    /// Raised by UpdateBindings; every handler reloads its copy, every glyph redraws.
    static inline Event<> OnChangeBindings;
    /// Raised when KeysInUse changes: the keyboard and the pointers share a family but not their pictures.
    static inline Event<> OnChangeKeysInUse;

    /// The overrides in force, as the rebinding screen stores them; empty for none.
    static const std::string& OverrideBindings();
    static void UpdateBindings(std::string bindings);
    /// Throws NullReferenceError while no manager has been created.
    static DeviceController CurrentDevice();
    static bool HasDetector();
    /// Whether the player is steering by keys or a pad, which need a control shown as selected, rather than by
    /// pointing. The keyboard shares the Mobile family with the pointers, so the family alone cannot say. False while
    /// no manager has been created.
    static bool KeysInUse();
    /// The family whose pictures show the controls of a family: the keyboard's keys (PC) for the Mobile family
    /// while the last input was a key, the family itself otherwise.
    static DeviceController GlyphFamily(DeviceController family);
    /// The copy that rebinding and glyphs use: made on first use, never enabled here.
    static Morvaine::Controls& Controls();
    /// Null while no manager has been created.
    static const InputSpriteMapData* Map();

    /// The picture of a control path for a family: the list's `undefined` picture for an empty path, `unregistered`
    /// for a control that the list lacks. Null when the list has neither.
    static Sprite* GetPlayerIcon(std::string_view effectivePath, DeviceController inputType);
    /// The picture of an action's first binding in the family's group ("PC", else "Gamepad"), as overridden.
    static Sprite* GetPlayerIcon(const InputAction& action, DeviceController device);
    /// The same for an action of the shared copy, by "Map/Action" or id.
    static Sprite* GetActionIcon(std::string_view actionReference, DeviceController device);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    FIELDS(InputManager, Component, map)

private:
    void OnDeviceChange(DeviceController device);
};

/// How devices, bindings and actions are named and grouped.
namespace InputExtensions {
/// "Player/Jump".
std::string GetName(const InputAction& action);
bool IsName(const InputAction& action, std::string_view name);
/// Throws std::invalid_argument for a text that names no member.
ControlSchemeGroup ConvertToControlSchemeGroup(std::string_view group);
ControlSchemeGroup ConvertToControlSchemeGroup(DeviceController device);
/// Null is Xbox: whatever is not a DualShock pad, a pointer or a keyboard is.
DeviceController ConvertToDeviceController(const InputDevice* device);
DeviceController ConvertToDeviceController(DeviceKind kind);
/// The kind of the device that the binding's effective path finds; with none, a pad's for a Gamepad binding and
/// otherwise a keyboard's.
DeviceKind GetDevice(const InputAction& action, int binding);
DeviceController ConvertToDeviceController(const InputAction& action, int binding);
}  // namespace InputExtensions

}  // namespace Morvaine
