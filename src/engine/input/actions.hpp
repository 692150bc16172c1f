#pragma once

#include <memory>
#include <optional>

#include "engine/base/event.hpp"
#include "engine/content/asset.hpp"
#include "engine/input/device.hpp"
#include "engine/input/processors.hpp"

namespace Morvaine::inline Engine {

/// A Button starts and performs when pressed and cancels when released. A Value starts when it leaves zero, performs
/// at each change and cancels back at zero. A PassThrough performs at each change of any of its controls.
enum class ActionType { Button, Value, PassThrough };

struct InputBinding {
    /// Stored overrides name a binding by this, so it never changes.
    std::string id;
    /// A control path. "2DVector" and "2DVector(mode=1)", which is not normalised, begin a composite.
    std::string path;
    /// "up", "down", "left" or "right" for a part of the composite above it.
    std::string part;
    std::string groups;
    InputProcessors processors;

    bool IsComposite() const { return path.starts_with("2DVector"); }

    FIELDS(InputBinding, void, id, path, part, groups, processors)
};

struct ActionDefinition {
    std::string name, id;
    ActionType kind = ActionType::Button;
    InputProcessors processors;
    /// A button performs again as it is released.
    bool performsOnRelease = false;
    /// Once enabled, it reports a control that is held already.
    bool initialStateCheck = false;
    std::vector<InputBinding> bindings;

    FIELDS(ActionDefinition, void, name, id, kind, processors, performsOnRelease, initialStateCheck, bindings)
};

/// A group of actions that switch together: the "Map" of "Map/Action".
struct ActionMapDefinition {
    std::string name, id;

    FIELDS(ActionMapDefinition, void, name, id)
};

struct SchemeDevice {
    /// "<Keyboard>", "<Gamepad>" and so on.
    std::string devicePath;
    bool isOptional = false;
    /// Any one of the devices marked so is enough.
    bool isOR = false;

    FIELDS(SchemeDevice, void, devicePath, isOptional, isOR)
};

/// The devices of one way of playing. Its binding group is the text that tags its bindings' `groups`.
struct ControlScheme {
    std::string name, bindingGroup;
    std::vector<SchemeDevice> devices;

    FIELDS(ControlScheme, void, name, bindingGroup, devices)
};

/// Every action of a game, each named "Map/Action". It is read once and shared by all its ActionSets.
struct ActionTable : Record {
    /// When listed, every action belongs to one of them.
    std::vector<ActionMapDefinition> maps;
    std::vector<ActionDefinition> actions;
    std::vector<ControlScheme> controlSchemes;

    /// Null when absent.
    const ActionMapDefinition* FindMap(std::string_view nameOrId) const;
    /// -1 when absent.
    int FindScheme(std::string_view name) const;

    void OnValidate() override;

    FIELDS(ActionTable, Record, maps, actions, controlSchemes)
};

/// One listener's copy of an action. It consumes nothing: every enabled copy hears every press.
class InputAction : public Object {
public:
    /// The definition must outlive it. It begins disabled.
    explicit InputAction(const ActionDefinition& definition);
    ~InputAction() override;

    const ActionDefinition& definition;
    /// Each carries the action's value; a button's is x.
    Event<Vector2> started, performed, canceled;

    /// Disabling cancels what is held.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    Vector2 ReadValue() const { return value; }
    /// The control behind the notification under way.
    const InputControl* ActiveControl() const { return activeControl; }

    /// The binding's override, or else its own path.
    const std::string& EffectivePath(int binding) const;
    const std::optional<std::string>& Override(int binding) const { return overrides.at(binding); }
    /// Nothing removes the override.
    void SetOverride(int binding, std::optional<std::string> path);

    // The devices' calls.
    static void ControlChanged(const InputControl& control);
    static void DevicesChanged();
    static void CheckInitialStates();

private:
    struct BoundControl {
        const InputControl* control;
        int binding;
        /// Held since before the action was listening: it counts only once it has been let go.
        bool missed;
    };

    void Resolve();
    void Hear(const InputControl& control);
    Vector2 ReadBinding(const BoundControl& bound) const;
    Vector2 ReadComposite(int head) const;
    Vector2 ReadStrongest() const;
    void Become(Vector2 raw);
    void Cancel();
    /// False when a handler has disabled or destroyed the action.
    bool Raise(const Event<Vector2>& event);

    std::vector<std::optional<std::string>> overrides;
    std::vector<BoundControl> controls;
    const InputControl* activeControl = nullptr;
    Vector2 value;
    bool enabled = false, inProgress = false, checkPending = false;
    /// The edition of the device list that `controls` was made from.
    int resolvedFor = -1;
};

/// An independent copy of a whole table, with its own overrides. It begins disabled.
class ActionSet {
public:
    explicit ActionSet(const ActionTable& table);

    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions; }
    /// By "Map/Action" or by id; null when absent.
    InputAction* Find(std::string_view nameOrId) const;
    /// Throws ContentError when absent.
    InputAction& operator[](std::string_view nameOrId) const;

    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Switches the actions of one map alone, leaving the set's own switch as it is.
    void SetMapEnabled(std::string_view map, bool value);

    /// JSON on one line; the empty text when nothing is overridden.
    std::string SaveOverrides() const;
    /// Replaces every override. Malformed text counts as none, and entries for unknown bindings are skipped. False
    /// when the text could not be read.
    bool LoadOverrides(std::string_view json);

private:
    std::vector<std::unique_ptr<InputAction>> actions;
    bool enabled = false;
};

}  // namespace Morvaine::inline Engine
