#pragma once

#include <vector>

#include "engine/base/color.hpp"

namespace Morvaine::inline Engine {

class Reader;

struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A cubic Hermite curve, clamped outside its keys and 0 without any.
/// In content: a constant, or keys [time, value] joined by straight lines, [time, value, tangent] or
/// [time, value, inTangent, outTangent].
struct Curve {
    std::vector<Keyframe> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    void Read(const Reader& reader);
};

/// Colour and alpha over a time from 0 to 1: white without colour keys, opaque without alpha keys.
/// In content: one colour, a list of evenly spaced colours, or a list of [time, colour].
struct Gradient {
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1, time = 0;
    };
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    Color Evaluate(float time) const;

    void Read(const Reader& reader);
};

}  // namespace Morvaine::inline Engine
