/*
 * Pointer, keys, scripts and loaded fields all end in SetValueWithoutNotify, which limits the
 * value and moves the fill and handle to match. SetValue wraps it and raises the event, so
 * enabling the slider or writing a field updates the picture silently.
 */
#include "engine/canvas/slider.hpp"

namespace Morvaine::inline Engine {

REGISTER(Slider, &Slider::SetValue, &Slider::SetValueWithoutNotify);

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after limiting, so pushing on against a bound raises nothing.
    if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // A gauge of nothing out of nothing is empty.
    value = std::isnan(newValue) ? minValue : Clamp(newValue, minValue, maxValue);
    if (wholeNumbers) value = static_cast<float>(RoundToInt(value));

    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    SetValueWithoutNotify(value);
}

void Slider::OnFieldWritten(const void* field) {
    Selectable::OnFieldWritten(field);
    SetValueWithoutNotify(value);
}

void Slider::OnMove(MoveDirection direction) {
    constexpr float StepsAcross = 10;
    const bool sideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
    // Up and down, and any move on a gauge, navigate to another control instead of changing the
    // value.
    if (!sideways || !IsInteractable()) return Selectable::OnMove(direction);
    const float step = wholeNumbers ? 1 : (maxValue - minValue) / StepsAcross;
    SetValue(direction == MoveDirection::Left ? value - step : value + step);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    // A press acts as a drag of no length: with bounds 0 and 20, pressing a quarter along the
    // track sets 5.
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!IsInteractable()) return;
    const Rect track = Track().LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.x, track.Max().x, Track().WorldToLocal(pointer.position).x)));
}

RectTransform& Slider::Track() const {
    // The anchors are shares of the parent's width, so the pointer must be measured against that
    // same parent.
    const Ref<RectTransform> moving = handle ? handle : fill;
    return moving ? RectTransform::Of(*moving->transform->Parent()) : Rectangle();
}

}  // namespace Morvaine::inline Engine
