#pragma once

#include "core/audio/sound.hpp"

namespace Morvaine {

using SoundGroup = SoundBus;

/// Each is the record of its name in sounds/parameters.
enum class GlobalAudioParameter { GameplayLPF, SFXReverb, SFXLPF, SFXPitch, SFXDelay, MutePlayer };

/// The game's way to the mixer.
namespace AudioManager {

/// Follows `source`; without one the sound has no place.
SoundInstance PlaySound(SoundEvent* eventReference, const Transform* source = nullptr);
SoundInstance PlaySound(SoundEvent* eventReference, Vector2 position);
/// From 0 to 1.
void SetVolume(SoundGroup soundGroup, float volume);
void SetGlobalParameter(GlobalAudioParameter parameter, float value, bool ignoreSeekSpeed = false);

}  // namespace AudioManager

}  // namespace Morvaine
