/*
 * Starts sounds at a component's object and lists each with AudioController, so that a pause
 * reaches them.
 */
#include "core/audio/sound_sources.hpp"

#include "core/audio/audio_controller.hpp"

namespace Morvaine {

REGISTER(AudioEmitter);
REGISTER(SoundTrigger, &SoundTrigger::OnPlaySound);

void AudioEmitter::OnEnabled() {
    soundInstance = AudioManager::PlaySound(EventReference, transform);
    AudioController::AddToPauseSoundsList(soundInstance);
}

// The handle stays in the pause list until a later pause prunes it.
void AudioEmitter::OnDisabled() { soundInstance.StopWithFade(); }

void SoundTrigger::OnPlaySound(Ref<SoundData> soundData) {
    AudioController::AddToPauseSoundsList(soundData->PlaySound(transform));
}

}  // namespace Morvaine
