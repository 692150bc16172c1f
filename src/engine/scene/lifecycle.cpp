/*
 * Runs component callbacks in order and owns the links between objects, from creation to burial.
 * Link changes the tree; Refresh then works out which objects run, creates their components, and
 * enables or disables them. Enabled components enter the pass lists, and each pass first starts
 * the new ones, then calls those that are live. Destruction says farewell while the tree is still
 * whole, then unlinks the object and puts it in the graveyard, where it stays until FreeDestroyed.
 */
#include "engine/scene/lifecycle.hpp"

#include <algorithm>
#include <bit>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"

namespace Morvaine::inline Engine {
namespace {

// One list for each pass, and the components still waiting for OnStarted. Entries can turn null
// when their component is destroyed, so each use checks.
std::vector<Ref<Component>> passes[3], unstarted;
/// The passes that someone may have left since their list was last thinned: a crowd's lists are walked once a step,
/// not twice.
unsigned leaving = 0;
// Goes up with every Link, so that comparing two readings shows whether the hierarchy may have
// changed.
std::uint32_t links = 0;
// Expired but not yet freed, because a callback of the very same object may still be on the stack.
std::vector<std::unique_ptr<Object>> graveyard;

// Takes a single pass bit: 1, 2 and 4 give lists 0, 1 and 2.
std::vector<Ref<Component>>& ListOf(unsigned pass) { return passes[std::countr_zero(pass)]; }

void Call(Component& component, void (Component::*callback)()) {
    Guarded(&component, [&] { (component.*callback)(); });
}

// The cast to void* gives the start of the most derived object, which can differ from the address
// of its Component part.
Place RegisteredPlace(Component& component) {
    return Detail::DynamicPlace(typeid(component), dynamic_cast<void*>(&component));
}

}  // namespace

void Lifecycle::RunFixedUpdates() { RunPass(Component::FixedPass, &Component::FixedUpdate); }
void Lifecycle::RunUpdates() { RunPass(Component::FramePass, &Component::Update); }
void Lifecycle::RunLateUpdates() { RunPass(Component::LatePass, &Component::LateUpdate); }

void Lifecycle::RunPass(Component::Pass pass, void (Component::*callback)()) {
    StartNewComponents();
    auto& list = ListOf(pass);
    // Components enabled by a callback land beyond count and wait for the next run. The entry is
    // read again after the call, as the callback may have destroyed its component.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->live && component->started) Call(*component, callback);
        // A class that does not override the callback reaches the base's, which clears the wanted
        // bit, so it is called once and then dropped.
        if (Component* after = list[i]; !after || !(after->wantedPasses & pass)) leaving |= pass;
    }
    if (!(leaving & pass)) return;
    leaving &= ~pass;
    std::erase_if(list, [pass](Component* component) {
        if (component && component->live && (component->wantedPasses & pass)) return false;
        // Without this, Refresh would take the component as still listed and never add it again.
        if (component) component->listedPasses &= ~pass;
        return true;
    });
}

void Lifecycle::StartNewComponents() {
    // The size is read each time round, so what an OnStarted enables is started in the same go. A
    // component may be listed twice after being switched off and on; the started flag lets only
    // the first entry through.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        if (component && component->live && !std::exchange(component->started, true))
            Call(*component, &Component::OnStarted);
    }
    unstarted.clear();
}

void Lifecycle::FreeDestroyed() {
    while (!graveyard.empty()) std::exchange(graveyard, {}).clear();  // a destructor may destroy more
}

// Liveness is checked just before each message, since an earlier one may have disabled or
// destroyed the component.
void Lifecycle::Broadcast(const std::function<void(Component&)>& message) {
    for (Component* component : Scenes::FindComponents<Component>()) {
        if (component && component->live) Guarded(component, [&] { message(*component); });
    }
}

// Without a parent the object belongs to no scene. It does not run until it has been linked to
// something running and refreshed.
SceneObject& Lifecycle::NewObject(std::string name, Transform* parent) {
    auto& object = *new SceneObject;
    object.name = std::move(name);
    Link(object, parent, nullptr);
    return object;
}

// The type must be a component class, as the cast down from Object is not checked.
Component& Lifecycle::NewComponent(SceneObject& object, const Type& type) {
    if (!type.create) throw InvalidOperationError("A " + type.name + " cannot be created");
    object.Attach(std::unique_ptr<Component>(static_cast<Component*>(type.toObject(type.create()))));
    return *object.components.back();
}

