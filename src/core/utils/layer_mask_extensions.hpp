#pragma once

#include "engine/physics/collider.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/scene_object.hpp"

/// Whether a layer is one of a mask's, asked of whatever holds the layer. A layer number counts modulo 32.
namespace Morvaine::LayerMaskExtensions {

constexpr bool CompareLayer(LayerMask mask, int layer) { return mask.Contains(layer); }
constexpr bool CompareLayer(int layer, LayerMask mask) { return mask.Contains(layer); }
constexpr bool CompareLayer(int layer, int mask) { return LayerMask{static_cast<uint32_t>(mask)}.Contains(layer); }
inline bool CompareLayer(const SceneObject& object, LayerMask mask) { return mask.Contains(object.GetLayer()); }
inline bool CompareLayer(const Collider& collider, LayerMask mask) { return CompareLayer(*collider.sceneObject, mask); }

}  // namespace Morvaine::LayerMaskExtensions
