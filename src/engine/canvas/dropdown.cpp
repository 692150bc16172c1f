/*
 * Keeps a chosen index within a list of options and its caption in step with it. Every change goes
 * through SetValueWithoutNotify, which clamps and shows; SetValue adds the event on top, so
 * clearing or adding options never raises it.
 */
#include "engine/canvas/dropdown.hpp"

#include "engine/canvas/text.hpp"

namespace Morvaine::inline Engine {

REGISTER(Dropdown, &Dropdown::SetValue, &Dropdown::SetValueWithoutNotify, &Dropdown::ClearOptions);

void Dropdown::SetValue(int newValue) {
    const int before = value;
    SetValueWithoutNotify(newValue);
    // Compared after the clamp: with three options, SetValue(99) chooses 2 and stays silent if 2
    // was already chosen.
    if (value != before) onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int newValue) {
    value = options.empty() ? 0 : std::clamp(newValue, 0, static_cast<int>(options.size()) - 1);
    Show();
}

void Dropdown::ClearOptions() {
    options.clear();
    SetValueWithoutNotify(0);
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    SetValueWithoutNotify(value);
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

void Dropdown::OnMove(MoveDirection direction) {
    if (direction == MoveDirection::Left && value > 0) return SetValue(value - 1);
    if (direction == MoveDirection::Right && value + 1 < static_cast<int>(options.size())) return SetValue(value + 1);
    // At either end of the list the press falls through to the base class instead of wrapping.
    Selectable::OnMove(direction);
}

// The last option wraps round to the first, so a pointer alone reaches them all.
void Dropdown::OnSubmit() {
    if (!IsInteractable() || options.empty()) return;
    SetValue((value + 1) % static_cast<int>(options.size()));
}

void Dropdown::Show() {
    if (captionText) captionText->SetText(options.empty() ? std::string() : options[value]);
}

}  // namespace Morvaine::inline Engine
