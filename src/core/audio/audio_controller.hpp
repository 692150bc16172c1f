#pragma once

#include "core/audio/audio_manager.hpp"

namespace Morvaine {

enum class UISoundType { Submit, Cancel, Select };

/// Keeps the music, the interface's sounds, and the sounds that a pause or a change of room must reach.
class AudioController : public Component {
public:
    /// Those of the controller that was created last.
    static SoundReference Submit, Cancel, Select;

    /// The music that is playing goes on; any other fades it out. An unset reference asks for silence.
    static void SetCurrentMusic(const SoundReference& music);
    static SoundInstance CurrentMusic();
    static void PlayUISound(UISoundType soundType);

    static void AddToPauseSoundsList(SoundInstance instance);
    static void AddToAutoStopList(SoundInstance instance);
    /// Pausing also forgets the sounds that have finished.
    static void PauseSounds(bool pause);
    /// Fades out the auto-stop list and empties it.
    static void StopSounds();

    void OnCreated() override;
    void OnDestroyed() override;

    SoundReference submit, cancel, select;

    FIELDS(AudioController, Component, submit, cancel, select)
};

}  // namespace Morvaine
