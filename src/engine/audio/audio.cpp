/*
 * Keeps the list of sounding instances and works out, once per update, how each should be heard.
 * Start picks a clip, fixes the random pitch and asks the speaker for a voice; Advance then moves
 * the fades and parameters, and passes a fresh Tone to that voice. Without a voice a clock runs in
 * its place, so an instance ends either way. Handles hold just a serial number, which is looked up
 * on each call. The functions share one mixer, which is made on first use and dropped by Close.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/audio/speaker.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/engine.hpp"

namespace Morvaine::inline Engine {
namespace {

/// Parameter values on their way to where they were set.
class Settings {
public:
    // A parameter new to this list begins at `start` and one already in it goes on from where it
    // is. With a seekSpeed of 0.5, going from 0 to 1 takes two seconds.
    void Set(SoundParameter& parameter, float target, bool atOnce, float start) {
        auto found = std::ranges::find(entries, &parameter, [](const Entry& entry) { return entry.parameter.Get(); });
        Entry& entry = found != entries.end() ? *found : entries.emplace_back(Entry{&parameter, start, start});
        entry.target = Clamp01(target);
        if (atOnce || parameter.seekSpeed <= 0) entry.value = entry.target;
    }

    // `unset` is the answer for a parameter that was never set here. ToneOf uses this to let an
    // instance's own value stand before the mixer's.
    float Get(const SoundParameter* parameter, float unset) const {
        for (const Entry& entry : entries) {
            if (entry.parameter.Get() == parameter) return entry.value;
        }
        return unset;
    }

    void Seek(float seconds) {
        for (Entry& entry : entries) {
            if (!entry.parameter) continue;
            entry.value = MoveTowards(entry.value, entry.target, entry.parameter->seekSpeed * seconds);
        }
    }

private:
    struct Entry {
        Ref<SoundParameter> parameter;
        float value, target;
    };
    std::vector<Entry> entries;
};

struct Instance {
    // Counted from 1, so the 0 of a default EventInstance matches nothing.
    uint64_t serial = 0;
    Ref<SoundEvent> event;
    Ref<const Transform> source;
    // Empty for a sound without a place, which is then neither panned nor weakened by distance.
    std::optional<Vector2> position;
    float secondsLeft = 0, pitch = 1, fade = 1;
    bool paused = false, stopping = false;
    Settings settings;
    /// Null when nobody can hear it: the clock then ends it.
    std::unique_ptr<Voice> voice;
};

struct Mixer {
    std::unique_ptr<Speaker> speaker;
    std::vector<Instance> instances;  // oldest first; after the speaker, so that their voices go before it does
    Settings settings;
    std::array<float, 3> volumes{1, 1, 1};
    Ref<AudioListener> listener;
    RandomStream random{0};

    float& Volume(SoundBus bus) { return volumes.at(static_cast<size_t>(bus)); }
};

std::optional<Mixer> openMixer;
// Kept outside the mixer, so that a handle from before Close can't match an instance started after
// it.
uint64_t lastSerial = 0;

Mixer& TheMixer() { return openMixer ? *openMixer : openMixer.emplace(Mixer{}); }

Instance* Find(uint64_t serial) {
    auto& instances = TheMixer().instances;
    const auto found = std::ranges::find(instances, serial, &Instance::serial);
    return found == instances.end() ? nullptr : &*found;
}

// Effects from several parameters combine: shares and pitch multiply, sends add up. A strength of
// 0.5 leaves 0.25 of the highs under LowPass and half the gain under Mute; under Pitch, 1 is an
// octave up and -1 an octave down.
void Apply(const SoundParameter& parameter, float value, Tone& tone) {
    const float strength = value * parameter.amount;
    switch (parameter.effect) {
        case SoundParameter::Effect::LowPass: tone.highs *= std::pow(1 - Clamp01(strength), 2.0f); break;
        case SoundParameter::Effect::Reverb: tone.reverb += strength; break;
        case SoundParameter::Effect::Pitch: tone.pitch *= std::exp2(strength); break;
        case SoundParameter::Effect::Delay: tone.echo += strength; break;
        case SoundParameter::Effect::Mute: tone.gain *= 1 - Clamp01(strength); break;
    }
}

// Needs an instance whose event still exists; Advance checks that, and Start has just set it.
Tone ToneOf(const Instance& instance) {
    Mixer& mixer = TheMixer();
    const SoundEvent& event = *instance.event;
    Tone tone{.gain = event.volume * instance.fade * mixer.Volume(SoundBus::Master), .pitch = instance.pitch};
    // An event on the Master bus must not have the master volume applied twice.
    if (event.bus != SoundBus::Master) tone.gain *= mixer.Volume(event.bus);
    if (instance.position && mixer.listener && event.range.y > 0) {
        const Vector3 ear = mixer.listener->transform->Position();
        const Vector2 offset = *instance.position - Vector2(ear.x, ear.y);
        // With a range of (2, 10), a sound 6 units away has a gain of 1 - (6 - 2) / (10 - 2) =
        // 0.5. If it is 5 units to the right, its pan is 5 / 10 = 0.5.
        tone.gain *= 1 - InverseLerp(event.range.x, event.range.y, offset.Length());
        tone.pan = Clamp(offset.x / event.range.y, -1.0f, 1.0f);
    }
    for (const Ref<SoundParameter>& parameter : event.shapedBy) {
        Apply(*parameter, instance.settings.Get(parameter, mixer.settings.Get(parameter, 0)), tone);
    }
    return tone;
}

// When the source is gone the position is left alone, so the sound stays where it was last.
void Follow(Instance& instance) {
    if (!instance.source) return;
    const Vector3 position = instance.source->Position();
    instance.position = Vector2(position.x, position.y);
}

/// False when the instance has ended.
bool Advance(Instance& instance, float seconds) {
    if (!instance.event) return false;
    const SoundEvent& event = *instance.event;
    if (instance.stopping) {
        // Stop leaves an instance in this state only if fadeOut is above 0. The fade goes down
        // from wherever it stands: stopped at 0.4 with a fadeOut of 2, it ends after 0.8 seconds.
        // It goes on during a pause, unlike the fade in.
        instance.fade -= seconds / event.fadeOut;
        if (instance.fade <= 0) return false;
    } else if (instance.fade < 1 && !instance.paused) {
        instance.fade = std::min(1.0f, instance.fade + seconds / event.fadeIn);
    }
    Follow(instance);
    instance.settings.Seek(seconds);
    const Tone tone = ToneOf(instance);
    if (instance.voice) return instance.voice->Update(tone);
    // The clock runs at the speed of the pitch, as a voice would: at pitch 2, a clip of 3 seconds
    // ends after 1.5.
    if (!instance.paused) instance.secondsLeft -= seconds * tone.pitch;
    return event.loop || instance.secondsLeft > 0;
}

const SoundClip& NextClip(SoundEvent& event) {
    const int count = static_cast<int>(event.Clips().size());
    const int skipped = static_cast<int>(TheMixer().random.Value() * static_cast<float>(count - 1));
    // Steps forward by 1 to count - 1 places, so it can't land on the clip played last. With three
    // clips and lastClip 1, the step is 1 or 2 and gives 2 or 0. A single clip always gives 0. The
    // clamp covers a random value of exactly 1.
    event.lastClip = (event.lastClip + 1 + Clamp(skipped, 0, std::max(0, count - 2))) % count;
    return *event.clips[static_cast<size_t>(event.lastClip)];
}

void MakeRoomFor(const SoundEvent& event) {
    auto& instances = TheMixer().instances;
    const auto same = [&](const Instance& instance) { return instance.event.Get() == &event; };
    if (std::ranges::count_if(instances, same) < event.maxInstances) return;
    // The list runs from oldest to newest, so the first match is the oldest. It is cut off without
    // its fade, and instances that are already fading out count towards the limit.
    instances.erase(std::ranges::find_if(instances, same));
}

EventInstance Start(SoundEvent* event, Instance instance) {
    if (!event) return {};
    Mixer& mixer = TheMixer();
    MakeRoomFor(*event);
    const SoundClip& clip = NextClip(*event);
    instance.serial = ++lastSerial;
    instance.event = event;
    instance.secondsLeft = clip.seconds;
    // Converts semitones to a ratio: 12 semitones up is 2, and 12 down is 0.5.
    instance.pitch = std::exp2(mixer.random.Range(-event->pitchSpread, event->pitchSpread) / 12);
    instance.fade = event->fadeIn > 0 ? 0 : 1;
    // The place, pitch and fade must be set before ToneOf, or the voice would start with the wrong
    // tone.
    Follow(instance);
    if (mixer.speaker) instance.voice = mixer.speaker->Start(clip, event->loop, ToneOf(instance));
    mixer.instances.push_back(std::move(instance));
    return EventInstance(lastSerial);
}

}  // namespace

AT_STARTUP(Statics::OnShutdown(Audio::Close));
REGISTER(AudioListener);

Ref<SoundEvent> EventInstance::GetEvent() const {
    const Instance* instance = Find(serial);
    return instance ? instance->event : nullptr;
}

PlaybackState EventInstance::State() const {
    const Instance* instance = Find(serial);
    if (!instance) return PlaybackState::Stopped;
    return instance->stopping ? PlaybackState::Stopping : PlaybackState::Playing;
}

void EventInstance::Stop(bool fadeOut) const {
    Instance* instance = Find(serial);
    if (!instance) return;
    instance->stopping = true;
    // The instance stays in the list, and Advance removes it once it has faded. A second call
    // without a fade cuts it off at once.
    if (fadeOut && instance->event && instance->event->fadeOut > 0) return;
    std::erase_if(TheMixer().instances, [this](const Instance& other) { return other.serial == serial; });
}

void EventInstance::SetPaused(bool paused) const {
    Instance* instance = Find(serial);
    if (!instance) return;
    instance->paused = paused;
    if (instance->voice) instance->voice->SetPaused(paused);
}

void EventInstance::SetParameter(std::string_view name, float value, bool ignoreSeekSpeed) const {
    Instance* instance = Find(serial);
    if (!instance || !instance->event) return;
    for (const Ref<SoundParameter>& parameter : instance->event->shapedBy) {
        if (parameter->name != name) continue;
        // Starts from the mixer's value, which is what this instance has been using, so the change
        // is heard without a jump. From then on the mixer's value no longer reaches this instance.
        instance->settings.Set(*parameter, value, ignoreSeekSpeed, TheMixer().settings.Get(parameter, 0));
    }
}

void AudioListener::OnEnabled() { TheMixer().listener = this; }

void AudioListener::OnDisabled() {
    // Another listener may have been enabled in the meantime, and that one must stay.
    if (TheMixer().listener.Get() == this) TheMixer().listener = nullptr;
}

void Audio::Open(Output output) {
    // Closing drops the instances, bus volumes, parameter values and listener with the old mixer,
    // so they have to be set after opening.
    Close();
    if (output == Output::None) return;
    TheMixer().speaker = output == Output::Loopback ? Speaker::OpenLoopback(CaptureRate) : Speaker::OpenDevice();
    if (!TheMixer().speaker) Log::Warning("There is no sound device: the game will be silent");
}

void Audio::Close() { openMixer.reset(); }

void Audio::Update(float realSeconds) {
    Mixer& mixer = TheMixer();
    // Mixer-wide values move first, so that the tones made below use those of this frame.
    mixer.settings.Seek(realSeconds);
    std::erase_if(mixer.instances, [=](Instance& instance) { return !Advance(instance, realSeconds); });
}

EventInstance Audio::Play(SoundEvent* event, const Transform* source) { return Start(event, {.source = source}); }

EventInstance Audio::Play(SoundEvent* event, Vector2 position) { return Start(event, {.position = position}); }

void Audio::SetBusVolume(SoundBus bus, float volume) { TheMixer().Volume(bus) = Clamp01(volume); }

void Audio::SetParameter(std::string_view name, float value, bool ignoreSeekSpeed) {
    const auto parameter = Catalogue::Load<SoundParameter>("sounds/parameters/" + std::string(name));
    TheMixer().settings.Set(*parameter, value, ignoreSeekSpeed, 0);
}

std::vector<float> Audio::Capture(float seconds) {
    if (!TheMixer().speaker) throw InvalidOperationError("Only a loopback output can be captured");
    return TheMixer().speaker->Render(static_cast<int>(std::lround(seconds * CaptureRate)));
}

}  // namespace Morvaine::inline Engine
