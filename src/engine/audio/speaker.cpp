/*
 * Plays clips through OpenAL, on a sound device or into memory. A Speaker owns the context, the
 * effects and the buffers of short clips, which its voices share; a Voice owns one source and, for
 * a long clip, a decoder with a ring of small buffers. Start sets up a voice, and Update must then
 * be called regularly, since it refills those buffers and reports when the sound is over. Voices
 * must be destroyed before their speaker.
 */
#include "engine/audio/speaker.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>

#include "engine/audio/sound_event.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"

namespace Morvaine::inline Engine {
namespace {

// A clip longer than this is decoded as it plays.
constexpr float LongestBuffered = 8;
// About two seconds lie ready, which outlasts the loading of a room.
constexpr int StreamBufferCount = 16;
// Counts both channels together, so a stereo buffer lasts half as long as a mono one. It must be
// even, or a buffer would end in the middle of a stereo frame.
constexpr size_t StreamBufferSamples = 8192;

void Fill(ALuint buffer, const SoundDecoder& decoder, std::span<const float> samples) {
    const ALenum format = decoder.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    // OpenAL copies the samples, so the caller's storage may go afterwards.
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), decoder.sampleRate);
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

// The source goes first, because buffers still queued on a source can't be deleted. The shared
// buffer of a short clip is left to the speaker.
Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
}

bool Voice::Update(const Tone& tone) {
    SetTone(tone);
    // Asked first: a stream that runs dry during the refill would otherwise replay buffers that it has played.
    const bool stopped = Query(source, AL_SOURCE_STATE) == AL_STOPPED;
    if (!stream) return !stopped;

    for (ALint played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // At the end of a clip that doesn't loop, Queue finds no samples and leaves the buffer
        // out. The queue then shrinks to nothing, which is how the end is recognised.
        Queue(buffer);
    }
    if (Query(source, AL_BUFFERS_QUEUED) == 0) return false;
    // Stopped with buffers in the queue means that the stream ran dry before its end, so it has to
    // be started again.
    if (stopped) alSourcePlay(source);
    // Pausing has no effect on a source that has already stopped, so the pause is repeated after
    // the restart.
    if (stopped && paused) alSourcePause(source);
    return true;
}

void Voice::SetPaused(bool value) {
    paused = value;
    if (paused) {
        alSourcePause(source);
    } else if (Query(source, AL_SOURCE_STATE) == AL_PAUSED) {
        alSourcePlay(source);
    }
}

void Voice::SetTone(const Tone& tone) {
    alSourcef(source, AL_GAIN, std::max(0.0f, tone.gain));
    alSourcef(source, AL_PITCH, tone.pitch);
    // With no distance model the position gives only a direction: a pan of 1 lies 45 degrees to
    // the right of straight ahead.
    alSource3f(source, AL_POSITION, tone.pan, 0, -1);

    // A source copies a filter as it is given it, so one serves for all.
    const auto filter = [&](float gain) {
        alFilterf(speaker.filter, AL_LOWPASS_GAIN, Clamp01(gain));
        alFilterf(speaker.filter, AL_LOWPASS_GAINHF, Clamp01(tone.highs));
        return static_cast<ALint>(speaker.filter);
    };
    alSourcei(source, AL_DIRECT_FILTER, filter(1));
    // The gain of the filter sets how much of the sound enters the effect, so a reverb of 0 sends
    // nothing. Send 0 is the reverb and send 1 the echo.
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(speaker.reverb.slot), 0, filter(tone.reverb));
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(speaker.echo.slot), 1, filter(tone.echo));
}

void Voice::Stream(const SoundClip& clip) {
    stream = std::make_unique<SoundDecoder>(clip.path);
    streamBuffers.resize(StreamBufferCount);
    alGenBuffers(StreamBufferCount, streamBuffers.data());
    // A clip too short for all the buffers leaves some out of the queue; they are still deleted
    // with the voice.
    for (const ALuint buffer : streamBuffers) Queue(buffer);
}

