/*
 * Passes sounds, volumes and parameters on to the engine's mixer, and wraps each started event in
 * a SoundInstance.
 */
#include "core/audio/audio_manager.hpp"

namespace Morvaine::AudioManager {

SoundInstance PlaySound(SoundEvent* eventReference, const Transform* source) {
    return {Audio::Play(eventReference, source)};
}

SoundInstance PlaySound(SoundEvent* eventReference, Vector2 position) {
    return {Audio::Play(eventReference, position)};
}

void SetVolume(SoundGroup soundGroup, float volume) { Audio::SetBusVolume(soundGroup, volume); }

void SetGlobalParameter(GlobalAudioParameter parameter, float value, bool ignoreSeekSpeed) {
    // The enumerator's spelling is the parameter's name, so renaming one changes which parameter
    // is set.
    Audio::SetParameter(EnumName(parameter), value, ignoreSeekSpeed);
}

}  // namespace Morvaine::AudioManager
