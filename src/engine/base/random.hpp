#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/math.hpp"

namespace Morvaine::inline Engine {

/// A stream of random numbers. Looks and sounds keep one of their own, so that they never change the game's rolls.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }

private:
    uint64_t state;
};

/// The game's shared random source.
namespace Random {

/// From 0 to 1, both included.
float Value();
/// Both bounds included.
float Range(float low, float high);
/// The upper bound is excluded; an empty range gives the lower.
int Range(int low, int high);
Vector2 InsideUnitCircle();

/// Restarts the source, and ends a replacement.
void Seed(uint64_t seed);
/// Takes every Value from the given function instead: 0 rolls the lowest of any range and 1 the highest.
void Replace(std::function<float()> source);

}  // namespace Random

}  // namespace Morvaine::inline Engine
