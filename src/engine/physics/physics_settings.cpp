/*
 * Spreads the layer pairs, each written once, into a matrix that reads the same both ways.
 */
#include "engine/physics/physics_settings.hpp"

namespace Morvaine::inline Engine {

REGISTER(PhysicsSettings);

void PhysicsSettings::OnValidate() {
    for (const auto& [layerName, others] : meets) {
        const Layer layer = Layer::Named(layerName);
        // Bits are added, not assigned, to keep those mirrored from other entries.
        matrix[layer] = matrix[layer] | others;
        for (int other = 0; other < std::ssize(matrix); ++other) {
            if (others.Contains(other)) matrix[other] = matrix[other] | LayerMask::Of(layer);
        }
    }
}

}  // namespace Morvaine::inline Engine
