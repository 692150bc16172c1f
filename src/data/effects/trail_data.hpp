#pragma once

#include "engine/render/material.hpp"

namespace Morvaine {

/// How a trail of after-images looks.
struct TrailData {
    /// Seconds between two images.
    float spawnFrequency = 0;
    /// Seconds that an image takes to fade.
    float effectDuration = -1;
    /// The size that an image grows to.
    float scale = 1;
    Ref<Material> material;

    FIELDS(TrailData, void, spawnFrequency, effectDuration, scale, material)
};

}  // namespace Morvaine
