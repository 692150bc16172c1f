/*
 * Creates, copies and destroys scene objects and passes messages to their components, leaving
 * running state to Lifecycle. A new or copied object is first built, then linked and posed, and
 * refreshed last, so that its callbacks already find it in place. Messages may add or destroy
 * components, or the object itself, while the list is being walked, and the loops here allow for
 * that.
 */
#include "engine/scene/scene_object.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/lifecycle.hpp"

namespace Morvaine::inline Engine {
namespace {

// The raw pointer may be held across the wait only because both callers also give the target to
// StartDetached as the owner.
template <class T>
Routine DestroyLater(T* target, float delay) {
    co_await Seconds(delay);
    Destroy(target);  // the routine ends with its target
}

template <class T>
const T& Original(const T* original) {
    if (!original || !original->IsAlive()) throw NullReferenceError("There is nothing to instantiate");
    return *original;
}

// Leaves the copy without callbacks; the caller must refresh it. It is linked before it is posed,
// since a world position becomes a local one through the parent: under an unturned, unscaled
// parent at x = 10, a position of x = 12 is stored as 2.
SceneObject& PlaceCopy(const SceneObject& original, const Placement& placement) {
    SceneObject& copy = Lifecycle::Copy(original);
    copy.name += "(Clone)";
    Lifecycle::Link(copy, placement.parent, Lifecycle::Landing());
    if (placement.position) copy.transform->SetPosition(*placement.position);
    if (placement.rotation) copy.transform->SetRotation(*placement.rotation);
    return copy;
}

}  // namespace

REGISTER(SceneObject, &SceneObject::SetActive);

// The transform is a member of the object and takes slot 0, which is why loops over the other
// components start at 1.
SceneObject::SceneObject() : components{&ownTransform} {
    sceneObject = ownTransform.sceneObject = this;
    transform = ownTransform.transform = &ownTransform;
}

Ref<SceneObject> SceneObject::Create(std::string name, Transform* parent) {
    SceneObject& object = Lifecycle::NewObject(std::move(name), nullptr);
    Lifecycle::Link(object, parent, Lifecycle::Landing());
    Lifecycle::Refresh(object);
    return &object;
}

std::string SceneObject::Path() const {
    const Transform* parent = transform->Parent();
    return parent ? parent->sceneObject->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    active = value;
    Lifecycle::Refresh(*this);
}

void SceneObject::SetLayer(Layer value) {
    // OnFieldWritten knows a field by its address, so setting the layer here and writing the field
    // from outside end in the same message.
    if (std::exchange(layer, value).index != value.index) OnFieldWritten(&layer);
}

Scene* SceneObject::GetScene() const { return transform->Root().sceneObject->scene; }

// The index moves on only if the same component is still in its slot. With A in slot 1 and B in
// slot 2, an A that destroys itself leaves B in slot 1, which is heard next. A component added
// meanwhile goes to the end and is heard too.
void SceneObject::Send(const std::function<void(Component&)>& message) {
    for (size_t i = 1; i < components.size() && IsAlive();) {
        Component* component = components[i];
        Guarded(component, [&] { message(*component); });
        if (i < components.size() && components[i] == component) ++i;  // else a component has just gone
    }
}

void SceneObject::SendContact(Component::ContactCall call, const std::function<void(Component&)>& message) {
    if (!(contactListeners & call)) return;
    uint8_t listeners = 0;
    for (size_t i = 1; i < components.size() && IsAlive();) {
        Component* component = components[i];
        if (!(component->deafTo & call)) Guarded(component, [&] { message(*component); });
        if (i < components.size() && components[i] == component) {
            // Read after the message, so a component that turned deaf during it counts as deaf. If
            // all are deaf to bit 2, the mask goes from 0xff to 0xfd and the next such call
            // returns at once.
            listeners |= ~component->deafTo;
            ++i;
        }
    }
    // Only a full round shows that nobody listens; one cut short by a change of components decides nothing.
    if (IsAlive()) contactListeners = (contactListeners & ~call) | (listeners & call);
}

void SceneObject::OnFieldWritten(const void* field) {
    if (field == &active) Lifecycle::Refresh(*this);
    if (field != &layer) return;
    Send([](Component& component) {
        if (component.IsActiveAndEnabled()) component.OnLayerChanged();
    });
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) throw NullReferenceError(name + " has been destroyed");
    component->sceneObject = this;
    component->transform = transform;
    components.push_back(component.release());
    ++componentsVersion;
    // The newcomer may listen for anything, so every call is worth a round again.
    contactListeners = 0xff;
}

void SceneObject::Wake(Component& component) { Lifecycle::Refresh(component); }

Ref<SceneObject> Instantiate(const SceneObject* original, const Placement& placement) {
    SceneObject& copy = PlaceCopy(Original(original), placement);
    Lifecycle::Refresh(copy);
    return &copy;
}

Ref<SceneObject> Instantiate(const Template* original, const Placement& placement) {
    return Instantiate(Original(original).root.Get(), placement);
}

Ref<Component> InstantiateComponent(const Component* original, const Placement& placement) {
    const auto& siblings = Original(original).sceneObject->Components();
    SceneObject& copy = PlaceCopy(*original->sceneObject, placement);
    // The copy has its components in the original's order, so the same index finds the
    // counterpart. It is taken before Refresh, whose callbacks may change the list.
    const Ref<Component> component = copy.Components()[std::ranges::find(siblings, original) - siblings.begin()];
    Lifecycle::Refresh(copy);
    return component;
}

void Destroy(SceneObject* object) {
    if (object && object->IsAlive()) Lifecycle::Destroy(*object);
}

void Destroy(Component* component) {
    if (component && component->IsAlive()) Lifecycle::Destroy(*component);
}

void Destroy(SceneObject* object, float delay) {
    if (object) StartDetached(DestroyLater(object, delay), object);
}

void Destroy(Component* component, float delay) {
    if (component) StartDetached(DestroyLater(component, delay), component);
}

}  // namespace Morvaine::inline Engine
