#pragma once

#include "engine/scene/scene_object.hpp"

namespace Morvaine::inline Engine {

/// A loaded scene: the children of the template "scenes/" + name, as roots.
class Scene : public Object {
public:
    std::string name;
    /// Its place in the record "engine/scenes"; -1 for a scene that is not listed.
    int buildIndex = -1;
    std::vector<Transform*> roots;

    std::string Describe() const override { return name; }
};

/// The open scenes. A parentless new object lands in the active scene, except while another scene is being loaded:
/// what that scene's components make as they are created and enabled is its own.
namespace Scenes {

/// Adds the scene at once. The first one becomes the active scene.
Ref<Scene> Load(const std::string& name);
/// Adds the scene in the next frame; poll IsDone or await it. Either way the caller goes on before anything in the
/// scene has started.
Async<> LoadAsync(std::string name);
Ref<Scene> CreateEmpty(const std::string& name);
/// If it was the active scene, the first one becomes that.
void Unload(Scene* scene);
/// Unloads it in the next frame.
Async<> UnloadAsync(std::string name);
void UnloadAll();

Ref<Scene> Active();
void SetActive(Scene* scene);
Ref<Scene> Find(std::string_view name);
/// In the order of loading.
std::vector<Ref<Scene>> All();
int Count();
/// The name of the scene of this build index.
std::string NameOf(int buildIndex);

/// Makes an object a root of the given scene; in the first scene it survives every change of scene.
void Move(SceneObject& object, Scene& scene);

/// The first object of this name in any scene; "Panel/Title" is a Title somewhere under a Panel.
Ref<SceneObject> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<Scene>& scene : All()) {
        for (Transform* root : scene->roots) {
            if (inactive == Inactive::Skip && !root->sceneObject->IsActiveSelf()) continue;
            for (const Ref<T>& component : root->GetComponentsInChildren<T>(inactive)) found.push_back(component);
        }
    }
    return found;
}
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    const auto found = FindComponents<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Scenes

}  // namespace Morvaine::inline Engine