// Two walks: the first creates every object and component and pairs it with its original, the
// second copies fields. A field can refer to a part of the tree that comes later, so the pairs
// must be complete first.
SceneObject& Lifecycle::Copy(const SceneObject& original) {
    Remap remap;
    SceneObject& copy = CopyShape(original, nullptr, remap);
    CopyFields(copy, original, remap);
    return copy;
}

SceneObject& Lifecycle::CopyShape(const SceneObject& original, Transform* parent, Remap& remap) {
    SceneObject& copy = NewObject(original.name, parent);
    copy.active = original.active;
    copy.layer = original.layer;
    remap.Add(original, copy);
    for (Component* component : original.components) {
        // A new object already has its transform, so that one is paired instead of created.
        const bool isTransform = component == original.transform;
        remap.Add(*component, isTransform ? *copy.transform : NewComponent(copy, *RegisteredPlace(*component).type));
    }
    for (const Transform* child : original.transform->children) CopyShape(*child->sceneObject, copy.transform, remap);
    return copy;
}

// Pairs components and children by index, so both trees must still have the order that CopyShape
// gave them.
void Lifecycle::CopyFields(SceneObject& copy, const SceneObject& original, const Remap& remap) {
    for (size_t i = 0; i < copy.components.size(); ++i) {
        const Place to = RegisteredPlace(*copy.components[i]);
        DeepCopy(*to.type, to.address, dynamic_cast<void*>(original.components[i]), remap);
    }
    for (size_t i = 0; i < copy.transform->children.size(); ++i) {
        CopyFields(*copy.transform->children[i]->sceneObject, *original.transform->children[i]->sceneObject, remap);
    }
}

std::uint32_t Lifecycle::Links() { return links; }

// Moves an object to the end of its new parent's children or of the scene's roots. It does not
// update the running flags; that takes a Refresh afterwards.
void Lifecycle::Link(SceneObject& object, Transform* parent, Scene* scene) {
    ++links;
    Transform& transform = *object.transform;
    if (Transform* old = transform.parent) {
        if (const auto place = std::ranges::find(old->children, &transform); place != old->children.end()) {
            const auto from = static_cast<size_t>(place - old->children.begin());
            old->children.erase(place);
            // Later siblings have moved down by one, so the erased index is the first whose child
            // differs.
            old->ChildrenChanged(from);
        }
    }
    if (object.scene) std::erase(object.scene->roots, &transform);
    transform.parent = parent;
    // Only a root stores its scene; a child's is found through its ancestors.
    object.scene = parent ? nullptr : scene;
    if (parent) {
        parent->children.push_back(&transform);
        parent->ChildrenChanged(parent->children.size() - 1);
    }
    if (object.scene) object.scene->roots.push_back(&transform);
    transform.Invalidate();
}

// An object runs if it is active, not dying, and its parent runs or, for a root, it is in a scene.
// Parents are settled before children, because a child reads its parent's flag.
void Lifecycle::MarkRunning(SceneObject& object, std::vector<Ref<Component>>& changed) {
    const Transform* parent = object.transform->parent;
    const bool running =
        object.active && !object.dying && (parent ? parent->sceneObject->running : object.scene != nullptr);
    // Descendants depend on this object only through the flag, so if it has not changed there is
    // no need to go deeper.
    if (std::exchange(object.running, running) == running) return;
    // The first component is the transform, which is left out.
    changed.insert(changed.end(), object.components.begin() + 1, object.components.end());
    for (Transform* child : object.transform->children) MarkRunning(*child->sceneObject, changed);
}

void Lifecycle::Refresh(std::span<SceneObject* const> objects) {
    // Callbacks may refresh other trees, so each call keeps its own stretch at the end of one list.
    static std::vector<Ref<Component>> changed;
    // With 5 entries in the list, a nested call works from index 5 and cuts the list back to 5,
    // leaving the outer stretch as it was. Indices are needed because the nested call may move the
    // storage.
    const size_t first = changed.size();
    for (SceneObject* object : objects) MarkRunning(*object, changed);
    const size_t end = changed.size();
    for (size_t i = first; i < end; ++i) {
        if (Component* component = changed[i]) Create(*component);
    }
    for (size_t i = first; i < end; ++i) {
        if (Component* component = changed[i]) Refresh(*component);
    }
    changed.resize(first);
}

