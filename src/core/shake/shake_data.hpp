#pragma once

#include "engine/camera/noise_profile.hpp"

namespace Morvaine {

/// A request for a shake. Times are seconds.
struct ShakeParameters {
    /// A request below the running shake's order is ignored.
    int sortOrder = 0;
    float fadeIn = 0, duration = 1, fadeOut = 0;
    /// Without one the shake has its power and no noise.
    Ref<NoiseProfile> noiseProfile;

    float TotalDuration() const { return fadeIn + duration + fadeOut; }

    FIELDS(ShakeParameters, void, sortOrder, fadeIn, duration, fadeOut, noiseProfile)
};

struct ShakeData : Record {
    ShakeParameters shakeParameters;

    operator const ShakeParameters&() const { return shakeParameters; }

    FIELDS(ShakeData, Record, shakeParameters)
};

/// One frame of a shake.
struct ShakeResult {
    /// From 0 to 1, whatever the screen-shake option says.
    float power = 0;
    std::vector<NoiseChannel> positionNoise, orientationNoise;

    ShakeResult() = default;
    ShakeResult(const NoiseProfile* profile, float power) : power(power) { SetNoise(profile); }

    void SetNoise(const NoiseProfile* profile);
    /// The channels of both, at the greater power.
    ShakeResult operator+(const ShakeResult& other) const;
};

}  // namespace Morvaine
