/*
 * Swaps the scene that lies on top of the loader's own. Each change is a routine passed to Begin,
 * which claims the loading flag and starts Run around it. Run waits for the change and frees the
 * flag even when it throws. Replace empties the pools and unloads before Load brings in the next
 * scene.
 */
#include "core/shell/scene_loader.hpp"

#include "core/pool/object_pool.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scene.hpp"

namespace Morvaine {

REGISTER(SceneLoader);

void SceneLoader::LoadApplication(Callback onFinish) {
    const int activeIndex = Scenes::Active()->buildIndex;
    if (activeIndex == 0 && Scenes::Count() == 1) {
        currentScene = GameScene::Intro;
        Begin(Load(std::string(EnumName(currentScene)), std::move(onFinish)));
    } else {
        // Nothing is loaded here, so onFinish runs before LoadApplication returns and the flag
        // stays untouched.
        currentScene = static_cast<GameScene>(activeIndex);
        onFinish();
    }
}

void SceneLoader::LoadScene(GameScene gameScene, Callback onFinish) {
    Begin(Replace(std::string(EnumName(gameScene)), gameScene, std::move(onFinish)));
}

void SceneLoader::ReloadScene(Callback onFinish) {
    Begin(Replace(Scenes::Active()->name, currentScene, std::move(onFinish)));
}

void SceneLoader::Begin(Routine change) {
    if (loading) throw InvalidOperationError("There is already a scene loading process in progress");
    loading = true;
    StartRoutine(Run(std::move(change)));
}

Routine SceneLoader::Run(Routine change) {
    try {
        co_await change;
    } catch (...) {
        // A scene that fails to load must not bar every later one.
        Log::Uncaught(std::current_exception(), this);
    }
    loading = false;
}

Routine SceneLoader::Replace(std::string name, GameScene next, Callback onFinish) {
    ObjectPool::ReturnAllToPool();
    // After a failed load the active scene is this one's own, which is never unloaded.
    if (Scenes::Active().Get() != sceneObject->GetScene()) co_await Scenes::UnloadAsync(Scenes::Active()->name);
    // Set after the unload, so an unload that throws leaves the earlier value.
    currentScene = next;
    co_await Load(std::move(name), std::move(onFinish));
}

Routine SceneLoader::Load(std::string name, Callback onFinish) {
    co_await Scenes::LoadAsync(name);
    // Replace and ReloadScene take the active scene as the one to change, so the new scene must
    // become active.
    Scenes::SetActive(Scenes::Find(name));
    // The flag is still set at this point: a callback that calls LoadScene directly gets
    // InvalidOperationError.
    onFinish();
}

}  // namespace Morvaine
