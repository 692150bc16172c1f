#pragma once

#include "engine/canvas/handlers.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/content/wired_event.hpp"

namespace Morvaine {

/// An on-screen button: while a finger holds it, its control reads 1, and the actions bound to that control act as
/// they would for a real one. Touch buttons write keyboard controls: a pad, even a virtual one, would be taken for
/// the device in use and hide them.
class VirtualButton : public CanvasElement, public IPointerHandler {
public:
    /// Driven by a joystick, not by its own pointer.
    bool controlled = false;
    /// "<Keyboard>/space".
    std::string m_ControlPath;
    /// At every push, and at a release of a pushed button.
    WiredEvent<> onPush, onRelease;
    bool pushed = false;

    /// Writes 1, also when already pushed.
    void Push();
    /// Writes 0 only when pushed.
    void Release();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    FIELDS(VirtualButton, Component, controlled, m_ControlPath, onPush, onRelease, pushed)
};

}  // namespace Morvaine