void Lifecycle::Refresh(SceneObject& object) {
    SceneObject* const objects[] = {&object};
    Refresh(objects);
}

void Lifecycle::Create(Component& component) {
    // The flag is set before the call, so a refresh from within OnCreated does not run it twice.
    if (!component.sceneObject->running || component.dying || std::exchange(component.created, true)) return;
    Call(component, &Component::OnCreated);
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    const bool running = component.sceneObject->running && !component.dying;
    // Depends on the object running, not on enabled, so disabling a component leaves its routines
    // going.
    if (!running) component.StopAllRoutines();
    const bool live = running && component.enabled;
    // Stored before the callback, so that a nested refresh compares with the new state.
    if (std::exchange(component.live, live) == live) return;
    if (!live) {
        // The component stays on its lists until each pass next runs, rather than being erased
        // under a loop that may be walking them.
        leaving = Component::FixedPass | Component::FramePass | Component::LatePass;
        return Call(component, &Component::OnDisabled);
    }

    if (!component.started) unstarted.emplace_back(&component);
    for (const auto pass : {Component::FixedPass, Component::FramePass, Component::LatePass}) {
        // Adds only what is wanted and not yet listed: wanted 7 and listed 2 leave passes 1 and 4.
        // This also keeps a component from being listed twice when it is enabled again before the
        // lists are thinned.
        if (component.wantedPasses & ~component.listedPasses & pass) ListOf(pass).emplace_back(&component);
    }
    component.listedPasses |= component.wantedPasses;
    Call(component, &Component::OnEnabled);
}

// Dying is set first, so Refresh stops the routines and disables the component if it was live, and
// cannot create it any more. OnDestroyed follows.
void Lifecycle::Farewell(Component& component) {
    if (std::exchange(component.dying, true)) return;
    Refresh(component);
    if (component.created) Call(component, &Component::OnDestroyed);
}

void Lifecycle::FarewellTree(SceneObject& object) {
    object.dying = true;
    // Walks a copy of the list, as a callback may destroy other components of this object.
    for (Component* component : object.GetComponents<Component>()) {
        if (component) Farewell(*component);
    }
    // A callback may rescue, destroy or add children, so look afresh each time.
    const auto& children = object.transform->children;
    const auto isWaiting = [](const Transform* child) { return !child->sceneObject->dying; };
    // Each visit marks its child as dying, so the search from the start moves on and ends when no
    // child is waiting.
    for (auto next = children.begin(); (next = std::ranges::find_if(children, isWaiting)) != children.end();) {
        FarewellTree(*(*next)->sceneObject);
    }
}

// Expires the whole subtree without running component callbacks. The transform is expired but not
// buried separately, as it goes with its object.
void Lifecycle::Bury(SceneObject& object) {
    if (!object.IsAlive()) return;
    for (Transform* child : object.transform->children) Bury(*child->sceneObject);
    for (Component* component : object.components) {
        component->Expire();
        if (component != object.transform) graveyard.emplace_back(component);
    }
    object.Expire();
    graveyard.emplace_back(&object);
}

void Lifecycle::Destroy(SceneObject& object) {
    if (std::exchange(object.dying, true)) return;
    // Disables the whole tree before the first OnDestroyed runs, as dying makes the object and all
    // below it stop running.
    Refresh(object);
    FarewellTree(object);
    Discard(object);
}

void Lifecycle::Destroy(Component& component) {
    if (&component == component.transform) throw InvalidOperationError("A transform goes only with its object");
    if (component.dying) return;
    Farewell(component);
    if (!component.IsAlive()) return;  // its callback has destroyed the whole object
    // Taken off the object only after the farewell, so that OnDestroyed can still find it there.
    std::erase(component.sceneObject->components, &component);
    ++component.sceneObject->componentsVersion;
    component.Expire();
    graveyard.emplace_back(&component);
}

void Lifecycle::Discard(SceneObject& object) {
    // Unlinked first, so that neither the parent nor the scene keeps a pointer to a buried object.
    Link(object, nullptr, nullptr);
    Bury(object);
}

}  // namespace Morvaine::inline Engine
