/*
 * Keeps the open scenes in one owning list, in the order they were opened; the active scene and
 * the one being loaded are mere references, which turn null when their scene is freed. Opening a
 * scene copies its template, links the copied roots into a new entry and only then lets Lifecycle
 * run them. Unloading disables, destroys and at last erases. Callbacks run inside these calls and
 * may themselves change the scenes, so what is used after them is checked or read again.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/scene/lifecycle.hpp"

namespace Morvaine::inline Engine {
namespace {

struct SceneList : Record {
    std::vector<std::string> names;

    FIELDS(SceneList, Record, names)
};
REGISTER(SceneList);

std::vector<std::unique_ptr<Scene>> scenes;
Ref<Scene> active, loading;

const std::vector<std::string>& ListedNames() { return Catalogue::Load<SceneList>("engine/scenes")->names; }

// Goes depth first and passes over an inactive object with all below it. A matching name uses up
// its part of the path, while any other hands the whole path down: for "Panel/Title", everything
// below a Panel is searched for "Title".
SceneObject* FindUnder(const std::vector<Transform*>& level, std::string_view path, Inactive inactive) {
    const size_t slash = path.find('/');
    for (const Transform* transform : level) {
        if (inactive == Inactive::Skip && !transform->sceneObject->IsActiveSelf()) continue;
        const bool matches = transform->Name() == path.substr(0, slash);
        if (matches && slash == path.npos) return transform->sceneObject;
        if (SceneObject* found = FindUnder(transform->Children(), matches ? path.substr(slash + 1) : path, inactive))
            return found;
    }
    return nullptr;
}

}  // namespace

Scene* Lifecycle::Landing() {
    if (!loading && !active) throw InvalidOperationError("No scene is open");
    return loading ? loading : active;
}

Ref<Scene> Scenes::CreateEmpty(const std::string& name) {
    const auto& names = ListedNames();
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>());
    scene.name = name;
    if (const auto found = std::ranges::find(names, name); found != names.end())
        scene.buildIndex = static_cast<int>(found - names.begin());
    if (!active) active = &scene;
    return &scene;
}

Ref<Scene> Scenes::Load(const std::string& name) {
    const Template& source = *Catalogue::Load<Template>("scenes/" + name);
    const Ref<Scene> scene = CreateEmpty(name);
    SceneObject& holder = Lifecycle::Copy(*source.root);
    std::vector<SceneObject*> roots;
    // Link takes objects out of the holder's own list of children, so the roots are copied out
    // before the first one moves.
    for (const Transform* child : holder.transform->Children()) roots.push_back(child->sceneObject);
    for (SceneObject* root : roots) Lifecycle::Link(*root, nullptr, scene);
    Lifecycle::Discard(holder);

    // A callback may load a further scene; putting the outer one back lets its remaining
    // components still make objects in their own scene.
    const Ref<Scene> outer = std::exchange(loading, scene);
    Lifecycle::Refresh(roots);
    loading = outer;
    return scene;
}

Async<> Scenes::LoadAsync(std::string name) {
    co_await NextFrame();
    Load(name);
}

void Scenes::Unload(Scene* scene) {
    // A callback may unload this same scene, which the raw pointer would not show.
    const Ref<Scene> leaving = scene;
    if (!leaving) return;
    // Everything is disabled before anything is destroyed, so that OnDisabled can still reach its neighbours.
    for (Transform* root : std::vector<Ref<Transform>>(scene->roots.begin(), scene->roots.end())) {
        if (root) root->sceneObject->SetActive(false);
    }
    while (leaving && !scene->roots.empty()) {
        SceneObject& root = *scene->roots.front()->sceneObject;
        Lifecycle::Destroy(root);
        Lifecycle::Link(root, nullptr, nullptr);  // it may be the one whose callback is unloading the scene
    }
    std::erase_if(scenes, [scene](const auto& open) { return open.get() == scene; });
    if (!active && !scenes.empty()) active = scenes.front().get();
}

Async<> Scenes::UnloadAsync(std::string name) {
    co_await NextFrame();
    // Looked up only after the wait: the scene may have gone by then, and Unload ignores null.
    Unload(Find(name));
}

void Scenes::UnloadAll() {
    while (!scenes.empty()) Unload(scenes.back().get());
}

Ref<Scene> Scenes::Active() { return active; }

void Scenes::SetActive(Scene* scene) {
    if (!scene) throw NullReferenceError("The scene to activate is not open");
    active = scene;
}

Ref<Scene> Scenes::Find(std::string_view name) {
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    return found == scenes.end() ? nullptr : found->get();
}

std::vector<Ref<Scene>> Scenes::All() {
    std::vector<Ref<Scene>> all;
    for (const auto& scene : scenes) all.emplace_back(scene.get());
    return all;
}

int Scenes::Count() { return static_cast<int>(scenes.size()); }

// An index of -1, that of an unlisted scene, becomes a huge size_t and makes at() throw
// std::out_of_range.
std::string Scenes::NameOf(int buildIndex) { return ListedNames().at(static_cast<size_t>(buildIndex)); }

void Scenes::Move(SceneObject& object, Scene& scene) {
    // SetParent runs callbacks that may destroy the object, and only a live one goes on to the
    // other scene.
    const Ref<SceneObject> moved = &object;
    object.transform->SetParent(nullptr);
    if (moved) Lifecycle::Link(object, nullptr, &scene);
}

Ref<SceneObject> Scenes::FindObject(std::string_view path, Inactive inactive) {
    for (const auto& scene : scenes) {
        if (SceneObject* found = FindUnder(scene->roots, path, inactive)) return found;
    }
    return nullptr;
}

}  // namespace Morvaine::inline Engine
