#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/decoder.hpp"

namespace Morvaine::inline Engine {

struct SoundClip;
class Speaker;

/// How a voice sounds at this moment.
struct Tone {
    float gain = 1, pitch = 1;
    /// From -1, left, to 1.
    float pan = 0;
    /// The share of the high frequencies that is left.
    float highs = 1;
    float reverb = 0, echo = 0;
};

/// A clip on its way to the speaker, until this is destroyed. It must not outlive the speaker.
class Voice {
public:
    Voice(Speaker& speaker, unsigned source) : speaker(speaker), source(source) {}
    Voice(const Voice&) = delete;
    ~Voice();

    /// False once the clip is over.
    bool Update(const Tone& tone);
    void SetPaused(bool value);

private:
    friend class Speaker;
    void SetTone(const Tone& tone);
    void Stream(const SoundClip& clip);
    void Queue(unsigned buffer);

    Speaker& speaker;
    unsigned source;
    bool loop = false, paused = false;
    std::unique_ptr<SoundDecoder> stream;
    std::vector<unsigned> streamBuffers;
};

/// The sound card, through OpenAL. There is one at a time.
class Speaker {
public:
    /// Null when there is none.
    static std::unique_ptr<Speaker> OpenDevice();
    static std::unique_ptr<Speaker> OpenLoopback(int sampleRate);
    Speaker(const Speaker&) = delete;
    ~Speaker();

    /// Null when every voice is taken, or the file can no longer be read.
    std::unique_ptr<Voice> Start(const SoundClip& clip, bool loop, const Tone& tone);
    /// Of a loopback speaker: the next stereo frames.
    std::vector<float> Render(int frames);

private:
    friend class Voice;
    struct Send {
        unsigned slot = 0, effect = 0;
    };

    Speaker() = default;
    static std::unique_ptr<Speaker> Open(void* device, const int* attributes);
    static Send MakeSend(int effectType);
    unsigned BufferOf(const SoundClip& clip);

    void* context = nullptr;
    unsigned filter = 0;
    Send reverb, echo;
    std::unordered_map<std::string, unsigned> buffers;  // by path
};

}  // namespace Morvaine::inline Engine