void Voice::Queue(ALuint buffer) {
    float storage[StreamBufferSamples];
    const auto samples = stream->Read(storage, loop);
    if (samples.empty()) return;
    Fill(buffer, *stream, samples);
    alSourceQueueBuffers(source, 1, &buffer);
}

std::unique_ptr<Speaker> Speaker::OpenDevice() { return Open(alcOpenDevice(nullptr), nullptr); }

std::unique_ptr<Speaker> Speaker::OpenLoopback(int sampleRate) {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<Speaker> Speaker::Open(void* device, const int* attributes) {
    // Takes over the device: it is closed here if no context can be made, and by the destructor
    // otherwise.
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes);
    if (!context) {
        alcCloseDevice(static_cast<ALCdevice*>(device));
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Loudness over distance is already part of the tone's gain, so OpenAL must not weaken the
    // sound again.
    alDistanceModel(AL_NONE);

    std::unique_ptr<Speaker> speaker(new Speaker);
    speaker->context = context;
    alGenFilters(1, &speaker->filter);
    alFilteri(speaker->filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    speaker->reverb = MakeSend(AL_EFFECT_REVERB);
    speaker->echo = MakeSend(AL_EFFECT_ECHO);
    return speaker;
}

Speaker::Send Speaker::MakeSend(int effectType) {
    Send send;
    alGenEffects(1, &send.effect);
    alEffecti(send.effect, AL_EFFECT_TYPE, effectType);
    if (effectType == AL_EFFECT_REVERB) alEffectf(send.effect, AL_REVERB_GAIN, AL_REVERB_MAX_GAIN);
    alGenAuxiliaryEffectSlots(1, &send.slot);
    // The slot copies the effect's settings as it is given them, so they have to be complete by
    // now.
    alAuxiliaryEffectSloti(send.slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(send.effect));
    return send;
}

Speaker::~Speaker() {
    for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
    for (const Send& send : {reverb, echo}) {
        alDeleteAuxiliaryEffectSlots(1, &send.slot);
        alDeleteEffects(1, &send.effect);
    }
    alDeleteFilters(1, &filter);
    // The device can be asked for only while the context exists, and can be closed only once the
    // context is destroyed.
    ALCdevice* device = alcGetContextsDevice(static_cast<ALCcontext*>(context));
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(device);
}

std::unique_ptr<Voice> Speaker::Start(const SoundClip& clip, bool loop, const Tone& tone) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;
    // From here the voice owns the source, so the early return after an error deletes it too.
    auto voice = std::make_unique<Voice>(*this, source);
    voice->loop = loop;
    try {
        if (clip.seconds > LongestBuffered) {
            voice->Stream(clip);
        } else {
            alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
            // Only a whole buffer is looped by OpenAL; a stream loops in its decoder.
            alSourcei(source, AL_LOOPING, loop);
        }
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // a stereo clip keeps its own width
    // Set before playing, so that the first moment isn't heard at the default volume.
    voice->SetTone(tone);
    alSourcePlay(source);
    return voice;
}

ALuint Speaker::BufferOf(const SoundClip& clip) {
    if (const auto found = buffers.find(clip.path); found != buffers.end()) return found->second;
    // Opened before the buffer is made, so a file that can't be read leaves nothing behind.
    // Buffers are kept by path until the speaker goes, and later voices of the clip reuse them.
    SoundDecoder decoder(clip.path);
    std::vector<float> samples(static_cast<size_t>(decoder.frames * decoder.channels));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    Fill(buffer, decoder, decoder.Read(samples));
    return buffers[clip.path] = buffer;
}

std::vector<float> Speaker::Render(int frames) {
    // Two floats per frame, left and right, to match the stereo format that OpenLoopback asks for.
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(alcGetContextsDevice(static_cast<ALCcontext*>(context)), samples.data(), frames);
    return samples;
}

}  // namespace Morvaine::inline Engine
