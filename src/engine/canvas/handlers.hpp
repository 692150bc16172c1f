#pragma once

#include "engine/base/math.hpp"

// A component hears the canvas by deriving from one of these. Every enabled one on the object is told.

namespace Morvaine::inline Engine {

enum class MoveDirection { Left, Up, Right, Down };

/// Told while its object is the selected one.
class ISelectionHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnMove(MoveDirection) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}

protected:
    ~ISelectionHandler() = default;
};

/// The mouse or one finger, in screen pixels with y up.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position, delta, pressPosition;
};

/// Told of pointers over its object's rectangle, or over a descendant without a handler of its own. A press stays
/// with the object on which it began.
class IPointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, if the pointer is still over it.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

/// Told when a press on or below its object moves. Taking the drag from a descendant ends that one's press without a
/// click.
class IDragHandler {
public:
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// Told of the mouse wheel on or below its object, in notches; away from the player is positive.
class IScrollHandler {
public:
    virtual void OnScroll(float notches) = 0;

protected:
    ~IScrollHandler() = default;
};

}  // namespace Morvaine::inline Engine
