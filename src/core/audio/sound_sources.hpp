#pragma once

#include "core/audio/sound.hpp"

namespace Morvaine {

/// Plays a looping or ambient event at its object for as long as it is enabled.
class AudioEmitter : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<SoundEvent> EventReference;
    SoundInstance soundInstance;

    FIELDS(AudioEmitter, Component, EventReference)
};

/// Lets an animation or a wired event play a sound at its object.
class SoundTrigger : public Component {
public:
    void OnPlaySound(Ref<SoundData> soundData);

    FIELDS(SoundTrigger, Component)
};

}  // namespace Morvaine
