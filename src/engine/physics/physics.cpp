/*
 * Answers rays, casts and overlap queries, and hands the other calls on to PhysicsWorld. A query
 * first takes candidates from PhysicsWorld::Near, whose boxes are wider than the colliders, then
 * tests each exact figure. Near's result and the shared probe both last only until their next use,
 * so a test must not start another query.
 */
#include "engine/physics/physics.hpp"

#include <algorithm>

#include "engine/physics/physics_world.hpp"

namespace Morvaine::inline Engine {

REGISTER(RaycastHit);
REGISTER(Ray);
REGISTER(ContactPoint2D);

Ref<Transform> RaycastHit::HitTransform() const {
    if (!collider) return nullptr;
    const Ref<Rigidbody> body = collider->AttachedBody();
    return body ? body->transform : collider->transform;
}

namespace Physics {
namespace {

/// Longer than any room: it keeps the arithmetic of an endless ray finite.
constexpr float LongestReach = 10000;

/// Valid until the next call.
Figure& EmptyProbe() {
    static Figure probe;
    probe.Clear();
    return probe;
}

/// The nearest hit that `test` gives among the colliders on the way of the box from `min` to `max`.
template <class Test>
RaycastHit Cast(Vector2 min, Vector2 max, Vector2 direction, float distance, LayerMask layers, Test test) {
    direction = direction.Normalized();
    // Written as a negation so that a distance of NaN misses too, not just a negative one.
    if (direction == Vector2{} || !(distance >= 0)) return {};
    // An infinite distance times a zero component of the direction would be NaN, and Near finds
    // nothing for a box that is not finite.
    distance = std::min(distance, LongestReach);

    RaycastHit nearest;
    const Vector2 way = direction * distance;
    // The box covers the start and the end of the way: a point at (0, 0) sent 5 to the right asks
    // for (0, 0) to (5, 0).
    for (const ColliderProxy* proxy :
         PhysicsWorld::Get().Near(Lowest(min, min + way), Highest(max, max + way), layers)) {
        const std::optional<Figure::Hit> hit = test(proxy->figure, direction, distance);
        // Near lists the oldest first and the comparison is strict, so of two hits at the same
        // distance the older collider wins.
        if (hit && (!nearest || hit->distance < nearest.distance)) {
            nearest = {proxy->owner, hit->point, hit->normal, hit->distance};
        }
    }
    return nearest;
}

void Overlap(const Figure& probe, LayerMask layers, std::vector<Collider*>& found) {
    found.clear();
    for (const ColliderProxy* proxy : PhysicsWorld::Get().Near(probe.Min(), probe.Max(), layers)) {
        if (proxy->figure.Overlaps(probe)) found.push_back(proxy->owner);
    }
}

}  // namespace

Vector2 Gravity() { return PhysicsWorld::Get().Settings().gravity; }

LayerMask DefaultRaycastLayers() { return PhysicsWorld::Get().Settings().defaultRaycastLayers; }

RaycastHit Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers) {
    return Cast(origin, origin, direction, distance, layers,
                [&](const Figure& figure, Vector2 unit, float length) { return figure.Raycast(origin, unit, length); });
}

RaycastHit BoxCast(Vector2 center, Vector2 size, Vector2 direction, float distance, LayerMask layers) {
    // A little smaller than asked for, so that it is clear of whatever it rests against.
    constexpr Vector2 Skin{2 * b2_polygonRadius, 2 * b2_polygonRadius};
    Figure& box = EmptyProbe();
    // Half of the skin comes off each side. A size smaller than the skin is clamped to zero
    // instead of turning negative.
    box.AddBox({}, center, Highest(size - Skin, {}));
    // The lambda refers to the shared probe, which stays untouched until Cast returns.
    return Cast(box.Min(), box.Max(), direction, distance, layers,
                [&](const Figure& figure, Vector2 unit, float length) { return figure.Sweep(box, unit, length); });
}

Ref<Collider> OverlapPoint(Vector2 point, LayerMask layers) {
    for (const ColliderProxy* proxy : PhysicsWorld::Get().Near(point, point, layers)) {
        // Near's order makes this the oldest collider that covers the point.
        if (proxy->figure.Contains(point)) return proxy->owner;
    }
    return nullptr;
}

void OverlapCircle(Vector2 center, float radius, LayerMask layers, std::vector<Collider*>& found) {
    Figure& circle = EmptyProbe();
    // Equal ends make the capsule a circle, and a negative radius counts as its positive size.
    circle.AddCapsule(center, center, std::abs(radius));
    Overlap(circle, layers, found);
}

void OverlapBox(Vector2 center, Vector2 size, LayerMask layers, std::vector<Collider*>& found) {
    Figure& box = EmptyProbe();
    box.AddBox({}, center, size);
    Overlap(box, layers, found);
}

void IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    PhysicsWorld::Get().Ignore(first, second, ignore);
}

void Step() { PhysicsWorld::Get().Step(); }

void BeginInterpolation(float fraction) { PhysicsWorld::Get().BeginInterpolation(fraction); }

void EndInterpolation() { PhysicsWorld::Get().EndInterpolation(); }

}  // namespace Physics
}  // namespace Morvaine::inline Engine
