/*
 * Forwards selection and pointer callbacks to wired events, each override doing nothing but
 * invoking the event of its name.
 */
#pragma once

#include "engine/canvas/handlers.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/content/wired_event.hpp"

namespace Morvaine::inline Engine {

/// Turns what the canvas tells its object into wired calls.
class EventTrigger final : public CanvasElement, public ISelectionHandler, public IPointerHandler {
public:
    // These events take no arguments, so a wired call learns that something happened, but not
    // where or by which pointer.
    WiredEvent<> onSelect, onDeselect, onSubmit, onCancel;
    WiredEvent<> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;

    FIELDS(EventTrigger, Component, onSelect, onDeselect, onSubmit, onCancel, onPointerEnter, onPointerExit,
           onPointerDown, onPointerUp, onPointerClick)

private:
    // Being private here, the overrides are reached through the handler interfaces, whose virtuals
    // are public. OnMove keeps its empty default, so a move raises no event.
    void OnSelect() override { onSelect.Invoke(); }
    void OnDeselect() override { onDeselect.Invoke(); }
    void OnSubmit() override { onSubmit.Invoke(); }
    void OnCancel() override { onCancel.Invoke(); }
    void OnPointerEnter(const PointerEvent&) override { onPointerEnter.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { onPointerExit.Invoke(); }
    void OnPointerDown(const PointerEvent&) override { onPointerDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { onPointerClick.Invoke(); }
};

}  // namespace Morvaine::inline Engine
