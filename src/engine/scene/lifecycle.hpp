#pragma once

#include "engine/scene/scene.hpp"

namespace Morvaine::inline Engine {

/// The engine's own side of the scene tree: it builds objects, runs their callbacks and frees them.
class Lifecycle {
public:
    // The passes of a frame. Each first starts what is new.
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void FreeDestroyed();
    /// Tells every live component of every scene.
    static void Broadcast(const std::function<void(Component&)>& message);

    /// An object in no scene, which runs nothing until it is entered into one.
    static SceneObject& NewObject(std::string name, Transform* parent);
    static Component& NewComponent(SceneObject& object, const Type& type);
    /// A copy of the tree, in no scene.
    static SceneObject& Copy(const SceneObject& original);
    /// Moves an object under a parent, or else to the top of a scene, without any callback.
    static void Link(SceneObject& object, Transform* parent, Scene* scene);
    /// Changes with every Link: what is found up a hierarchy holds until it changes.
    static std::uint32_t Links();

    /// Brings the trees' running state into line with their active flags, with the callbacks.
    static void Refresh(std::span<SceneObject* const> objects);
    static void Refresh(SceneObject& object);
    static void Refresh(Component& component);

    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);
    /// Frees a tree that has never run.
    static void Discard(SceneObject& object);

    /// Where a parentless new object lands.
    static Scene* Landing();

private:
    static void RunPass(Component::Pass pass, void (Component::*callback)());
    static void StartNewComponents();
    static void MarkRunning(SceneObject& object, std::vector<Ref<Component>>& changed);
    static void Create(Component& component);
    static void Farewell(Component& component);
    static void FarewellTree(SceneObject& object);
    static void Bury(SceneObject& object);
    static SceneObject& CopyShape(const SceneObject& original, Transform* parent, Remap& remap);
    static void CopyFields(SceneObject& copy, const SceneObject& original, const Remap& remap);
};

}  // namespace Morvaine::inline Engine
