/*
 * Holds the current music, the interface sounds and two lists of playing sounds as state shared by
 * all callers. The component itself only fills in the interface sounds when created, and ends the
 * music and the auto-stop sounds when destroyed. Other code hands over its instances, and a later
 * pause or stop reaches them through the lists.
 */
#include "core/audio/audio_controller.hpp"

#include "engine/base/errors.hpp"

namespace Morvaine {
namespace {

std::vector<SoundInstance> pauseSoundsList, stopSoundsList;
SoundInstance currentMusic;

}  // namespace

SoundReference AudioController::Submit, AudioController::Cancel, AudioController::Select;

RESET_ON_SHUTDOWN(pauseSoundsList, stopSoundsList, currentMusic);
RESET_ON_SHUTDOWN(AudioController::Submit, AudioController::Cancel, AudioController::Select);
REGISTER(AudioController);

void AudioController::SetCurrentMusic(const SoundReference& music) {
    // An ended instance no longer equals its own piece, so asking for that piece again starts it
    // anew.
    if (currentMusic == music) return;
    currentMusic.StopWithFade();
    currentMusic = music.PlaySound();
}

SoundInstance AudioController::CurrentMusic() { return currentMusic; }

void AudioController::PlayUISound(UISoundType soundType) {
    switch (soundType) {
        case UISoundType::Submit: Submit.PlaySound(); return;
        case UISoundType::Cancel: Cancel.PlaySound(); return;
        case UISoundType::Select: Select.PlaySound(); return;
    }
    throw NotImplementedError("There is no such interface sound");
}

void AudioController::AddToPauseSoundsList(SoundInstance instance) { pauseSoundsList.push_back(instance); }

void AudioController::AddToAutoStopList(SoundInstance instance) { stopSoundsList.push_back(instance); }

void AudioController::PauseSounds(bool pause) {
    // Pruning here keeps the list from growing with dead handles. Resuming skips it, as calls on
    // ended sounds do nothing.
    if (pause) std::erase_if(pauseSoundsList, [](const SoundInstance& instance) { return instance.SoundFinished(); });
    for (const SoundInstance& instance : pauseSoundsList) instance.eventInstance.SetPaused(pause);
}

void AudioController::StopSounds() {
    for (const SoundInstance& instance : stopSoundsList) instance.StopWithFade();
    stopSoundsList.clear();
}

void AudioController::OnCreated() {
    // Copied into statics so that PlayUISound needs no controller at hand.
    Submit = submit;
    Cancel = cancel;
    Select = select;
}

void AudioController::OnDestroyed() {
    // The fading music is forgotten, so that the next scene can ask for the same piece and hear it.
    SetCurrentMusic({});
    StopSounds();
}

}  // namespace Morvaine
