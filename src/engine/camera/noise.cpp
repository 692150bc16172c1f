/*
 * Builds the camera shake from layered smooth waves that depend on nothing but the phase and a
 * seed. Advance moves the phase, and Offset and Roll read it without changing it, so asking twice
 * between advances gives the same shake. A missing profile gives no shake.
 */
#include "engine/camera/noise.hpp"

namespace Morvaine::inline Engine {

REGISTER(CameraNoise);

namespace {

/// The height of one crest, from a half to 1. Crests lie on alternate sides, so that a shake never stalls.
float Crest(int index, uint32_t seed) {
    uint32_t hash = (static_cast<uint32_t>(index) + seed * 0x9e3779b9u) * 0x85ebca6bu;
    hash = (hash ^ hash >> 15) * 0xc2b2ae35u;
    return (0.5f + 0.5f * static_cast<float>(hash >> 16) / 0xffff) * (index % 2 == 0 ? 1.0f : -1.0f);
}

float Wave(double cycles, uint32_t seed) {
    const double crests = cycles * 2 + seed * 0.37;
    const int index = FloorToInt(crests);
    // The fraction since the last crest, eased by the smoothstep below so that the wave is flat at
    // every crest.
    const auto t = static_cast<float>(crests - index);
    return Lerp(Crest(index, seed), Crest(index + 1, seed), t * t * (3 - 2 * t));
}

}  // namespace

float CameraNoise::Sum(const std::vector<NoiseChannel>& layers, NoiseWave NoiseChannel::* axis, uint32_t seed) const {
    float sum = 0;
    for (const NoiseChannel& layer : layers) {
        const NoiseWave& channel = layer.*axis;
        // Seeds start at 0, 1 and 2 and step by 3, so x uses 3, 6, 9, y 4, 7, 10 and roll 5, 8,
        // 11: no two waves share one.
        sum += channel.amplitude * Wave(phase * channel.frequency, seed += 3);
    }
    return sum * amplitudeGain;
}

Vector2 CameraNoise::Offset() const {
    if (!profile) return {};
    return {Sum(profile->positionNoise, &NoiseChannel::x, 0), Sum(profile->positionNoise, &NoiseChannel::y, 1)};
}

float CameraNoise::Roll() const { return profile ? Sum(profile->orientationNoise, &NoiseChannel::z, 2) : 0; }

}  // namespace Morvaine::inline Engine
