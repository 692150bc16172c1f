#pragma once

#include <memory>

#include "engine/canvas/selectable.hpp"
#include "input/input_handlers.hpp"
#include "input/input_manager.hpp"

namespace Morvaine::UI {

/// The base of every screen, panel and popup. A screen is shown by activating its object and hidden by deactivating
/// it. While it shows it hears its own interface actions through `Inputs()`, and it hears changes of device family.
///
/// Keys and pads need a control shown as selected, so `firstSelected` is selected at opening while the last input was
/// a key or a pad, and whenever a pad takes over: the first arrow press then moves it. A screen opened by the mouse or
/// a finger starts with nothing selected (a navigation key then selects the menu's first control).
class Screen : public Component {
public:
    /// Selected at opening and when a pad takes over; optional.
    Ref<Selectable> firstSelected;

    /// The family of the device in use; Mobile before the input manager has started.
    static DeviceController CurrentDevice() {
        return InputManager::HasDetector() ? InputManager::CurrentDevice() : DeviceController::Mobile;
    }
    /// True while keys or a pad are in use, and so something must be shown as selected.
    static bool UsesSelection() { return InputManager::KeysInUse(); }
    /// Selects the control while keys or a pad are in use. Null is harmless.
    static void SelectUnlessMobile(Selectable* control);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    FIELDS(Screen, Component, firstSelected)

protected:
    /// Made when the screen is created, on while it is enabled.
    UIInputs& Inputs() const { return *inputs; }
    /// Selects `firstSelected` again on a pad. A screen overrides it to choose another control.
    virtual void OnChangeDevice(DeviceController device);
    /// Selects `firstSelected` while keys or a pad are in use.
    void SelectFirst() { SelectUnlessMobile(firstSelected.Get()); }
    /// False for the second call in one frame: escape is both cancel and pause, and is one step back.
    bool FirstStepThisFrame();

private:
    std::unique_ptr<UIInputs> inputs;
    int64_t lastStep = -1;
};

}  // namespace Morvaine::UI
