/*
 * Finishes a rendered clip: it adds a room's echo, removes rumble, folds a clip into a loop, trims
 * its tail and sets its loudness. The functions change the clip in place, and channels that came
 * in equally long stay so. The echo and the rumble filter lengthen the clip to let their tails die
 * away, and folding or trimming afterwards deals with that extra length. The level is measured on
 * the clip as it stands, so a later step that alters the sound alters the loudness too.
 */
#include "mastering.hpp"

#include <algorithm>
#include <array>

namespace Morvaine::Synth {
namespace {

// A ring in which `next` marks the oldest sample, so Output must be read before Push overwrites
// it. The length must come to at least one frame, since Push divides by it.
class Delay {
public:
    explicit Delay(double seconds) : line(Frames(seconds)) {}

    double Output() const { return line[next]; }
    double Seconds() const { return static_cast<double>(line.size()) / sampleRate; }

    void Push(double sample) {
        line[next] = sample;
        next = (next + 1) % line.size();
    }

    /// Smears a sample in time without colouring it.
    double Diffuse(double sample) {
        // The two equal factors keep all pitches equally loud. A lone 1 comes out as -0.6 at once,
        // then 0.64 and 0.384, one line's length apart.
        const double delayed = Output(), fed = sample + 0.6 * delayed;
        Push(fed);
        return delayed - 0.6 * fed;
    }

private:
    std::vector<double> line;
    size_t next = 0;
};

double Energy(const Samples& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) sum += samples[i] * samples[i];
    return sum;
}

/// Eight delays that all feed one another, each losing its highs.
Samples Echoes(const Samples& dry, double seconds, double size) {
    std::vector<Delay> diffusers, walls;
    for (const double length : {0.0047, 0.0036, 0.0127, 0.0093}) diffusers.emplace_back(length * size);
    for (const double length : {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0617, 0.0719, 0.0839})
        walls.emplace_back(length * size);
    std::array<double, 8> kept{}, dulled{};
    // The loss per pass that brings an echo down to a thousandth, or -60 dB, after `seconds`. A
    // delay of 0.05 s in a room of 2 s passes 40 times and keeps about 0.84 each time.
    for (size_t w = 0; w < walls.size(); ++w) kept[w] = std::pow(0.001, walls[w].Seconds() / seconds);

    Samples wet(dry.size());
    for (size_t i = 0; i < dry.size(); ++i) {
        double input = dry[i], sum = 0;
        for (Delay& diffuser : diffusers) input = diffuser.Diffuse(input);
        for (size_t w = 0; w < walls.size(); ++w) {
            dulled[w] += 0.62 * (walls[w].Output() * kept[w] - dulled[w]);
            sum += dulled[w];
            wet[i] += static_cast<float>(w % 2 == 0 ? dulled[w] : -dulled[w]);
        }
        // This needs a loop of its own, because the sum must hold all eight delays first. Dividing
        // by 4 is 2/8 for eight delays, which mixes them without adding energy; another number of
        // walls needs another divisor, or the echo may grow without end.
        for (size_t w = 0; w < walls.size(); ++w) walls[w].Push(input + dulled[(w + 3) % walls.size()] - sum / 4);
    }
    return wet;
}

Samples HighPassed(Samples samples, double hertz) {
    Filter filter;
    filter.Tune(hertz, 0.7);
    for (float& sample : samples) sample = static_cast<float>(filter.Step(sample).high);
    return samples;
}

}  // namespace

void Reverberate(Clip& clip, double wet, double seconds) {
    double size = 0.7 + 0.2 * seconds;
    for (Samples& channel : clip) {
        channel.resize(channel.size() + Frames(seconds));
        const Samples sent = HighPassed(channel, 160), echoes = Echoes(sent, seconds, size);
        // `wet` is the echo's strength relative to what was sent in, whatever the room does to it.
        // The tiny addend avoids a division by zero on silence.
        const double gain = wet * std::sqrt(Energy(sent, 0, sent.size()) / (Energy(echoes, 0, echoes.size()) + 1e-12));
        for (size_t i = 0; i < channel.size(); ++i) channel[i] += static_cast<float>(gain * echoes[i]);
        size *= 1.09;  // A different room for each ear makes the sound wide.
    }
}

void RemoveRumble(Clip& clip) {
    for (Samples& channel : clip) {
        channel.resize(channel.size() + Frames(0.1));
        channel = HighPassed(std::move(channel), 32);
    }
}

void FoldIntoLoop(Clip& clip, double seconds) {
    for (Samples& channel : clip) {
        Samples loop(std::max<size_t>(1, Frames(seconds)));
        // What rings past the end is added to the start: in a loop of 1 s, a sound at 2.3 s lands
        // at 0.3 s.
        for (size_t i = 0; i < channel.size(); ++i) loop[i % loop.size()] += channel[i];
        channel = std::move(loop);
    }
}

void TrimTail(Clip& clip) {
    float peak = 0;
    size_t length = 1;
    for (const Samples& channel : clip) {
        for (size_t i = 0; i < channel.size(); ++i) {
            peak = std::max(peak, std::abs(channel[i]));
            // Audible means above a five-hundredth, about -54 dB, of the loudest sample so far.
            // The length is shared, so no channel is cut shorter than another.
            if (std::abs(channel[i]) > peak / 500) length = std::max(length, i + 1);
        }
    }
    const size_t fade = Frames(0.01);
    for (Samples& channel : clip) {
        channel.resize(length + fade);
        for (size_t i = 0; i < fade; ++i)
            channel[length + i] *= 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
    }
}

void SetLevel(Clip& clip, double decibels, bool loops) {
    // A loop is measured as a whole, a single sound by its loudest tenth of a second. Windows
    // overlap by about three quarters, so a short hit is not split between two.
    const size_t window = loops ? clip.front().size() : Frames(0.1);
    double loudest = 1e-12;
    for (const Samples& channel : clip) {
        const Samples heard = HighPassed(channel, 70);  // The ear, and a phone's speaker, make little of the bass.
        for (size_t start = 0; start < heard.size(); start += window / 4 + 1)
            loudest = std::max(loudest, Energy(heard, start, start + window) / static_cast<double>(window));
    }
    constexpr double knee = 0.55, ceiling = 0.82;
    const double gain = std::pow(10, decibels / 20) / std::sqrt(loudest);
    for (Samples& channel : clip) {
        for (float& sample : channel) {
            double size = std::abs(sample * gain);
            // Sizes up to 0.55 pass unchanged and greater ones bend towards 0.82 without passing
            // it: 1.0 becomes about 0.80.
            if (size > knee) size = knee + (ceiling - knee) * std::tanh((size - knee) / (ceiling - knee));
            sample = std::copysign(static_cast<float>(size), sample);
        }
    }
}

}  // namespace Morvaine::Synth
