/*
 * Turns the held scroll input into steady movement of a scroll view. The input's callback only
 * records a direction, and Update applies it every frame at the speed of the device in use. The
 * input is created once and switched on and off with the component.
 */
#include "ui/widgets/manual_scroll.hpp"

#include "data/settings/game_settings.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/base/time.hpp"
#include "input/input_handlers.hpp"
#include "input/input_manager.hpp"

namespace Morvaine::UI {

REGISTER(ManualScroll);

ManualScroll::ManualScroll() = default;
ManualScroll::~ManualScroll() = default;

bool ManualScroll::IsUsingKeyboard() {
    return InputManager::HasDetector() && InputManager::CurrentDevice() == DeviceController::PC;
}

float ManualScroll::ScrollSpeed() {
    const UISettings& settings = GameSettings::UI();
    return IsUsingKeyboard() ? settings.keyboardManualScrollSpeed : settings.gamepadManualScrollSpeed;
}

void ManualScroll::OnCreated() {
    if (!scrollRect) scrollRect = GetComponent<ScrollView>();
    scrollInputs = std::make_unique<ScrollInput>(true);
    // Only the sign is kept, so a half-tilted stick scrolls as fast as a full one.
    scrollInputs->onMove.Subscribe(this, [this](float value) { direction = value > 0 ? 1.f : value < 0 ? -1.f : 0.f; });
}

void ManualScroll::OnEnabled() {
    if (scrollInputs) scrollInputs->SetActive(true);
}

void ManualScroll::OnDisabled() {
    // Without this, a direction held while the component is switched off would still scroll when
    // it comes back.
    direction = 0;
    if (scrollInputs) scrollInputs->SetActive(false);
}

void ManualScroll::OnDestroyed() {
    if (scrollInputs) scrollInputs->Dispose();
}

void ManualScroll::Update() {
    if (direction == 0 || !scrollRect) return;
    // A positive scroll moves the content down, through the view's own limits.
    const float units = direction * ScrollSpeed() * Time::UnscaledDelta();
    // Unscaled time keeps the list moving while the game's time is stopped. At 300 units a second,
    // a 0.02 second frame gives 6 units, or 12 under a scale of 2.
    scrollRect->ScrollBy(Vector2{0, -units} * scrollRect->transform->LossyScale().y);
}

}  // namespace Morvaine::UI
