/*
 * Casts the rays one by one and stops at the first hit; with no rays there is no ground.
 */
#include "core/shared/ground_check.hpp"

#include "engine/physics/physics.hpp"

namespace Morvaine {

bool GroundCheck::CheckGround(Vector2 origin, LayerMask groundLayer) const {
    // Both ends get a ray: size 1 with 3 rays starts them at 0, 0.5 and 1. A single ray would
    // divide by zero.
    const float spacing = count > 1 ? surfaceSize / static_cast<float>(count - 1) : 0;
    for (int i = 0; i < count; ++i) {
        const Vector2 start = origin + surfaceDirection * (spacing * static_cast<float>(i));
        if (Physics::Raycast(start, direction, distance, groundLayer)) return true;
    }
    return false;
}

}  // namespace Morvaine
