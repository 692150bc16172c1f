#include "ui/cutscene/cutscene_manager.hpp"

#include <algorithm>

#include "core/audio/audio_manager.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/time.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/sequencer/sequencer.hpp"
#include "ui/gameplay/dialogue/dialogue_manager.hpp"
#include "ui/ui_manager.hpp"

namespace Morvaine::UI {
namespace {

constexpr std::string_view FadeIn = "FadeIn", FadeOut = "FadeOut", Hide = "Hide", Show = "Show";
/// The part of the sequence that a skip still plays, so that it ends as its author wrote it.
constexpr double SkipTail = 0.1;

float ClipLength(Animator& animator, std::string_view state) {
    if (!animator.HasState(state)) return 0;
    // The length is known once the state plays; sample it without showing it.
    const auto before = std::string(animator.CurrentState().name);
    animator.Play(state, 0);
    const float length = animator.CurrentState().length;
    if (!before.empty()) animator.Play(before);
    return length;
}

}  // namespace

REGISTER(CutsceneManager, &CutsceneManager::SkipCutscene);
REGISTER(HiddenInCutscene);

float CutsceneRequest::CutsceneDuration() const { return director ? static_cast<float>(director->Duration()) : 0; }

void CutsceneManager::OnCreated() {
    uiInputs = std::make_unique<UIInputs>(false);
    uiInputs->OnSkipCutscene.Subscribe(this, &CutsceneManager::OnSkip);
}

void CutsceneManager::OnDisabled() {
    uiInputs->SetActive(false);
    skipPressed = false;
}

void CutsceneManager::ResetValues() {
    skipPressed = false;
    pressedTime = 0;
    if (skipIcon) skipIcon->fillAmount = 0;
}

void CutsceneManager::PlayCutscene(CutsceneRequest request) {
    ResetValues();
    sceneObject->SetActive(true);
    PlayerReference::SetActivePlayerInput(false, this);
    AudioManager::SetGlobalParameter(GlobalAudioParameter::MutePlayer, 1, true);
    if (onCutsceneStart) onCutsceneStart->Invoke();
    currentCutscene = std::move(request);
    playing = true;
    currentCutscene.director->stopped.Subscribe(this, &CutsceneManager::OnCutsceneStop);
    currentCutscene.director->Play();
    overlayRoutine = StartRoutine(UpdateUI());
}

Routine CutsceneManager::UpdateUI() {
    const FadeType fadeIn = currentCutscene.fadeIn, fadeOut = currentCutscene.fadeOut;
    if (fadeIn == FadeType::Soft) overlayAnimator->Play(FadeIn, 0);
    if (fadeIn == FadeType::Hard) overlayAnimator->Play(Show, 0);
    const float duration = currentCutscene.CutsceneDuration();
    if (fadeOut == FadeType::Soft) {
        const float fadeLength = ClipLength(*overlayAnimator, FadeOut);
        if (fadeIn == FadeType::Soft) overlayAnimator->Play(FadeIn, 0);
        co_await Seconds(std::max(duration - fadeLength, 0.0f));
        overlayAnimator->Play(FadeOut, 0);
    } else if (fadeOut == FadeType::Hard) {
        co_await Seconds(duration);
        overlayAnimator->Play(Hide, 0);
    }
}

void CutsceneManager::OnSkip(bool pressed) {
    if (!playing) return;
    skipPressed = pressed;
    if (pressed) {
        if (skipAnimator) skipAnimator->Play(FadeIn, 0);
        return;
    }
    pressedTime = 0;
    if (skipIcon) skipIcon->fillAmount = 0;
    if (skipAnimator) skipAnimator->Play(FadeOut, 0);
}

void CutsceneManager::FixedUpdate() {
    if (!skipPressed || !playing) return;
    pressedTime += Time::FixedDelta;
    const float timeToSkip = GameSettings::UI().timeToSkipCutscene;
    if (skipIcon) skipIcon->fillAmount = timeToSkip > 0 ? std::min(pressedTime / timeToSkip, 1.0f) : 1;
    if (pressedTime >= timeToSkip) SkipCutscene();
}

void CutsceneManager::SkipCutscene() {
    if (!playing || !currentCutscene.director) return;
    skipPressed = false;
    if (onCutsceneSkip) onCutsceneSkip->Invoke();
    // The overlay stays; only the skip's own input and prompt go.
    uiInputs->SetActive(false);
    if (skipAnimator) skipAnimator->Play(Hide, 0);
    const Ref<Director> director = currentCutscene.director;
    director->SetTime(std::max(director->Duration() - SkipTail, director->Time()));
}

void CutsceneManager::OnCutsceneStop(Director& director) {
    director.stopped.Unsubscribe(this, &CutsceneManager::OnCutsceneStop);
    if (!playing) return;
    playing = false;
    overlayRoutine.Stop();
    if (skipAnimator) skipAnimator->Play(Hide, 0);
    overlayAnimator->Play(Hide, 0);
    sceneObject->SetActive(false);
    AudioManager::SetGlobalParameter(GlobalAudioParameter::MutePlayer, 0, true);
    PlayerReference::SetActivePlayerInput(true, this);
    if (onCutsceneEnd) onCutsceneEnd->Invoke();
}

void HiddenInCutscene::OnCreated() {
    if (onCutsceneStart) onCutsceneStart->Subscribe(this, &HiddenInCutscene::Hide);
    if (onCutsceneEnd) onCutsceneEnd->Subscribe(this, &HiddenInCutscene::Show);
    if (inDialogue) {
        DialogueManager::OnDialogueStart.Subscribe(this, &HiddenInCutscene::Hide);
        DialogueManager::OnDialogueClosed.Subscribe(this, &HiddenInCutscene::Show);
    }
    // Made while a cutscene already plays, as a room's sign under the room's own opening.
    if (UIManager::Instance && UIManager::Instance->cutsceneManager && UIManager::CutsceneManager().IsPlaying()) Hide();
}

void HiddenInCutscene::OnDestroyed() {
    if (onCutsceneStart) onCutsceneStart->Unsubscribe(this, &HiddenInCutscene::Hide);
    if (onCutsceneEnd) onCutsceneEnd->Unsubscribe(this, &HiddenInCutscene::Show);
    DialogueManager::OnDialogueStart.Unsubscribe(this, &HiddenInCutscene::Hide);
    DialogueManager::OnDialogueClosed.Unsubscribe(this, &HiddenInCutscene::Show);
}

void HiddenInCutscene::Hide() {
    for (Transform* child : transform->Children()) {
        if (!child->sceneObject->IsActiveSelf()) continue;
        hidden.push_back(child->sceneObject);
        child->sceneObject->SetActive(false);
    }
}

void HiddenInCutscene::Show() {
    for (const Ref<SceneObject>& object : hidden) {
        if (object) object->SetActive(true);
    }
    hidden.clear();
}

}  // namespace Morvaine::UI
