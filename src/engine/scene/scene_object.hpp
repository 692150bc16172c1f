#pragma once

#include "engine/content/asset.hpp"
#include "engine/scene/transform.hpp"

namespace Morvaine::inline Engine {

/// A named node of a scene or of a template, with its components.
class SceneObject final : public Object, public ComponentSearch {
    // What the steps of a crowd check on every object lies beside its identity, in its first line of the cache.
    bool active = true, running = false, dying = false;
    /// The contact calls that one of its components may listen for.
    uint8_t contactListeners = 0xff;
    Layer layer;
    std::uint32_t componentsVersion = 0;

public:
    /// An empty, active object under `parent`, or at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, Transform* parent = nullptr);

    std::string name;
    /// "Root/Child/Name".
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    /// Its own flag.
    bool IsActiveSelf() const { return active; }
    /// True when it and all its ancestors are active, in a scene.
    bool IsActiveInHierarchy() const { return running; }
    /// Runs the callbacks inside the call.
    void SetActive(bool value);

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);

    /// Null for an object of a template.
    Scene* GetScene() const;
    /// In order, the transform first.
    const std::vector<Component*>& Components() const { return components; }
    /// Changes whenever a component is added or destroyed, so that what a search found can be kept till then.
    std::uint32_t ComponentsVersion() const { return componentsVersion; }

    /// On an active object the component is created and enabled inside the call, after `prepare` has set its fields.
    template <class T, class Prepare>
    Ref<T> AddComponent(Prepare prepare) {
        TypeOf<T>();
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        prepare(*added);
        Wake(*added);
        return added;
    }
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    /// Calls back each living component in turn; an exception is logged and the rest still hear.
    void Send(const std::function<void(Component&)>& message);
    /// Sends one of the contact calls, passing over the components that do not listen for it: every body of a
    /// crowd touches the ground in every step, and mostly nobody listens.
    void SendContact(Component::ContactCall call, const std::function<void(Component&)>& message);

    void OnFieldWritten(const void* field) override;

    FIELDS(SceneObject, void, name, active, layer)

private:
    friend class Lifecycle;
    SceneObject();
    void Attach(std::unique_ptr<Component> component);
    void Wake(Component& component);

    Scene* scene = nullptr;  // of a root
    Transform ownTransform;
    std::vector<Component*> components;  // owned, but for the transform
};

/// A tree of objects that is never run: it can be read and copied.
class Template : public Asset {
public:
    ~Template() override;

    Ref<SceneObject> root;

    /// Builds the tree that `reader` describes.
    void Read(const Reader& reader);

    FIELDS(Template, Asset)
};

struct Placement {
    /// None puts the copy at the top of the active scene.
    Transform* parent = nullptr;
    /// In the world. Without them the copy has the original's local pose.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
};

/// Copies a tree, a template's or a live one, under the name + "(Clone)". References inside the tree point into the
/// copy. It is created and enabled inside the call, and starts with the next pass.
Ref<SceneObject> Instantiate(const SceneObject* original, const Placement& placement = {});
Ref<SceneObject> Instantiate(const Template* original, const Placement& placement = {});
Ref<Component> InstantiateComponent(const Component* original, const Placement& placement);
/// Copies the component's object, and returns the copy of the component.
template <class T>
    requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const T* original, const Placement& placement = {}) {
    return InstantiateComponent(original, placement).template As<T>();
}
template <class T>
auto Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    return Instantiate(original.Get(), placement);
}

/// Disables and destroys at once, with all below it; the memory lasts to the end of the frame. Null is harmless.
void Destroy(SceneObject* object);
void Destroy(Component* component);
/// After so many scaled seconds, active or not.
void Destroy(SceneObject* object, float delay);
void Destroy(Component* component, float delay);

}  // namespace Morvaine::inline Engine
