#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine::MorvaineExtensions {

/// Places the collider's body away from a hit that came from the side `xDirection` (1 is the right), or against a wall
/// that is up to half its width further off. The collider must be centred on its body.
void Knockback(Collider& collider, float maxDisplacement, LayerMask stopLayers, float xDirection);

}  // namespace Morvaine::MorvaineExtensions
