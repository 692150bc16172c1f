#pragma once

#include "engine/base/math.hpp"

#include <array>
#include <span>
#include <vector>

namespace Morvaine::inline Engine::Polygon {

/// The enclosed area: positive when the outline runs counter-clockwise.
float SignedArea(std::span<const Vector2> outline);

bool Contains(std::span<const Vector2> outline, Vector2 point);

/// Cuts an outline that does not cross itself (concave or not, either winding) into counter-clockwise
/// triangles, given as indices into it.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vector2> outline);

}  // namespace Morvaine::inline Engine::Polygon
