#pragma once

#include "engine/scene/scene_object.hpp"

namespace Morvaine {

/// Hands out copies of templates and takes them back for reuse, first in, first out. The component only gives the
/// waiting instances a home, in the first scene; any code spawns and returns through the static calls.
class ObjectPool : public Component {
public:
    /// Places and parents an instance, then activates it. Without a parent it goes under SpawnContainer.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static Ref<T> SpawnPooledObject(const T* original, Vector2 position = {}, Quaternion rotation = {},
                                    Transform* parent = nullptr) {
        const Ref<Component> spawned = Spawn(original, position, rotation, parent);
        const Ref<T> same = spawned.As<T>();
        return same || !spawned ? same : spawned->GetComponent<T>();
    }
    template <class T>
        requires std::is_base_of_v<Component, T>
    static Ref<T> SpawnPooledObject(const Ref<T>& original, Vector2 position = {}, Quaternion rotation = {},
                                    Transform* parent = nullptr) {
        return SpawnPooledObject(original.Get(), position, rotation, parent);
    }
    /// Spawns the T of a template's object.
    template <class T = Transform>
    static Ref<T> SpawnPooledObject(const SceneObject* original, Vector2 position = {}, Quaternion rotation = {},
                                    Transform* parent = nullptr) {
        return SpawnPooledObject(original ? original->GetComponent<T>() : nullptr, position, rotation, parent);
    }
    template <class T = Transform>
    static Ref<T> SpawnPooledObject(const Template* original, Vector2 position = {}, Quaternion rotation = {},
                                    Transform* parent = nullptr) {
        return SpawnPooledObject<T>(original ? original->root.Get() : nullptr, position, rotation, parent);
    }

    /// Takes any component of the instance's object. An object that no pool made gets a pool of its own.
    static void ReturnToPool(Component* instance);
    static void ReturnAllToPool();

    /// The default parent of what is spawned.
    static Ref<Transform> SpawnContainer();

    struct Counts {
        int active = 0, available = 0;
    };
    /// Of the pool that this template or instance belongs to.
    static Counts CountInstances(const Component& member);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static Ref<Component> Spawn(const Component* original, Vector2 position, Quaternion rotation, Transform* parent);
};

/// The default parent of spawned objects. When it goes, they return to their pools instead of going with it.
class ObjectPoolContainer : public Component {
public:
    /// The last one created; one is made when there is none.
    static Ref<ObjectPoolContainer> Instance();
    static Ref<Transform> SpawnContainer() { return Instance()->transform; }

    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace Morvaine
