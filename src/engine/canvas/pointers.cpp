/*
 * Keeps one record per pointer and turns presses, moves and releases into handler calls. Each
 * position goes through Track, which updates the event and the hover; Drag then decides whether a
 * held press has become a drag, and EndPress closes both. The hovered, pressed and dragged objects
 * are looked up separately, so a button can hold the press while the list around it waits for the
 * drag.
 */
#include "engine/canvas/pointers.hpp"

#include <map>
#include <utility>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/event_system.hpp"

namespace Morvaine::inline Engine {
namespace {

/// In canvas units: how far a finger may slip on a row before the list takes over.
constexpr float DragThreshold = 12;

// Here dragged is only a candidate, chosen at the press; dragging becomes true once OnDrag is
// first told.
struct Pointer {
    PointerEvent event;
    Ref<SceneObject> hovered, pressed, dragged;
    bool dragging = false;
};

// Entries of a map stay put when others are added, so a reference to one survives handlers that
// bring in a new pointer.
std::map<int, Pointer> pointers;

/// The object itself or its nearest ancestor with a handler of this kind, within one menu.
template <class Handler>
Ref<SceneObject> HandlerOf(SceneObject* object) {
    // The handler test comes before the menu test, so a handler on the menu's root object still
    // counts.
    for (const Transform* node = object ? object->transform : nullptr; node; node = node->Parent()) {
        if (FindEnabled<Handler>(*node->sceneObject)) return node->sceneObject;
        if (FindEnabled<MenuRoot>(*node->sceneObject)) break;
    }
    return nullptr;
}

template <class Handler>
void Tell(SceneObject* object, void (Handler::*message)(const PointerEvent&), const Pointer& pointer) {
    EventSystem::Tell<Handler>(object, [&](Handler& handler) { (handler.*message)(pointer.event); });
}

void Hover(Pointer& pointer, Ref<SceneObject> object) {
    if (object.Get() == pointer.hovered.Get()) return;
    // The new object is stored before anyone is told, and the exit precedes the enter.
    Tell(std::exchange(pointer.hovered, object), &IPointerHandler::OnPointerExit, pointer);
    Tell(object, &IPointerHandler::OnPointerEnter, pointer);
}

/// Brings the pointer to a position, and returns what is under it.
Ref<SceneObject> Track(Pointer& pointer, int pointerId, Vector2 position) {
    // The event is brought up to date before Hover, whose handlers receive it.
    pointer.event.pointerId = pointerId;
    pointer.event.delta = position - std::exchange(pointer.event.position, position);
    const Ref<SceneObject> hit = Canvases::Raycast(position);
    Hover(pointer, HandlerOf<IPointerHandler>(hit));
    return hit;
}

void Drag(Pointer& pointer) {
    if (!pointer.dragged || pointer.event.delta == Vector2{}) return;
    // A press on the drag handler itself, or on nothing, drags at once and keeps its press. One
    // held by another object waits for the threshold.
    if (!pointer.dragging && pointer.pressed && pointer.pressed.Get() != pointer.dragged.Get()) {
        const float slip = Distance(pointer.event.position, pointer.event.pressPosition);
        // The scale turns canvas units into pixels: at 2, the finger must be 24 pixels from where
        // it pressed.
        if (slip < DragThreshold * pointer.dragged->transform->LossyScale().y) return;
        // Clearing pressed here keeps EndPress from sending a second up or a click.
        Tell(std::exchange(pointer.pressed, nullptr), &IPointerHandler::OnPointerUp, pointer);
    }
    pointer.dragging = true;
    Tell(pointer.dragged, &IDragHandler::OnDrag, pointer);
}

void EndPress(Pointer& pointer, bool mayClick) {
    // Both are taken out before any handler runs, so a handler that presses or releases again
    // finds this press already over.
    const Ref<SceneObject> pressed = std::exchange(pointer.pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(pointer.dragged, nullptr);
    Tell(pressed, &IPointerHandler::OnPointerUp, pointer);
    if (mayClick && pressed.Get() == pointer.hovered.Get()) Tell(pressed, &IPointerHandler::OnPointerClick, pointer);
    if (std::exchange(pointer.dragging, false)) Tell(dragged, &IDragHandler::OnEndDrag, pointer);
}

}  // namespace

RESET_ON_SHUTDOWN(pointers);

void Pointers::Press(int pointerId, Vector2 position) {
    Pointer& pointer = pointers[pointerId];
    // Closes a press that never saw its release, without a click.
    EndPress(pointer, false);
    // Setting the position first makes the delta in Track zero, so a finger landing elsewhere does
    // not count as movement.
    pointer.event.position = pointer.event.pressPosition = position;
    pointer.dragged = HandlerOf<IDragHandler>(Track(pointer, pointerId, position));
    pointer.pressed = pointer.hovered;
    Tell(pointer.pressed, &IPointerHandler::OnPointerDown, pointer);
}

void Pointers::Move(int pointerId, Vector2 position) {
    Pointer& pointer = pointers[pointerId];
    Track(pointer, pointerId, position);
    Drag(pointer);
}

void Pointers::Release(int pointerId, Vector2 position) {
    // Moving first settles the hover, on which the click depends, at the final position.
    Move(pointerId, position);
    EndPress(pointers[pointerId], true);
}

void Pointers::Remove(int pointerId) {
    // The record leaves the map before the handlers are told, and extract keeps it alive until
    // they have been.
    auto entry = pointers.extract(pointerId);
    if (!entry) return;
    EndPress(entry.mapped(), false);
    Hover(entry.mapped(), nullptr);
}

void Pointers::Scroll(Vector2 position, float notches) {
    EventSystem::Tell<IScrollHandler>(HandlerOf<IScrollHandler>(Canvases::Raycast(position)),
                                      [&](IScrollHandler& handler) { handler.OnScroll(notches); });
}

}  // namespace Morvaine::inline Engine
