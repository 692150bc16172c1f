/*
 * Reads curves and gradients from content and evaluates them at a time. Both evaluations go
 * through one key search, which relies on keys sorted by time; the readers refuse lists that are
 * not. Tangents left out in content are filled in while reading, so evaluation needs no special
 * case for straight lines.
 */
#include "engine/base/curve.hpp"

#include <algorithm>

#include "engine/content/reader.hpp"

namespace Morvaine::inline Engine {
namespace {

/// Interpolates between the two keys round a time, and holds the first and the last outside them.
template <class Key, class Result, class Between>
Result Sample(const std::vector<Key>& keys, float time, Result Key::* value, Between between) {
    // Finds the first key strictly later than time, so of several keys at one time the last wins,
    // and the two keys interpolated between never share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    return between(next[-1], *next, InverseLerp(next[-1].time, next->time, time));
}

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    return Sample(keys, time, &Keyframe::value, [](const Keyframe& a, const Keyframe& b, float t) {
        // Tangents are per unit of time while t runs from 0 to 1, hence the factor span. From (0,
        // 0) to (2, 4) with both tangents 2, t = 0.5 gives 0.5 + 2 - 0.5 = 2, on the straight
        // line.
        const float span = b.time - a.time, t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (3 * t2 - 2 * t3) * b.value +
               (t3 - t2) * span * b.inTangent;
    });
}

void Curve::Read(const Reader& reader) {
    if (reader.json.IsNumber()) {
        keys = {{0, reader.As<float>()}};
        return;
    }
    keys.clear();
    for (size_t i = 0; i < reader.Count(); ++i) {
        const auto numbers = reader[i].As<std::vector<float>>();
        if (numbers.size() < 2 || numbers.size() > 4) reader[i].Expected("[time, value] and up to two tangents");
        if (i > 0 && numbers[0] < keys.back().time) reader[i].Fail("keys must be in the order of time");
        // With three numbers back() is the third, so one tangent serves both sides. With two it is
        // the value, which the next line overwrites.
        Keyframe key{numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0, numbers.back()};
        if (numbers.size() == 2) key.inTangent = key.outTangent = i > 0 ? Slope(keys.back(), key) : 0;
        // The previous key's outgoing slope is known only now. For [0, 0], [1, 2], [3, 2] the
        // middle key arrives with 2 on both sides and here gets 0 as its outgoing tangent.
        if (i > 0 && reader[i - 1].Count() == 2) keys.back().outTangent = Slope(keys.back(), key);
        keys.push_back(key);
    }
}

Color Gradient::Evaluate(float time) const {
    const auto colorBetween = [](const ColorKey& a, const ColorKey& b, float t) { return Lerp(a.color, b.color, t); };
    const auto alphaBetween = [](const AlphaKey& a, const AlphaKey& b, float t) { return Lerp(a.alpha, b.alpha, t); };
    const Color color = colorKeys.empty() ? Color::White : Sample(colorKeys, time, &ColorKey::color, colorBetween);
    return color.WithAlpha(alphaKeys.empty() ? 1 : Sample(alphaKeys, time, &AlphaKey::alpha, alphaBetween));
}

void Gradient::Read(const Reader& reader) {
    *this = {};
    const auto add = [this](float time, Color color) {
        colorKeys.push_back({color, time});
        alphaKeys.push_back({color.a, time});
    };
    if (reader.json.IsString()) return add(0, reader.As<Color>());
    const size_t count = reader.Count();
    for (size_t i = 0; i < count; ++i) {
        const Reader key = reader[i];
        if (key.json.Elements().size() == 2) {
            add(key[0].As<float>(), key[1].As<Color>());
        } else {
            // Three plain colours land at 0, 0.5 and 1; a single one goes to 0, which avoids
            // dividing by zero.
            add(count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0, key.As<Color>());
        }
    }
    // Checking the colours covers the alphas too, as add gives both the same time.
    if (!std::ranges::is_sorted(colorKeys, {}, &ColorKey::time)) reader.Fail("keys must be in the order of time");
}

}  // namespace Morvaine::inline Engine
