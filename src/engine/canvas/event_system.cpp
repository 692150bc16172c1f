/*
 * Holds the single selection and sends moves, submits and cancels to it, falling back on the
 * frontmost menu. Two counters rise with every change of the selection and every menu enabled or
 * disabled, so others can tell that something happened by comparing readings.
 */
#include "engine/canvas/event_system.hpp"

#include <utility>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/event_trigger.hpp"
#include "engine/canvas/selectable.hpp"

namespace Morvaine::inline Engine {
namespace {

Ref<SceneObject> selected;
uint64_t selectionVersion = 0, menusVersion = 0;

}  // namespace

REGISTER(MenuRoot);
REGISTER(EventTrigger);
RESET_ON_SHUTDOWN(selected);

void MenuRoot::OnEnabled() { ++menusVersion; }

void MenuRoot::OnDisabled() { ++menusVersion; }

uint64_t MenuRoot::Version() { return menusVersion; }

Ref<MenuRoot> MenuRoot::Frontmost() {
    Ref<MenuRoot> front;
    Canvases::ForEachObject([&](SceneObject& object) {
        if (auto* menu = FindEnabled<MenuRoot>(object)) front = menu;
    });
    return front;
}

Ref<Selectable> MenuRoot::FirstControl() const {
    // The preferred control need not be navigable, only active and interactable; the search below
    // asks for IsNavigable.
    if (first && first->IsActiveAndEnabled() && first->IsInteractable()) return first;
    for (const Ref<Selectable>& control : GetComponentsInChildren<Selectable>()) {
        if (control->IsNavigable()) return control;
    }
    return nullptr;
}

Ref<SceneObject> EventSystem::Selected() { return selected; }

uint64_t EventSystem::SelectionVersion() { return selectionVersion; }

void EventSystem::SetSelected(SceneObject* object) {
    if (object == selected.Get()) return;
    // Swapped before anyone is told, so handlers already see the new selection. If OnDeselect
    // selects something else, that inner call raises the version and tells its own object, and the
    // check below keeps this call from telling it twice.
    const Ref<SceneObject> previous = std::exchange(selected, object);
    const uint64_t version = ++selectionVersion;
    Tell<ISelectionHandler>(previous, [](ISelectionHandler& handler) { handler.OnDeselect(); });
    // A handler may have passed the selection on already.
    Tell<ISelectionHandler>(selected, [&](ISelectionHandler& handler) {
        if (version == selectionVersion) handler.OnSelect();
    });
}

void EventSystem::Move(MoveDirection direction) {
    if (selected && selected->IsActiveInHierarchy()) {
        return Tell<ISelectionHandler>(selected, [&](ISelectionHandler& handler) { handler.OnMove(direction); });
    }
    const Ref<MenuRoot> menu = MenuRoot::Frontmost();
    if (const Ref<Selectable> control = menu ? menu->FirstControl() : nullptr) control->Select();
}

void EventSystem::Submit() {
    Tell<ISelectionHandler>(selected, [](ISelectionHandler& handler) { handler.OnSubmit(); });
}

void EventSystem::Cancel() {
    const uint64_t selectionBefore = selectionVersion, menusBefore = menusVersion;
    Tell<ISelectionHandler>(selected, [](ISelectionHandler& handler) { handler.OnCancel(); });
    // A handler that closed its popup has changed the menu version, so the menu behind does not
    // take the same press as its own cancel.
    if (selectionBefore != selectionVersion || menusBefore != menusVersion) return;
    if (const Ref<MenuRoot> menu = MenuRoot::Frontmost()) menu->onCancel.Invoke();
}

}  // namespace Morvaine::inline Engine
