/*
 * Opens a sound file through libsndfile and reads it as interleaved floats, from one call to the
 * next, going back to the start for a loop.
 */
#include "engine/audio/decoder.hpp"

#include <sndfile.h>

#include "engine/base/errors.hpp"

namespace Morvaine::inline Engine {

SoundDecoder::SoundDecoder(const std::string& path) : file(nullptr, sf_close) {
    SF_INFO format{};
    file.reset(sf_open(path.c_str(), SFM_READ, &format));
    // With no open file to ask, a null handle gives the error of the failed open.
    if (!file) throw FileError(path + ": " + sf_strerror(nullptr));
    if (format.channels > 2) throw FileError(path + ": a sound has one or two channels");
    if (format.frames <= 0 || format.frames == SF_COUNT_MAX) throw FileError(path + ": the sound is empty or cut off");
    channels = format.channels;
    sampleRate = format.samplerate;
    frames = format.frames;
}

std::span<float> SoundDecoder::Read(std::span<float> samples, bool loop) {
    size_t filled = 0;
    bool rewound = false;
    while (filled < samples.size()) {
        const auto rest = samples.subspan(filled);
        const sf_count_t count = sf_read_float(file.get(), rest.data(), std::ssize(rest));
        if (count > 0) {
            filled += static_cast<size_t>(count);
        } else if (!loop || rewound || sf_seek(file.get(), 0, SEEK_SET) < 0) {
            break;
        }
        // Remembers that the last read gave nothing. A second empty read in a row, straight after
        // going back, ends the loop instead of repeating forever. A looped file of 1000 samples
        // fills 2500 as 1000, 1000 and 500.
        rewound = count <= 0;
    }
    return samples.first(filled);
}

}  // namespace Morvaine::inline Engine
