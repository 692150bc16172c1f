/*
 * Pushes a body sideways, using a box cast to choose between the full displacement and a stop at a
 * wall.
 */
#include "core/utils/morvaine_extensions.hpp"

#include "engine/physics/physics.hpp"
#include "engine/scene/transform.hpp"

namespace Morvaine::MorvaineExtensions {

void Knockback(Collider& collider, float maxDisplacement, LayerMask stopLayers, float xDirection) {
    Transform& body = *collider.AttachedBody()->transform;
    const Bounds bounds = collider.GetBounds();
    const RaycastHit wall = Physics::BoxCast(bounds.center, bounds.Size(), {-xDirection, 0},
                                             bounds.extents.x + maxDisplacement, stopLayers);
    // With xDirection 1, a wall at -2 and a half-width of 0.5, the body ends at -1.5, its edge
    // touching the wall.
    const float x =
        wall ? wall.point.x + bounds.extents.x * xDirection : body.Position().x - xDirection * maxDisplacement;
    body.SetPosition({x, body.Position().y, 0});
}

}  // namespace Morvaine::MorvaineExtensions
