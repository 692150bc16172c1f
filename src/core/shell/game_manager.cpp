/*
 * Launches the application and drives each change of scene. A request stores the target and plays
 * the fade-out; the end of that animation calls OnFadeOutEnd, which starts the load, and the
 * load's callback plays the fade-in. Focus and platform pause are kept in file statics, so they
 * can be asked for without an instance.
 */
#include "core/shell/game_manager.hpp"

#include "core/shell/platform_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/engine.hpp"
#include "engine/host/screen.hpp"

namespace Morvaine {

REGISTER(GameManager, &GameManager::OnFadeOutEnd, &GameManager::OnFadeInEnd);
REGISTER(SceneChanger, &SceneChanger::OnChanceScene, &SceneChanger::OnReloadScene);

namespace {

constexpr const char* FadeIn = "FadeIn";
constexpr const char* FadeOut = "FadeOut";

bool applicationFocus = true, platformPaused = false;
std::shared_ptr<PlatformController> platformController;
RESET_ON_SHUTDOWN(applicationFocus, platformPaused, platformController);
AT_STARTUP(Statics::OnShutdown([] { GameManager::OnChanceFocus.Clear(); }));

}  // namespace

void GameManager::OnCreated() {
    if (gameValues) gameValues->Initialize();
    Screen::SetKeepAwake(true);
    platformController = std::make_shared<MobilePlatformController>();
    FitResolution();
    platformController->OnForcePause.Subscribe(this, &GameManager::OnGameOverlayActivated);
    // Registers Instance before the load starts, since RequestLoadScene goes through it.
    Singleton::OnCreated();
    sceneLoader->LoadApplication([this] { OnLoadFinish(); });
}

void GameManager::FitResolution() const {
    const Vector2Int screen = Screen::Size();
    // Keeps a screen without height out of the division below.
    if (screen.y <= 0) return;
    const int height = std::min(targetHeight, screen.y);
    // Multiplying first keeps the ratio in whole numbers: a 2560 by 1440 screen with a target of
    // 1080 gives 1080 * 2560 / 1440 = 1920. Dividing first would turn the ratio into 1.
    const int width = height * screen.x / screen.y;
    Log::Info("{0}:{1}", width, height);
    Log::Info("{0}:{1}", screen.x, screen.y);
    Screen::SetResolution(width, height, true);
}

bool GameManager::FocusOnGame() { return applicationFocus && !platformPaused; }

void GameManager::OnFocus(bool focused) {
    applicationFocus = focused;
    // Sends the combined state, not the argument: regaining focus during a platform pause still
    // reports false.
    OnChanceFocus(FocusOnGame());
}

void GameManager::OnGameOverlayActivated(bool forcePause) {
    platformPaused = forcePause;
    OnChanceFocus(FocusOnGame());
}

PlatformController& GameManager::Platform() {
    if (!platformController) throw NullReferenceError("There is no platform controller before the launch");
    return *platformController;
}

bool GameManager::DisplayVideo() { return Platform().DisplayVideo(); }

void GameManager::NewAchievement(const std::string& achievement) {
    // Before the launch the achievement is dropped, where Platform() would throw.
    if (platformController) platformController->NewAchievement(achievement);
}

void GameManager::RequestLoadScene(std::optional<GameScene> scene) {
    // Stored until the fade-out ends, so a further request before then replaces the target. An
    // empty value is kept too and means a reload.
    Instance->nextScene = scene;
    Instance->transitionAnimator->Play(FadeOut);
    EventSystem::SetSelected(nullptr);
}

void GameManager::OnFadeOutEnd() {
    onFadeOutEnd->Invoke();
    // Both kinds of load end in the same callback, which fades the picture back in.
    const auto onFinish = [this] { OnLoadFinish(); };
    if (nextScene) {
        sceneLoader->LoadScene(*nextScene, onFinish);
    } else {
        sceneLoader->ReloadScene(onFinish);
    }
    // Cleared only after the branch above has read it.
    nextScene.reset();
    // Undoes whatever time scale was in force before the change, such as a pause at zero.
    Time::SetScale(1);
}

void GameManager::OnLoadFinish() { transitionAnimator->Play(FadeIn); }

void GameManager::OnFadeInEnd() { onFadeInEnd->Invoke(); }

}  // namespace Morvaine
