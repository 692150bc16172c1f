/*
 * Steps a value left and right inside one control and keeps its two arrows in line with it. A
 * direction press or an arrow's call goes to Step, which checks the end, animates the arrows, lets
 * the subclass's Shift change and show the value, and then raises onValueChange. Setting a value
 * from code enters at SetIndex or SetValue, so it updates text and arrows without the event.
 */
#include "ui/widgets/navigator.hpp"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Morvaine::UIElements {
namespace {

constexpr std::string_view End = "End";
constexpr std::string_view Disabled = "Disabled", Normal = "Normal", Pressed = "Pressed", Selected = "Selected";

}  // namespace

REGISTER(Navigator, &Navigator::GoLeft, &Navigator::GoRight, &Navigator::Select, &Navigator::DisableEnable);
REGISTER(NavigatorInt, &NavigatorInt::GoLeft, &NavigatorInt::GoRight, &NavigatorInt::Select, &NavigatorInt::OnSubmit);

// The navigation query itself makes the step; the null result names no neighbour, so the selection
// stays here.
Ref<Selectable> Stepper::FindSelectableOnLeft() {
    GoLeft();
    return nullptr;
}

Ref<Selectable> Stepper::FindSelectableOnRight() {
    GoRight();
    return nullptr;
}

void Stepper::Step(int by) {
    // Shift relies on this check: past it, the new value is within bounds, so its setter doesn't
    // throw.
    if (by < 0 ? LeftEnd() : RightEnd()) return;
    leftArrow->Play(by < 0 ? Pressed : Selected);
    rightArrow->Play(by < 0 ? Selected : Pressed);
    // Shift runs before the listeners are called, so they find the new value already stored and
    // shown.
    onValueChange.Invoke(Shift(by));
}

void Stepper::UpdateEndArrow() {
    leftArrow->SetBool(End, LeftEnd());
    rightArrow->SetBool(End, RightEnd());
}

void Stepper::LightArrows() {
    leftArrow->Play(LeftEnd() ? Disabled : Selected);
    rightArrow->Play(RightEnd() ? Disabled : Selected);
}

void Navigator::Init(std::vector<std::string> stringPackege, int currentIndex) {
    displayPackage = std::move(stringPackege);
    SetIndex(currentIndex);
}

void Navigator::SetIndex(int currentIndex) {
    // Checked before anything is written, so a bad index leaves the shown text as it was. An empty
    // list throws for every index, 0 included.
    if (currentIndex < 0 || currentIndex >= std::ssize(displayPackage)) {
        throw std::out_of_range(
            fmt::format("Index out of range. Length: {}, Current Index: {}", displayPackage.size(), currentIndex));
    }
    index = currentIndex;
    value->SetText(displayPackage[index]);
    UpdateEndArrow();
}

void Navigator::UpdateTexts(std::vector<std::string> stringPackege) {
    // Tested before Init moves the new texts in, so a list that is too short leaves the old one in
    // place. Index 2 needs at least three texts.
    if (std::ssize(stringPackege) <= index) throw std::out_of_range("Check the string count");
    Init(std::move(stringPackege), index);
}

void Navigator::DisableEnable(bool enbled) {
    interactable = enbled;
    leftArrow->sceneObject->SetActive(enbled);
    rightArrow->sceneObject->SetActive(enbled);
    UpdateEndArrow();
}

void Navigator::OnEnabled() {
    Stepper::OnEnabled();
    UpdateEndArrow();
    LightArrows();
}

void Navigator::Step(int by) {
    // Selection comes first because OnSelect lights both arrows, which would replace the pressed
    // state if it came later.
    Select();
    Stepper::Step(by);
}

int Navigator::Shift(int by) {
    SetIndex(index + by);
    return index;
}

void NavigatorInt::Init(Vector2Int valueRange, int initialValue) {
    range = valueRange;
    SetValue(initialValue);
}

void NavigatorInt::SetValue(int initialValue) {
    if (initialValue < range.x || initialValue > range.y) {
        throw std::out_of_range(fmt::format("{} is not between {} and {}", initialValue, range.x, range.y));
    }
    currentValue = initialValue;
    valueText->SetText(std::to_string(currentValue));
    UpdateEndArrow();
}

void NavigatorInt::OnDeselect() {
    leftArrow->Play(Normal);
    rightArrow->Play(Normal);
}

int NavigatorInt::Shift(int by) {
    SetValue(currentValue + by);
    return currentValue;
}

}  // namespace Morvaine::UIElements
