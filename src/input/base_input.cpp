/*
 * Gives each reader of input its own Controls and keeps the bindings current. BaseInput loads the
 * overrides when it is made and again at each change of bindings, until Dispose gives up the copy.
 * Listen and InputRegister turn the copy's action events into plain calls.
 */
#include "input/base_input.hpp"

#include "engine/base/time.hpp"
#include "input/input_manager.hpp"

namespace Morvaine {

BaseInput::BaseInput(bool enable) : controls(std::make_unique<Controls>()) {
    OnUpdateBindings();
    InputManager::OnChangeBindings.Subscribe(this, &BaseInput::OnUpdateBindings);
    if (enable) controls->Enable();
}

BaseInput::~BaseInput() { BaseInput::Dispose(); }

void BaseInput::SetActive(bool active) {
    if (!controls) return;
    // SetActive in frame 10 stamps 11, so AfterActionFrame is first true in frame 12.
    activationFrame = Time::FrameCount() + 1;
    if (active) {
        controls->Enable();
    } else {
        controls->Disable();
    }
}

bool BaseInput::AfterActionFrame() const { return activationFrame < Time::FrameCount(); }

void BaseInput::Dispose() {
    // An empty `controls` marks the end, so a second call returns at once.
    if (!controls) return;
    InputManager::OnChangeBindings.Unsubscribe(this, &BaseInput::OnUpdateBindings);
    // The copy goes before the field is cleared, so that a notification that its end raises finds it disposed.
    const std::unique_ptr<Controls> ending = std::move(controls);
    ending->Dispose();
}

void BaseInput::Listen(InputAction& action, Notification notification, std::function<void(Vector2)> heard) {
    (action.*notification).Subscribe(this, [this, heard = std::move(heard)](Vector2 value) {
        // The copy may be disposed while the event is still being raised.
        if (controls) heard(value);
    });
}

void BaseInput::OnUpdateBindings() {
    if (controls) controls->asset->LoadOverrides(InputManager::OverrideBindings());
}

InputRegister::InputRegister(InputAction& action, std::function<void()> inputDown, std::function<void()> inputUp)
    : action(&action), inputDown(std::move(inputDown)), inputUp(std::move(inputUp)) {
    action.performed.Subscribe(this, [this] {
        // A further `performed` while pressed is swallowed, so a held button calls inputDown once.
        if (std::exchange(pressed, true)) return;
        const auto call = this->inputDown;  // the call may end this register
        call();
    });
    action.canceled.Subscribe(this, [this] {
        if (!std::exchange(pressed, false)) return;
        const auto call = this->inputUp;
        call();
    });
}

void InputRegister::Dispose() {
    if (!action) return;
    action->performed.UnsubscribeAll(this);
    action->canceled.UnsubscribeAll(this);
    action = nullptr;
}

}  // namespace Morvaine
