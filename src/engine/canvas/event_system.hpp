#pragma once

#include "engine/canvas/handlers.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/content/wired_event.hpp"

namespace Morvaine::inline Engine {

class Selectable;

/// Marks a screen or a popup. Automatic navigation stays inside it, and the pointer does not reach what is behind it.
class MenuRoot final : public CanvasElement {
public:
    /// What a navigation key selects while nothing is selected and this is the frontmost menu. Without it, or when it
    /// cannot be used, the first control that can.
    Ref<Selectable> first;
    /// Raised by a cancel press that changed nothing else, while this is the frontmost menu.
    WiredEvent<> onCancel;

    static Ref<MenuRoot> Frontmost();
    /// Differs from its last reading whenever a menu has opened or closed since.
    static uint64_t Version();
    /// Null when it has no usable control.
    Ref<Selectable> FirstControl() const;

    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(MenuRoot, Component, first, onCancel)
};

/// The one selection of the interface, and the presses that go to it.
namespace EventSystem {

/// Null when nothing is selected. A control that is hidden loses the selection.
Ref<SceneObject> Selected();
/// Tells the old and the new one inside the call; nothing happens when they are the same.
void SetSelected(SceneObject* object);
/// Differs from its last reading whenever the selection has changed since.
uint64_t SelectionVersion();

void Move(MoveDirection direction);
void Submit();
void Cancel();

/// Calls every enabled handler of one kind on an active object. An exception is logged and the rest still hear.
template <class Handler, class Call>
void Tell(SceneObject* object, Call call) {
    if (!object) return;
    object->Send([&](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsActiveAndEnabled()) call(*handler);
    });
}

}  // namespace EventSystem

}  // namespace Morvaine::inline Engine
