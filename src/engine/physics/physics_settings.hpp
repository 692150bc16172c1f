#pragma once

#include <array>

#include "engine/content/asset.hpp"
#include "engine/scene/layers.hpp"

namespace Morvaine::inline Engine {

/// The record "engine/physics".
struct PhysicsSettings : Record {
    Vector2 gravity{0, -9.81f};
    LayerMask defaultRaycastLayers;
    /// For a layer, those that it meets. Each pair is written once; pairs not written pass through each other.
    OrderedMap<std::string, LayerMask> meets;

    FIELDS(PhysicsSettings, Record, gravity, defaultRaycastLayers, meets)

    LayerMask LayersMetBy(int layer) const { return matrix[layer]; }
    void OnValidate() override;

private:
    std::array<LayerMask, 32> matrix;
};

}  // namespace Morvaine::inline Engine
