#pragma once

#include "engine/content/asset.hpp"

namespace Morvaine::inline Engine {

/// The tremble of one axis.
struct NoiseWave {
    /// In hertz.
    float frequency = 0;
    /// In units, or in degrees for an orientation.
    float amplitude = 0;

    FIELDS(NoiseWave, void, frequency, amplitude)
};

struct NoiseChannel {
    NoiseWave x, y, z;

    FIELDS(NoiseChannel, void, x, y, z)
};

/// How a camera trembles: the sum of its channels.
struct NoiseProfile : Record {
    std::vector<NoiseChannel> positionNoise, orientationNoise;

    FIELDS(NoiseProfile, Record, positionNoise, orientationNoise)
};

}  // namespace Morvaine::inline Engine
