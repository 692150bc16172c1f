#pragma once

#include "core/shared/game_event.hpp"
#include "core/shared/singleton.hpp"
#include "core/shell/scene_loader.hpp"
#include "core/shell/settings_registry.hpp"

namespace Morvaine {

inline namespace Engine {
class Animator;
}
class PlatformController;

/// The root of the application, in the first scene: it launches the game and changes scenes behind a fade.
class GameManager : public Singleton<GameManager> {
public:
    /// The picture is never taller than this, in pixels.
    int targetHeight = 1080;
    /// Its states "FadeOut" and "FadeIn" end by calling OnFadeOutEnd and OnFadeInEnd.
    Ref<Animator> transitionAnimator;
    Ref<SceneLoader> sceneLoader;
    Ref<SettingsRegistry> gameValues;
    Ref<GameEvent> onFadeOutEnd, onFadeInEnd;

    /// Raised with FocusOnGame at every word from the system or the platform, changed or not.
    static inline Event<bool> OnChanceFocus;
    static bool FocusOnGame();

    /// The controller of the running build; throws before the launch.
    static PlatformController& Platform();
    static bool DisplayVideo();
    static void NewAchievement(const std::string& achievement);

    /// Fades out, replaces the active scene and fades in. Without a scene it reloads the active one.
    static void RequestLoadScene(std::optional<GameScene> scene);

    void OnFadeOutEnd();
    void OnFadeInEnd();
    void OnCreated() override;
    void OnFocus(bool focused) override;

    FIELDS(GameManager, Component, targetHeight, transitionAnimator, sceneLoader, gameValues, onFadeOutEnd, onFadeInEnd)

private:
    void FitResolution() const;
    void OnLoadFinish();
    void OnGameOverlayActivated(bool forcePause);

    std::optional<GameScene> nextScene;
};

/// Lets a button or an animation change the scene.
class SceneChanger : public Component {
public:
    GameScene scene = GameScene::MainMenu;

    void OnChanceScene() { GameManager::RequestLoadScene(scene); }
    void OnReloadScene() { GameManager::RequestLoadScene(std::nullopt); }

    FIELDS(SceneChanger, Component, scene)
};

}  // namespace Morvaine
