/*
 * Searches the object tree for components, and ties a component's enabled flag and routines to its
 * object's state. Both ways of changing the flag, SetEnabled and a field write, end in
 * Lifecycle::Refresh, which runs the callbacks.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/lifecycle.hpp"

namespace Morvaine::inline Engine {

REGISTER(Component, &Component::SetEnabled);

// Tries the object's own components before going up or down. An accept that keeps returning false
// makes it visit everything in scope, which is how All collects its matches.
Component* ComponentSearch::Search(Scope scope, Inactive inactive, bool (*accept)(Component&, void*),
                                   void* context) const {
    for (Component* component : sceneObject->Components()) {
        if (component->IsAlive() && accept(*component, context)) return component;
    }
    if (scope == Scope::Parents && transform->Parent())
        return transform->Parent()->Search(scope, inactive, accept, context);
    if (scope != Scope::Children) return nullptr;
    for (const Transform* child : transform->Children()) {
        if (inactive == Inactive::Skip && !child->sceneObject->IsActiveSelf()) continue;
        if (Component* found = child->Search(scope, inactive, accept, context)) return found;
    }
    return nullptr;
}

const std::string& Component::Name() const { return sceneObject->name; }

std::string Component::Describe() const { return sceneObject->Path() + " (" + Object::Describe() + ")"; }

void Component::SetEnabled(bool value) {
    enabled = value;
    Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying || !sceneObject->IsActiveInHierarchy()) return {};
    // Finished routines are cleared out only here, so the list does not grow with each start.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const auto fiber = std::move(routine).IntoFiber(Id());
    routines.emplace_back(fiber);
    // Listed before it first runs, so that StopAllRoutines called from its first step finds it.
    fiber->Resume(fiber->root);
    return RoutineHandle(fiber);
}

void Component::StopAllRoutines() {
    while (!routines.empty()) {
        // Taken off the list before it is stopped, so that code run by the stop can change the
        // list.
        RoutineHandle last = std::move(routines.back());
        routines.pop_back();
        last.Stop();
    }
}

void Component::OnFieldWritten(const void* field) {
    if (field == &enabled) Lifecycle::Refresh(*this);
}

}  // namespace Morvaine::inline Engine
