/*
 * Measures, tests and triangulates outlines given as corner points, with the last corner joined to
 * the first. Triangulate cuts off one ear at a time, a corner that turns left and whose triangle
 * holds no other remaining corner, and relies on SignedArea to put the corners in
 * counter-clockwise order first.
 */
#include "engine/base/polygon.hpp"

#include <algorithm>
#include <numeric>

namespace Morvaine::inline Engine::Polygon {
namespace {

/// Positive when the way from a over b to c turns left.
float Turn(Vector2 a, Vector2 b, Vector2 c) { return Cross(b - a, c - a); }

bool IsEar(std::span<const Vector2> outline, const std::vector<int>& remaining, std::array<int, 3> corner) {
    const Vector2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    return Turn(a, b, c) > 0 && std::ranges::none_of(remaining, [&](int index) {
               const Vector2 p = outline[index];
               // Corners are compared by position, so a repeated point does not block its own ear.
               // A point on an edge does.
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

}  // namespace

float SignedArea(std::span<const Vector2> outline) {
    float twice = 0;
    // A fan from corner 0: parts outside a concave outline cancel out.
    for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

bool Contains(std::span<const Vector2> outline, Vector2 point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Only an edge whose ends lie on different sides of the point's height counts, so b.y -
        // a.y is never 0 here.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vector2> outline) {
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    if (SignedArea(outline) < 0) std::ranges::reverse(remaining);

    std::vector<std::array<int, 3>> triangles;
    size_t at = 0;
    // A full round without an ear ends the loop, with the triangles found so far.
    for (size_t misses = 0; remaining.size() >= 3 && misses < remaining.size();) {
        const size_t count = remaining.size();
        at %= count;
        const std::array corner{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        if (IsEar(outline, remaining, corner)) {
            triangles.push_back(corner);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace Morvaine::inline Engine::Polygon
