#pragma once

#include "engine/canvas/handlers.hpp"
#include "engine/canvas/rect_transform.hpp"

namespace Morvaine::inline Engine {
class Image;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

class VirtualButton;

/// A joystick on the screen. It has no control of its own: it pushes and releases four direction buttons as the
/// finger leans. Its rectangle is where a finger may take it; with a floating base, the base comes to the finger.
class VirtualJoystic : public CanvasElement, public IPointerHandler, public IDragHandler {
public:
    /// The base stays put, or else it comes to the finger. The saved option replaces it as the joystick starts.
    bool FixedPosition = true;
    /// In canvas units: how far the finger goes for a full push.
    float m_MovementRange = 50;
    /// A share of the range, on each axis.
    float m_DeadZone = 0.4f;
    /// The base.
    Ref<RectTransform> gr;
    /// What follows the finger inside the base; optional.
    Ref<RectTransform> knob;
    Ref<VirtualButton> up, down, left, right;
    /// The nearest to the rectangle's bottom-left corner that a floating base comes.
    Vector2 _margins{64, 64};

    float movementRange() const { return m_MovementRange; }
    void movementRange(float value) { m_MovementRange = value; }

    /// Chooses fixed or floating, and puts the base back.
    void Toogle(bool v);

    void OnStarted() override;
    void OnDestroyed() override;
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;

    FIELDS(VirtualJoystic, Component, FixedPosition, m_MovementRange, m_DeadZone, gr, knob, up, down, left, right,
           _margins)

private:
    void Tint(float alpha);

    Vector2 m_PointerDownPos;
    bool inside = false;
    Ref<Image> m_grImage;
    /// The base's place in the joystick's rectangle, which the layout may move.
    Vector3 origin;
};

}  // namespace Morvaine
