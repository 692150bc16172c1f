#pragma once

#include "engine/canvas/selectable.hpp"

namespace Morvaine::inline Engine {

/// A value between two bounds, from left to right. One that is not interactable is a gauge.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// Both optional. The fill's right anchor and the handle's anchors follow the value across their parents.
    Ref<RectTransform> fill, handle;
    WiredEvent<float> onValueChanged;

    float GetValue() const { return value; }
    /// Clamps it, and raises onValueChanged if it differs.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnEnabled() override;
    void OnFieldWritten(const void* field) override;
    void OnMove(MoveDirection direction) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

    FIELDS(Slider, Selectable, minValue, maxValue, wholeNumbers, value, fill, handle, onValueChanged)

private:
    RectTransform& Track() const;

    float value = 0;
};

}  // namespace Morvaine::inline Engine
