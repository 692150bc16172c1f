#pragma once

#include "engine/canvas/handlers.hpp"
#include "engine/canvas/rect_transform.hpp"

namespace Morvaine::inline Engine {

/// Moves its content by drag and wheel, and keeps it from leaving the viewport, whoever moved it. Content that is
/// smaller than the viewport rests at its top-left. It hides nothing: give the viewport a Mask.
class ScrollView : public CanvasElement, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    /// Without one, its own rectangle.
    Ref<RectTransform> viewport;
    /// Optional: spans the share of its parent's height that shows, and is hidden when everything does.
    Ref<RectTransform> thumb;
    bool horizontal = false, vertical = true;
    /// Units a notch of the wheel.
    float wheelStep = 60;
    /// The share of a fling's speed that is left after a second.
    float inertia = 0.02f;

    void ScrollToTop();
    /// Moves the content by that many world units, as far as the edges allow.
    void ScrollBy(Vector2 offset) { MoveContent(offset); }

    void OnDisabled() override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnScroll(float notches) override;

    FIELDS(ScrollView, Component, content, viewport, thumb, horizontal, vertical, wheelStep, inertia)

private:
    void LateUpdate() override;
    Rect View() const;
    /// In world units, as far as the edges allow.
    void MoveContent(Vector2 offset);
    void PlaceThumb();

    Vector2 velocity, draggedThisFrame;
    bool dragging = false;
};

}  // namespace Morvaine::inline Engine
