#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.hpp"
#include "engine/base/math.hpp"

// What the menus need from the input devices: the family of the device in use, and a handler of the interface's
// actions for each screen. Every screen reaches them through this header alone.

namespace Morvaine::inline Engine {
class InputAction;
}

namespace Morvaine::UI {

/// The family of the device in use. Keys and the mouse count as Mobile: only a pad selects a control for itself.
enum class DeviceController { PC, Playstation, Xbox, Nintendo, Mobile };

struct InputManager {
    /// The family of the last device that counted.
    static DeviceController CurrentDevice();
    /// Raised when the family changes.
    static Event<DeviceController>& OnChangeDevice();
};

/// One screen's own copy of the interface's actions. Switching it off touches no other screen's.
class UIInputs : public Object {
public:
    explicit UIInputs(bool enable);
    ~UIInputs() override;

    Event<> OnPause, OnSubmitPressed, OnSubmitReleased, OnCancel, OnExtra, OnMap, OnSwitchWeapon;
    /// True when the skip button goes down, false when it comes up.
    Event<bool> OnSkipCutscene;
    /// Once per press of a direction.
    Event<Vector2> OnMove;

    void SetActive(bool active);
    bool IsActive() const { return active; }
    /// The direction held now, each axis -1, 0 or 1.
    Vector2 Direction() const;
    void Dispose() { SetActive(false); }

private:
    std::vector<std::unique_ptr<InputAction>> actions;
    InputAction* move = nullptr;
    bool active = false;
};

}  // namespace Morvaine::UI
