#pragma once

#include <memory>

#include "core/shared/game_event.hpp"
#include "engine/canvas/image.hpp"
#include "engine/content/wired_event.hpp"
#include "engine/scene/component.hpp"
#include "input/input_handlers.hpp"

namespace Morvaine::inline Engine {
class Animator;
class Director;
}  // namespace Morvaine::inline Engine

namespace Morvaine::UI {

/// How the cutscene's bars come and go: not at all, with their animation, or at once.
enum class FadeType { None, Soft, Hard };

struct CutsceneRequest {
    Ref<Director> director;
    FadeType fadeIn = FadeType::Soft, fadeOut = FadeType::Soft;

    /// Seconds.
    float CutsceneDuration() const;
};

/// Plays a cutscene over the running scene: the player cannot move and is not heard, bars frame the picture, and
/// holding the skip button long enough jumps to the end.
class CutsceneManager : public Component {
public:
    Ref<Image> skipIcon;
    /// "FadeIn", "FadeOut", "Hide".
    Ref<Animator> skipAnimator;
    /// "FadeIn", "Show", "FadeOut", "Hide".
    Ref<Animator> overlayAnimator;
    Ref<GameEvent> onCutsceneStart, onCutsceneEnd, onCutsceneSkip;

    /// Returns at once. Callers that wait for the end listen to the director's stop before calling this.
    void PlayCutscene(CutsceneRequest request);
    void OnSkip(bool pressed);
    void SkipCutscene();
    void OnCutsceneStop(Director& director);
    bool IsPlaying() const { return playing; }
    float PressedTime() const { return pressedTime; }

    void OnCreated() override;
    void OnEnabled() override { uiInputs->SetActive(true); }
    void OnDisabled() override;
    void OnDestroyed() override { uiInputs->Dispose(); }
    void FixedUpdate() override;

    FIELDS(CutsceneManager, Component, skipIcon, skipAnimator, overlayAnimator, onCutsceneStart, onCutsceneEnd,
           onCutsceneSkip)

private:
    void ResetValues();
    Routine UpdateUI();

    std::unique_ptr<UIInputs> uiInputs;
    CutsceneRequest currentCutscene;
    RoutineHandle overlayRoutine;
    bool skipPressed = false, playing = false;
    float pressedTime = 0;
};

/// Hides the children of its object while a cutscene plays and brings back those it hid once it ends: the HUD and a
/// room's teaching signs have no place under the bars.
class HiddenInCutscene : public Component {
public:
    Ref<GameEvent> onCutsceneStart, onCutsceneEnd;
    /// Also while a dialogue box is open, which the HUD's lower corner would cut through.
    bool inDialogue = false;

    FIELDS(HiddenInCutscene, Component, onCutsceneStart, onCutsceneEnd, inDialogue)

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Hide();
    void Show();

    std::vector<Ref<SceneObject>> hidden;
};

}  // namespace Morvaine::UI
