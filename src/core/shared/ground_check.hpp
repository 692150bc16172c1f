#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/layers.hpp"

namespace Morvaine {

/// A row of parallel rays that tells whether a body stands on something.
struct GroundCheck {
    Vector2 direction;
    /// The rays start along this direction, spread over surfaceSize.
    Vector2 surfaceDirection;
    float surfaceSize = 0;
    float distance = 0;
    int count = 0;

    /// `origin` is where the first ray starts.
    bool CheckGround(Vector2 origin, LayerMask groundLayer) const;
};

}  // namespace Morvaine
