#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine {

/// A value's name is its scene's name, and its number the build index.
enum class GameScene { ApplicationManager, Intro, MainMenu, Cutscene, Gameplay };

/// Keeps one scene loaded on top of the first.
class SceneLoader : public Component {
public:
    using Callback = std::function<void()>;

    /// The scene being loaded, or loaded last.
    GameScene CurrentScene() const { return currentScene; }
    bool IsLoading() const { return loading; }

    /// Loads the Intro, unless a later scene is open already.
    void LoadApplication(Callback onFinish);
    // These return every pooled object first. During another load they throw InvalidOperationError.
    void LoadScene(GameScene gameScene, Callback onFinish);
    void ReloadScene(Callback onFinish);

private:
    void Begin(Routine change);
    Routine Run(Routine change);
    Routine Replace(std::string name, GameScene next, Callback onFinish);
    Routine Load(std::string name, Callback onFinish);

    GameScene currentScene = GameScene::ApplicationManager;
    bool loading = false;
};

}  // namespace Morvaine
