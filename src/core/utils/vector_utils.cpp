/*
 * Clamps, eases, rolls and takes absolute values of vectors, mostly component by component.
 */
#include "core/utils/vector_utils.hpp"

#include "engine/base/random.hpp"

namespace Morvaine::VectorUtils {

Vector2Int Clamp(Vector2Int vector, Vector2Int xRange, Vector2Int yRange) {
    return {Engine::Clamp(vector.x, xRange.x, xRange.y), Engine::Clamp(vector.y, yRange.x, yRange.y)};
}

Vector2Int Clamp(Vector2Int vector, int xMax, int yMax) { return Clamp(vector, {0, xMax}, {0, yMax}); }

Vector3 SmoothStep(Vector3 start, Vector3 end, float t) {
    t = Clamp01(t);
    // Flat at both ends and steepest in the middle: t = 0.25 gives 0.1875 - 0.03125 = 0.15625,
    // while 0.5 stays 0.5.
    const float eased = 3 * t * t - 2 * t * t * t;
    return end * eased + start * (1 - eased);
}

}  // namespace Morvaine::VectorUtils

namespace Morvaine::VectorExtensions {

int RandomRange(Vector2Int range) { return Random::Range(range.x, range.y); }

float RandomRange(Vector2 range) { return Random::Range(range.x, range.y); }

// The float overload does the roll, so the end values come up less often: over [0, 2], 0 and 2
// each get a quarter and 1 gets half.
int RandomRangeAround(Vector2 range) { return RoundToInt(RandomRange(range)); }

Vector2Int Abs(Vector2Int vector) {
    const Vector2 size = Abs(Vector2{static_cast<float>(vector.x), static_cast<float>(vector.y)});
    return {RoundToInt(size.x), RoundToInt(size.y)};
}

Vector2 Abs(Vector2 vector) { return {std::abs(vector.x), std::abs(vector.y)}; }

}  // namespace Morvaine::VectorExtensions
