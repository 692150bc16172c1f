/*
 * Holds the sample rate, unit conversions, repeatable random numbers and the filter that the synth
 * is built on. Dice and Filter carry state from call to call, so the order of calls shapes their
 * results.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

namespace Morvaine::Synth {

constexpr int sampleRate = 32000;
constexpr double tau = 2 * std::numbers::pi;

using Samples = std::vector<float>;

inline size_t Frames(double seconds) { return static_cast<size_t>(std::llround(std::max(0.0, seconds) * sampleRate)); }

inline double Semitones(double count) { return std::exp2(count / 12); }

/// Random numbers seeded by a name, so that a recipe sounds the same on every machine.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        for (const char c : seed) state = (state ^ static_cast<uint8_t>(c)) * 0x100000001b3;
    }

    /// Between -1 and 1.
    double Signed() {
        // Unsigned arithmetic wraps by definition. The top 53 bits fit a double exactly and scale
        // to 0 up to 2 before the shift down.
        state = state * 6364136223846793005 + 1442695040888963407;
        return static_cast<double>(state >> 11) * 0x1p-52 - 1;
    }

    /// Between 0 and 1.
    double Unit() { return (Signed() + 1) / 2; }

private:
    uint64_t state = 0xcbf29ce484222325;
};

/// A two-pole filter that stays stable while it is swept.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    void Tune(double hertz, double resonance) {
        // The cap keeps the tangent below its pole at 0.5: 20000 Hz is treated as 15360.
        gain = std::tan(std::numbers::pi * std::min(hertz / sampleRate, 0.48));
        damping = 1 / resonance;
        scale = 1 / (1 + gain * (gain + damping));
    }

    Outputs Step(double input) {
        const double high = (input - (damping + gain) * first - second) * scale;
        const double band = gain * high + first;
        const double low = gain * band + second;
        first = gain * high + band;
        second = gain * band + low;
        // Scaling the band by the damping holds its peak at 1 whatever the resonance.
        return {low, band * damping, high};
    }

private:
    double gain = 0, damping = 1, scale = 1, first = 0, second = 0;
};

}  // namespace Morvaine::Synth
