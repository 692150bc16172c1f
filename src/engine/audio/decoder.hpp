#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace Morvaine::inline Engine {

/// Reads a sound file from its start to its end.
class SoundDecoder {
public:
    /// Throws FileError unless it is a sound of one or two channels with something in it.
    explicit SoundDecoder(const std::string& path);

    /// Fills `samples`, channels interleaved, and returns the part that was filled. A loop goes round at its end.
    std::span<float> Read(std::span<float> samples, bool loop = false);
    float Seconds() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }

    int channels = 0, sampleRate = 0;
    int64_t frames = 0;

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
};

}  // namespace Morvaine::inline Engine
