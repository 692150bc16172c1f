#pragma once

#include <functional>

#include "input/controls.hpp"

namespace Morvaine {

/// What every reader of input owns: a copy of the action table of its own, kept in line with the stored binding
/// overrides. Switching one reader off never touches another's. Its owner makes it when it is created, switches it
/// with SetActive as it is enabled and disabled, and disposes of it when it is destroyed.
class BaseInput : public Object {
public:
    /// `enable` switches every map on at once; the activation frame stays 0.
    explicit BaseInput(bool enable);
    ~BaseInput() override;

    /// Null once disposed.
    std::unique_ptr<Controls> controls;
    /// The frame of the last SetActive, plus one; 0 until the first.
    int64_t activationFrame = 0;

    /// Switches every map, and stamps the frame even when nothing changes.
    void SetActive(bool active);
    /// False in the frame of a SetActive and the next, so that the press that opened a screen does not act on it.
    bool AfterActionFrame() const;
    bool IsDisposed() const { return !controls; }
    /// Final. It may be called while one of this handler's events is being raised, and more than once.
    virtual void Dispose();

protected:
    using Notification = Event<Vector2> InputAction::*;
    static constexpr Notification Started = &InputAction::started, Performed = &InputAction::performed,
                                  Canceled = &InputAction::canceled;

    /// Calls `heard` with the value at each notification of one action of the copy, until the copy is disposed.
    void Listen(InputAction& action, Notification notification, std::function<void(Vector2)> heard);

private:
    void OnUpdateBindings();
};

/// Follows one button action of an owner's copy: one call as a press begins, one as it ends. A second control held
/// with the first makes no second press.
class InputRegister : public Object {
public:
    InputRegister(InputAction& action, std::function<void()> inputDown, std::function<void()> inputUp);
    ~InputRegister() override { Dispose(); }

    /// True between a press and its release. It changes before the calls, so that they read it as it now is.
    bool IsBeingPressed() const { return pressed; }
    /// Stops listening; the flag keeps its last value.
    void Dispose();

private:
    Ref<InputAction> action;
    std::function<void()> inputDown, inputUp;
    bool pressed = false;
};

}  // namespace Morvaine
