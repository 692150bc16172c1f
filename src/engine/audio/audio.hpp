#pragma once

#include "engine/audio/sound_event.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {

enum class PlaybackState { Playing, Stopping, Stopped };

/// A handle on one sounding of an event. Once that has ended, every call is harmless.
class EventInstance {
public:
    EventInstance() = default;
    explicit EventInstance(uint64_t serial) : serial(serial) {}

    /// Null once it has ended.
    Ref<SoundEvent> GetEvent() const;
    /// Playing from the moment of its start, and while it is paused.
    PlaybackState State() const;
    void Stop(bool fadeOut) const;
    void SetPaused(bool paused) const;
    /// Gives one of its event's parameters a value for this instance alone. Other names are ignored.
    void SetParameter(std::string_view name, float value, bool ignoreSeekSpeed) const;

private:
    uint64_t serial = 0;
};

/// Where the world is heard from; it belongs on the camera. Without one, every sound is near.
class AudioListener : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(AudioListener, Component)
};

/// The mixer. It keeps real time whatever the time scale, and instances live and end alike with or without a speaker.
namespace Audio {

enum class Output {
    None,
    /// Falls back to None, with one warning, when there is no sound card.
    Device,
    /// The mix is kept for Capture.
    Loopback,
};

void Open(Output output);
void Close();
/// Once a frame, after the camera has moved.
void Update(float realSeconds);

/// Follows `source`, and stays where that was last seen. Without a source it has no place; without an event it is
/// silent and has ended already.
EventInstance Play(SoundEvent* event, const Transform* source = nullptr);
EventInstance Play(SoundEvent* event, Vector2 position);

/// From 0 to 1.
void SetBusVolume(SoundBus bus, float volume);
/// Sets the record "sounds/parameters/" + name for every instance.
void SetParameter(std::string_view name, float value, bool ignoreSeekSpeed);

constexpr int CaptureRate = 32000;
/// Mixes the next seconds of a Loopback output, left and right interleaved.
std::vector<float> Capture(float seconds);

}  // namespace Audio

}  // namespace Morvaine::inline Engine
