/*
 * Looks up clips and drives states on an Animator, with guards for one that has no controller in
 * the lookup and the Try functions.
 */
#include "core/utils/animator_extensions.hpp"

#include "engine/scene/scene_object.hpp"

namespace Morvaine::AnimatorExtensions {

void PlayOppositeAnimation(Animator& animator, std::string_view stateName, float transition) {
    // At 0.3 of the current state the new one begins at 0.7. A time past 1, such as 1.4, would
    // give -0.4 and is clamped to 0.
    animator.CrossFade(stateName, transition, Clamp01(1 - animator.CurrentState().normalizedTime));
}

const AnimationClip* GetClip(const Animator& animator, std::string_view clipName) {
    if (!animator.Controller()) return nullptr;
    for (const AnimationClip* clip : animator.Controller()->Clips()) {
        // A part of the name is enough, so "Run" also finds "RunStop" if that clip comes first.
        if (clip->name.find(clipName) != std::string::npos) return clip;
    }
    return nullptr;
}

float GetClipDuration(const Animator& animator, std::string_view clipName) {
    const AnimationClip* clip = GetClip(animator, clipName);
    return clip ? clip->length : 0;
}

void TryPlay(Animator& animator, std::string_view stateName) {
    if (animator.sceneObject->IsActiveSelf() && animator.Controller()) animator.Play(stateName, 0);
}

void TrySetFloat(Animator& animator, std::string_view name, float value) {
    if (animator.Controller()) animator.SetFloat(name, value);
}

bool IsPlaying(const Animator& animator, std::string_view stateName) {
    return animator.CurrentState().IsName(stateName);
}

Routine PlayCoroutine(Ref<Animator> animator, std::string animation) {
    animator->Play(animation);
    co_await EndOfFrame();
    // The length is read after a frame has ended, so that the state just played can have become
    // the current one.
    co_await Seconds(animator->CurrentState().length);
    co_await EndOfFrame();
}

}  // namespace Morvaine::AnimatorExtensions
