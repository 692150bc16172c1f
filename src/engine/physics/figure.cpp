/*
 * Builds shapes out of convex pieces, each with up to four points and a radius, and answers
 * distance, overlap, ray and sweep queries on them. Add and its callers fill the figure and keep
 * its bounding corners, which the overlap and sweep queries use to skip distant pieces before the
 * exact gap is measured by Box2D. A closed outline is held as thin sides plus the `line` they came
 * from, so its inside is known only through `line`. Rays and sweeps take a direction of length 1
 * and keep the nearest hit.
 */
#include "engine/physics/figure.hpp"

#include "engine/base/polygon.hpp"
#include "engine/physics/box2d.hpp"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Morvaine::inline Engine {
namespace {

using Piece = Figure::Piece;
using Hit = Figure::Hit;

/// Distances below this are rounding noise, even a few hundred units from the origin.
constexpr float Tolerance = 0.001f;

struct Gap {
    Vector2 onFirst;
    Vector2 onSecond;
    float distance;
};

/// The shortest way between two pieces, the second moved by `shift`; of length 0 when they overlap.
Gap Between(const Piece& first, const Piece& second, Vector2 shift = {0, 0}) {
    // The proxies only point into these arrays, which must therefore outlive the b2Distance call.
    std::array<b2Vec2, 4> firstPoints, secondPoints;
    for (int i = 0; i < first.count; ++i) firstPoints[i] = ToBox2D(first.points[i]);
    for (int i = 0; i < second.count; ++i) secondPoints[i] = ToBox2D(second.points[i] + shift);

    b2DistanceInput input;
    input.proxyA.Set(firstPoints.data(), first.count, first.radius);
    input.proxyB.Set(secondPoints.data(), second.count, second.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    // A zeroed cache tells Box2D that there is no earlier result to start from.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {FromBox2D(output.pointA), FromBox2D(output.pointB), output.distance};
}

Piece PointPiece(Vector2 point) { return {{point}, 1}; }

std::pair<Vector2, Vector2> Extent(const Piece& piece) {
    Vector2 low = piece.points[0], high = low;
    for (int i = 1; i < piece.count; ++i) {
        low = Lowest(low, piece.points[i]);
        high = Highest(high, piece.points[i]);
    }
    const Vector2 margin{piece.radius, piece.radius};
    return {low - margin, high + margin};
}

bool Reaches(const Piece& piece, Vector2 min, Vector2 max) {
    const auto [low, high] = Extent(piece);
    // Compares upright boxes only, edges included: false rules a touch out, while true still needs
    // the exact test.
    return low.x <= max.x && low.y <= max.y && high.x >= min.x && high.y >= min.y;
}

void KeepNearer(std::optional<Hit>& nearest, const std::optional<Hit>& hit, float length) {
    // Of two equally near hits the first one stays.
    if (hit && hit->distance <= length && (!nearest || hit->distance < nearest->distance)) nearest = hit;
}

/// Only the right-hand side of the way from a to b, pushed out by `radius`, stops the ray.
std::optional<Hit> RayAgainstSide(Vector2 origin, Vector2 direction, Vector2 a, Vector2 b, float radius) {
    const float length = Distance(a, b);
    // A piece of a single point has no sides; its circle is tested separately.
    if (length == 0) return {};
    const Vector2 along = (b - a) / length;
    const Vector2 normal{along.y, -along.x};
    // With a (0, 0) and b (2, 0) the normal is (0, -1). A ray from (1, -3) along (0, 1) has height
    // 3 and approach 1, and hits (1, 0) at distance 3.
    const float height = Dot(origin - a, normal) - radius;
    const float approach = -Dot(direction, normal);
    // A ray that runs parallel or away is dropped here, before the division by `approach`. A start
    // up to Tolerance below the surface still hits, at distance 0.
    if (approach <= 0 || height < -Tolerance) return {};
    const float distance = std::max(height, 0.f) / approach;
    const Vector2 point = origin + direction * distance;
    const float at = Dot(point - a, along);
    // The margin at both ends keeps rays from slipping between adjoining sides. Phrased as a
    // negation, the test also turns away NaN.
    if (!(at >= -Tolerance && at <= length + Tolerance)) return {};
    return Hit{point, normal, distance};
}

std::optional<Hit> RayAgainstCircle(Vector2 origin, Vector2 direction, Vector2 center, float radius) {
    const float nearest = Dot(center - origin, direction);
    const float miss = Distance(origin + direction * nearest, center);
    if (miss > radius) return {};
    // Steps back by half the chord: from (0, 0) along (1, 0), a circle of radius 5 at (5, 3) has
    // nearest 5 and miss 3, so the hit is at 5 - 4 = 1.
    const float distance = nearest - std::sqrt(radius * radius - miss * miss);
    if (distance < 0) return {};
    const Vector2 point = origin + direction * distance;
    return Hit{point, (point - center) / radius, distance};
}

/// Each round moves as far as the present gap allows, which never oversteps a convex piece.
std::optional<Hit> SweepPiece(const Piece& still, const Piece& moving, Vector2 direction, float length) {
    constexpr int MaxRounds = 20;
    float travelled = 0;
    Gap gap = Between(still, moving);
    if (gap.distance < Tolerance) {
        // Already touching: it is in the way only if it lies ahead.
        const auto [low, high] = Extent(moving);
        const Vector2 center = (low + high) / 2.f;
        const Vector2 point = Between(still, PointPiece(center)).onFirst;
        return Dot(point - center, direction) > Tolerance ? std::optional(Hit{point, -direction, 0}) : std::nullopt;
    }
    for (int round = 0; round < MaxRounds; ++round) {
        const Vector2 normal = (gap.onSecond - gap.onFirst) / gap.distance;
        const float approach = -Dot(direction, normal);
        // Sliding along the piece or leaving it can never close the gap.
        if (approach <= Tolerance) return {};
        // Aims to stop Tolerance short of contact, so that the next gap still has a direction. A
        // head-on gap of 1 gives a move of 0.999, and the 0.001 left counts as a hit.
        travelled += (gap.distance - Tolerance) / approach;
        if (travelled > length) return {};
        gap = Between(still, moving, direction * travelled);
        if (gap.distance < 2 * Tolerance) return Hit{gap.onFirst, normal, travelled};
    }
    return {};
}

}  // namespace

void Figure::Clear() {
    // The corners and pieces stay as they are, since the first Add after this overwrites them.
    count = 0;
    line.clear();
    polygon = false;
}

void Figure::Add(const Piece& piece) {
    const auto [low, high] = Extent(piece);
    min = count == 0 ? low : Lowest(min, low);
    max = count == 0 ? high : Highest(max, high);
    if (count == 0) {
        first = piece;
    } else {
        // A figure of one piece lives in `first` alone. From the second piece on, `more` holds
        // them all, and assign also discards leftovers from before a Clear.
        if (count == 1) more.assign(1, first);
        more.push_back(piece);
    }
    ++count;
}

void Figure::AddBox(const Affine& placement, Vector2 center, Vector2 size, float radius) {
    Vector2 half = Vector2{std::abs(size.x), std::abs(size.y)} / 2;
    // A mirroring placement would reverse the order of the corners and turn the sides' normals
    // inwards; flipping the half width reverses it back.
    if (placement.Mirrors()) half.x = -half.x;
    const Vector2 across{half.x, -half.y};
    Add({{placement.Point(center - half), placement.Point(center + across), placement.Point(center + half),
          placement.Point(center - across)},
         4,
         radius});
}

void Figure::AddCapsule(Vector2 from, Vector2 to, float radius) { Add({{from, to}, from == to ? 1 : 2, radius}); }

void Figure::SetLine(const Affine& placement, Vector2 offset, std::span<const Vector2> points, bool closed) {
    // The solver refuses a side shorter than its slop.
    const auto apart = [](Vector2 a, Vector2 b) { return Distance(a, b) > 2 * b2_linearSlop; };
    Clear();
    for (const Vector2 point : points) {
        const Vector2 placed = placement.Point(point + offset);
        // Measured after placement, from the last point kept: of points at 0, 1.5 and 3 slops
        // along a line, the second is dropped and the third stays.
        if (line.empty() || apart(line.back(), placed)) line.push_back(placed);
    }
    while (closed && line.size() > 1 && !apart(line.back(), line.front())) line.pop_back();
    // With fewer than three points left there is no area, and two of them make a plain line that
    // is solid from both sides.
    polygon = closed && line.size() > 2;
    // RayAgainstSide stops rays only on the right of a side, so the outline must run with its
    // outside there.
    if (polygon && Polygon::SignedArea(line) < 0) std::ranges::reverse(line);
    for (size_t i = 1; i < line.size(); ++i) AddCapsule(line[i - 1], line[i], 0);
    if (polygon) AddCapsule(line.back(), line.front(), 0);
}

bool Figure::IsCloseTo(const Figure& other) const {
    const auto close = [](Vector2 a, Vector2 b) { return Distance(a, b) < Tolerance; };
    // Pieces are compared in order, so the same outline begun at another point counts as
    // different.
    return std::ranges::equal(Pieces(), other.Pieces(), [&](const Piece& a, const Piece& b) {
        return a.count == b.count && std::abs(a.radius - b.radius) < Tolerance &&
               std::ranges::equal(a.points, b.points, close);
    });
}

bool Figure::Contains(Vector2 point) const {
    // The pieces of a polygon are only its sides and would miss a point deep inside.
    if (polygon) return Polygon::Contains(line, point);
    return std::ranges::any_of(Pieces(), [&](const Piece& piece) {
        return Reaches(piece, point, point) && Between(piece, PointPiece(point)).distance < b2_epsilon;
    });
}

bool Figure::Overlaps(const Figure& other) const {
    for (const Piece& mine : Pieces()) {
        if (!Reaches(mine, other.min, other.max)) continue;
        const auto [low, high] = Extent(mine);
        for (const Piece& theirs : other.Pieces()) {
            if (Reaches(theirs, low, high) && Between(mine, theirs).distance < Tolerance / 10) return true;
        }
    }
    // No outlines cross, so either figure is wholly inside the other or wholly outside.
    const auto encloses = [](const Figure& outer, const Figure& inner) {
        // With nothing crossing, one point speaks for a whole piece, but separate pieces may lie
        // apart, so each is tried.
        return outer.polygon &&
               std::ranges::any_of(inner.Pieces(), [&](const Piece& piece) { return outer.Contains(piece.points[0]); });
    };
    return encloses(*this, other) || encloses(other, *this);
}

Vector2 Figure::ClosestPoint(Vector2 point) const {
    if (Contains(point)) return point;
    // An empty figure leaves this untouched and returns the point itself.
    Gap nearest{point, point, std::numeric_limits<float>::max()};
    for (const Piece& piece : Pieces()) {
        if (const Gap gap = Between(piece, PointPiece(point)); gap.distance < nearest.distance) nearest = gap;
    }
    return nearest.onFirst;
}

std::optional<Hit> Figure::Raycast(Vector2 origin, Vector2 direction, float length) const {
    // A start just under the surface still counts as outside, or a body resting flush would miss its floor.
    if (!polygon && Contains(origin) && Contains(origin - direction * Tolerance)) return {};
    std::optional<Hit> nearest;
    for (const Piece& piece : Pieces()) {
        // A polygon's side faces outwards only. Other pieces are walked all the way round, so a
        // two-point piece is tested there and back and stops rays from both sides.
        const int sides = polygon ? 1 : piece.count;
        for (int i = 0; i < sides; ++i) {
            const Vector2 a = piece.points[i], b = piece.points[(i + 1) % piece.count];
            KeepNearer(nearest, RayAgainstSide(origin, direction, a, b, piece.radius), length);
            // The corners of a rounded piece are circles; without a radius there is nothing to
            // test, and the normal would divide by zero.
            if (piece.radius > 0) KeepNearer(nearest, RayAgainstCircle(origin, direction, a, piece.radius), length);
        }
    }
    return nearest;
}

std::optional<Hit> Figure::Sweep(const Figure& moving, Vector2 direction, float length) const {
    // The box covers the whole way: corners 0 to 1 moved 3 to the right span 0 to 4.
    const Vector2 low = Lowest(moving.min, moving.min + direction * length);
    const Vector2 high = Highest(moving.max, moving.max + direction * length);
    std::optional<Hit> nearest;
    for (const Piece& piece : Pieces()) {
        // The moving figure is swept by its first piece alone, so it must not be empty.
        if (Reaches(piece, low, high))
            KeepNearer(nearest, SweepPiece(piece, moving.Pieces().front(), direction, length), length);
    }
    return nearest;
}

}  // namespace Morvaine::inline Engine
