#pragma once

#include "engine/animation/animator.hpp"

namespace Morvaine::AnimatorExtensions {

/// Fades into a state as far from its end as the current one is from its start: a door that turns back half-way.
void PlayOppositeAnimation(Animator& animator, std::string_view stateName, float transition);
/// The first clip whose name contains the text; null when there is none.
const AnimationClip* GetClip(const Animator& animator, std::string_view clipName);
/// That clip's seconds, or 0.
float GetClipDuration(const Animator& animator, std::string_view clipName);
/// From the start, if the object is active and has a controller.
void TryPlay(Animator& animator, std::string_view stateName);
void TrySetFloat(Animator& animator, std::string_view name, float value);
bool IsPlaying(const Animator& animator, std::string_view stateName);
/// Plays a state and lasts as long as it does.
Routine PlayCoroutine(Ref<Animator> animator, std::string animation);

}  // namespace Morvaine::AnimatorExtensions
