#pragma once

#include "engine/audio/audio.hpp"

namespace Morvaine {

struct SoundReference;

/// A handle on one playing sound. Once the sound has ended it is false, and every call is harmless.
struct SoundInstance {
    EventInstance eventInstance;

    /// The event's address; none once the sound has ended.
    std::optional<std::string> Name() const;
    ObjectId Guid() const { return eventInstance.GetEvent().Id(); }
    void StopWithFade() const { eventInstance.Stop(true); }
    void StopImmediate() const { eventInstance.Stop(false); }
    void Pause() const { eventInstance.SetPaused(true); }
    void Unpause() const { eventInstance.SetPaused(false); }
    /// True as soon as it begins to fade out, but not while it is paused.
    bool SoundFinished() const { return eventInstance.State() != PlaybackState::Playing; }
    void SetParameter(std::string_view name, float value, bool ignoreSeekSpeed = false) const;

    explicit operator bool() const { return eventInstance.GetEvent().IsSet(); }
    /// Whether it plays that event. An ended instance equals only an unset reference.
    bool operator==(const SoundReference& reference) const;
};

/// A field that names a sound, written in content as its address. An unset one is silent.
struct SoundReference {
    Ref<SoundEvent> eventReference;

    /// Follows `source`; without one the sound has no place.
    SoundInstance PlaySound(const Transform* source = nullptr) const;
    SoundInstance PlaySound(Vector2 position) const;
    bool IsNull() const { return !eventReference.IsSet(); }
    ObjectId Guid() const { return eventReference.Id(); }
    std::string Path() const { return {}; }

    explicit operator bool() const { return !IsNull(); }
    bool operator==(const SoundReference& other) const { return Guid() == other.Guid(); }

    void Read(const Reader& reader);

    FIELDS(SoundReference, void, eventReference)
};

/// A sound as an asset. It is its own event, so one address serves a Ref<SoundData> and a SoundReference alike.
struct SoundData : SoundEvent {
    SoundInstance PlaySound(const Transform* source = nullptr);
    SoundInstance PlaySound(Vector2 position);

    FIELDS(SoundData, SoundEvent)
};

}  // namespace Morvaine
