/*
 * Turns a collider's local figure into Box2D fixtures, and judges whether a contact counts as
 * landing on a surface. CreateFixtures picks a route by the kind of figure and body: pieces,
 * triangles or sides. Each route ends in FixtureMaker::Add, which appends to the collider's
 * fixture list and clears nothing, so calling it twice doubles the shapes.
 */
#include "engine/physics/fixtures.hpp"

#include "engine/base/polygon.hpp"

namespace Morvaine::inline Engine {
namespace {

class FixtureMaker {
public:
    FixtureMaker(ColliderProxy& collider, b2Body& body) : collider(collider), body(body) {}

    // Four points make a rounded polygon and one a circle; a segment becomes a circle at each end
    // with a rectangle between them.
    void AddPiece(const Figure::Piece& piece) {
        const Vector2 from = piece.points[0], to = piece.points[1];
        if (piece.count == 4) return AddConvex(piece.points, piece.radius);
        AddCircle(from, piece.radius);
        if (piece.count == 1) return;
        AddCircle(to, piece.radius);
        // Box2D polygons carry a skin of b2_polygonRadius, so the rectangle is made that much
        // narrower on each side to end flush with the circles.
        const Vector2 side = Perpendicular(to - from).Normalized() * (piece.radius - b2_polygonRadius);
        AddConvex(std::array{from - side, to - side, to + side, from + side}, 0);
    }

    void AddTriangles(std::span<const Vector2> outline) {
        for (const auto [a, b, c] : Polygon::Triangulate(outline)) {
            AddConvex(std::array{outline[a], outline[b], outline[c]}, 0);
        }
    }

    /// Each side knows its neighbours, which is what keeps a sliding box from catching on the corners.
    void AddSides(std::span<const Vector2> line, bool closed) {
        // The count is signed because corner() is asked for index -1.
        const auto count = std::ssize(line);
        const auto corner = [&](std::ptrdiff_t index) {
            if (closed) return ToBox2D(line[(index + count) % count]);
            // Beyond its ends an open line is prolonged straight: ends at x = 0 and x = 1 give a
            // neighbour at x = -1. The loop below skips a line of one point, so line[1] exists
            // here.
            if (index < 0) return ToBox2D(line[0] * 2 - line[1]);
            return ToBox2D(index < count ? line[index] : line[count - 1] * 2 - line[count - 2]);
        };
        for (std::ptrdiff_t i = 0; i < (closed ? count : count - 1); ++i) {
            // A one-sided edge collides on the right of its direction, which is the outside of a
            // counter-clockwise outline.
            b2EdgeShape side;
            side.SetOneSided(corner(i - 1), corner(i), corner(i + 1), corner(i + 2));
            Add(side);
            if (closed) continue;
            // An open line has no inside, so the reversed edge makes it solid from the other side
            // too; three points give four fixtures.
            side.SetOneSided(corner(i + 2), corner(i + 1), corner(i), corner(i - 1));
            Add(side);
        }
    }

private:
    void AddCircle(Vector2 center, float radius) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(center);
        circle.m_radius = radius;
        if (radius > b2_linearSlop) Add(circle);
    }

    void AddConvex(std::span<const Vector2> corners, float radius) {
        // Box2D aborts on a sliver, and nothing could touch one anyway.
        std::array<b2Vec2, 4> points;
        for (size_t i = 0; i < corners.size(); ++i) {
            if (Distance(corners[i], corners[(i + 1) % corners.size()]) < b2_linearSlop) return;
            points[i] = ToBox2D(corners[i]);
        }
        // Corners well apart can still lie on one line, which the edge test above lets through. A
        // negative area is dropped here as well.
        if (Polygon::SignedArea(corners) < b2_linearSlop * b2_linearSlop) return;
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int>(corners.size()));
        // The polygon starts with Box2D's own skin as its radius, so the rounding is added rather
        // than assigned.
        polygon.m_radius += radius;
        Add(polygon);
    }

    // CreateFixture clones the shape, so callers may pass one from the stack. The fixture keeps
    // the proxy's address, which ProxyOf reads back, so the proxy must not move while its fixtures
    // live.
    void Add(const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.density = 1;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        collider.fixtures.push_back(body.CreateFixture(&definition));
    }

    ColliderProxy& collider;
    b2Body& body;
};

float Bottom(const b2Fixture& fixture) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box.lowerBound.y;
}

}  // namespace

void CreateFixtures(ColliderProxy& collider, b2Body& body) {
    const Figure& figure = collider.localFigure;
    FixtureMaker maker(collider, body);
    if (figure.Line().empty()) {
        for (const Figure::Piece& piece : figure.Pieces()) maker.AddPiece(piece);
    } else if (figure.IsPolygon() && body.GetType() == b2_dynamicBody) {
        maker.AddTriangles(figure.Line());  // bare sides have no mass and pass through other sides
    } else {
        // Also taken by an open line on a dynamic body; only polygons are cut into triangles
        // there.
        maker.AddSides(figure.Line(), figure.IsPolygon());
    }
}

bool LandsOn(b2Contact& contact, b2Fixture& surface, b2Fixture& rider) {
    constexpr float LeastUpward = 0.5f;   // the cosine of the steepest slope that still carries
    constexpr float DeepestFeet = 0.08f;  // units below the surface
    constexpr float FastestRise = 1;      // units a second away from it

    b2WorldManifold touch;
    contact.GetWorldManifold(&touch);
    // Box2D's normal runs from fixture A to B; it is turned here to point from the surface to the
    // rider, whichever came first.
    const b2Vec2 normal = contact.GetFixtureA() == &surface ? touch.normal : -touch.normal;
    const b2Vec2 velocity = rider.GetBody()->GetLinearVelocity() - surface.GetBody()->GetLinearVelocity();
    if (normal.y < LeastUpward || b2Dot(velocity, normal) > FastestRise) return false;
    // Separations are negative when the shapes overlap: -0.05 still lands, -0.1 does not.
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        if (touch.separations[i] < -DeepestFeet) return false;
    }
    // Only the feet land: a chest that has cleared the surface must not be caught on it.
    const float bottom = Bottom(rider);
    // With a chest bottom at 1 and feet at 0, the chest is refused because 0 is below 0.92, while
    // the feet pass.
    for (const b2Fixture* part = rider.GetBody()->GetFixtureList(); part; part = part->GetNext()) {
        if (Bottom(*part) < bottom - DeepestFeet) return false;
    }
    return true;
}

}  // namespace Morvaine::inline Engine
