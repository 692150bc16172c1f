/*
 * Draws random numbers from one shared stream, or from a replacement function while one is set.
 * The ranges and the circle draw through Random::Value, so they follow either source.
 */
#include "engine/base/random.hpp"

#include <algorithm>

namespace Morvaine::inline Engine {
namespace {
RandomStream shared;
std::function<float()> replacement;
}  // namespace

float RandomStream::Value() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;  // SplitMix64
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // The top 24 bits over their largest value, so both 0 and 1 can come up.
    return static_cast<float>((bits ^ bits >> 31) >> 40) / 0xffffff;
}

float Random::Value() { return replacement ? replacement() : shared.Value(); }

float Random::Range(float low, float high) { return LerpUnclamped(low, high, Value()); }

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const int64_t count = int64_t{high} - low;
    // A Value of 1 would give high itself: Range(0, 3) would reach 3, and the minimum makes it 2.
    return static_cast<int>(low + std::min(static_cast<int64_t>(Value() * static_cast<double>(count)), count - 1));
}

Vector2 Random::InsideUnitCircle() {
    // The root spreads points evenly: half the radius holds a quarter of the area.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Value() * 360);
}

void Random::Seed(uint64_t seed) {
    shared = RandomStream(seed);
    replacement = nullptr;
}

void Random::Replace(std::function<float()> source) { replacement = std::move(source); }

}  // namespace Morvaine::inline Engine
