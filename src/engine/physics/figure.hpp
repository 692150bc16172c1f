#pragma once

#include "engine/base/math.hpp"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Morvaine::inline Engine {

/// The outline of a collider or a query, with the geometry that triggers and queries need.
class Figure {
public:
    /// A point, a segment or a counter-clockwise quadrilateral, grown by `radius`.
    struct Piece {
        std::array<Vector2, 4> points{};
        int count = 0;
        float radius = 0;
    };
    struct Hit {
        Vector2 point;
        Vector2 normal;
        float distance;
    };

    /// Keeps the memory, so that a moving figure is rebuilt without allocating.
    void Clear();
    void AddBox(const Affine& placement, Vector2 center, Vector2 size, float radius = 0);
    /// A circle when both ends are the same.
    void AddCapsule(Vector2 from, Vector2 to, float radius);
    /// Makes the figure one line of segments or, when `closed`, the solid polygon that they enclose.
    void SetLine(const Affine& placement, Vector2 offset, std::span<const Vector2> points, bool closed);

    bool IsEmpty() const { return count == 0; }
    bool IsPolygon() const { return polygon; }
    std::span<const Piece> Pieces() const {
        return count > 1 ? std::span<const Piece>(more) : std::span(&first, count);
    }
    /// The corners given to SetLine (a polygon's run counter-clockwise); otherwise none.
    std::span<const Vector2> Line() const { return line; }
    Vector2 Min() const { return min; }
    Vector2 Max() const { return max; }

    /// The same but for rounding noise.
    bool IsCloseTo(const Figure& other) const;
    bool Contains(Vector2 point) const;
    bool Overlaps(const Figure& other) const;
    /// The point itself when it lies inside.
    Vector2 ClosestPoint(Vector2 point) const;
    /// Where a ray along the unit vector `direction` first goes in; the way out of a solid is no hit.
    std::optional<Hit> Raycast(Vector2 origin, Vector2 direction, float length) const;
    /// Where the one piece of `moving`, pushed along the unit vector `direction`, first runs into this figure.
    std::optional<Hit> Sweep(const Figure& moving, Vector2 direction, float length) const;

private:
    void Add(const Piece& piece);

    /// A box or a circle is one piece, kept here beside the rest of its collider; a figure of more keeps all of them
    /// in `more`.
    Piece first;
    std::vector<Piece> more;
    size_t count = 0;
    std::vector<Vector2> line;
    bool polygon = false;
    Vector2 min{0, 0};
    Vector2 max{0, 0};
};

}  // namespace Morvaine::inline Engine
