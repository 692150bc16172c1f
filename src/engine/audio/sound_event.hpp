#pragma once

#include "engine/content/asset.hpp"

namespace Morvaine::inline Engine {

/// An Ogg file of one or two channels. Its samples are read when it is first heard.
struct SoundClip : Asset {
    std::string path;
    float seconds = 0;

    FIELDS(SoundClip, Asset)
};

/// Music and SFX each have a volume, and both pass through Master.
enum class SoundBus { Master, Music, SFX };

/// A value from 0 to 1 that colours the events that list it.
struct SoundParameter : Record {
    enum class Effect { LowPass, Reverb, Pitch, Delay, Mute };

    Effect effect = Effect::Mute;
    /// How much of the effect the value 1 gives: a share, or octaves for Pitch.
    float amount = 1;
    /// How far the value moves in a second; 0 for at once.
    float seekSpeed = 0;

    FIELDS(SoundParameter, Record, effect, amount, seekSpeed)
};

/// Something that can be heard. Its address is its identity.
struct SoundEvent : Record {
    /// Variations, never the same twice running. Left out, they are the clips at its address + "_1", "_2" and so on.
    std::vector<Ref<SoundClip>> clips;
    SoundBus bus = SoundBus::SFX;
    float volume = 1;
    /// Each instance is detuned by up to so many semitones either way.
    float pitchSpread = 0;
    bool loop = false;
    float fadeIn = 0, fadeOut = 0;
    /// Full volume within x units of the listener, silence beyond y. Zero for a sound that is the same everywhere.
    Vector2 range;
    /// One more instance than this replaces the oldest.
    int maxInstances = 4;
    std::vector<Ref<SoundParameter>> shapedBy;

    /// The variation that was played last.
    int lastClip = -1;

    /// Never empty: throws ContentError when there are none.
    const std::vector<Ref<SoundClip>>& Clips();
    void OnValidate() override;

    FIELDS(SoundEvent, Record, clips, bus, volume, pitchSpread, loop, fadeIn, fadeOut, range, maxInstances, shapedBy)
};

}  // namespace Morvaine::inline Engine
