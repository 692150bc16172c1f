#pragma once

#include "engine/base/math.hpp"

// As a range, a vector runs from x to y.

namespace Morvaine::VectorUtils {

Vector2Int Clamp(Vector2Int vector, Vector2Int xRange, Vector2Int yRange);
/// From zero.
Vector2Int Clamp(Vector2Int vector, int xMax, int yMax);
/// Swaps x and y when asked to.
constexpr Vector2Int Invert(Vector2Int vector, bool inverse) {
    return inverse ? Vector2Int{vector.y, vector.x} : vector;
}
/// Eases in and out; t is clamped.
Vector3 SmoothStep(Vector3 start, Vector3 end, float t);

}  // namespace Morvaine::VectorUtils

namespace Morvaine::VectorExtensions {

/// The upper bound is excluded.
int RandomRange(Vector2Int range);
/// Both bounds are included.
float RandomRange(Vector2 range);
/// The same, rounded.
int RandomRangeAround(Vector2 range);

Vector2Int Abs(Vector2Int vector);
Vector2 Abs(Vector2 vector);
constexpr bool IsOutRange(Vector2 range, float value) { return value < range.x || value > range.y; }
constexpr bool InsideRange(Vector2 range, float value) { return range.x <= value && value <= range.y; }
constexpr Vector2 InvertXY(Vector2 vector) { return {vector.y, vector.x}; }
constexpr Vector3 ToVector3(Vector2 vector) { return {vector.x, vector.y, 0}; }

}  // namespace Morvaine::VectorExtensions
