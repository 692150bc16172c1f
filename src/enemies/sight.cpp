/*
 * Finds a target in two stages: candidates in range first, then rays to the corners of each one's
 * bounds. ViewAngle gets its candidates from a circle query and asks for a corner within its arc;
 * ViewCollider gets them from the list that its trigger callbacks keep. Each stops at the first
 * candidate that passes, which need not be the nearest.
 */
#include "enemies/sight.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"

namespace Morvaine {

REGISTER(ViewAngle);
REGISTER(ViewCollider);

namespace {

/// In the order that sight tries them: least, most, then the other two.
std::array<Vector2, 4> Corners(const Collider& collider) {
    const Bounds bounds = collider.GetBounds();
    const Vector2 low = bounds.Min(), high = bounds.Max();
    return {low, high, Vector2{low.x, high.y}, Vector2{high.x, low.y}};
}

}  // namespace

bool ViewDetection::CanSeePoint(Vector2 point) const {
    const Vector2 from(transform->Position());
    const Vector2 toPoint = point - from;
    // The ray ends at the point, so an obstacle beyond it does not hide it.
    return !Physics::Raycast(from, toPoint, toPoint.Length(), obstaclesLayer);
}

bool ViewDetection::CanSeeTarget(const Collider& collider) const {
    return std::ranges::any_of(Corners(collider), [this](Vector2 corner) { return CanSeePoint(corner); });
}

bool ViewAngle::WithinArc(Vector2 point) const {
    const Vector2 toPoint = point - Vector2(transform->Position());
    // A point on the viewer itself has no direction to measure, so it counts as inside any arc
    // that has a width.
    if (toPoint.Length() < 1e-5f) return angle > 0;
    // An arc of 90 reaches 45 degrees to either side, and exactly 45 is outside.
    return Angle(Vector2(transform->Right()), toPoint) < angle / 2;
}

bool ViewAngle::FindTargetInsideRange(Ref<Transform>& target) {
    Physics::OverlapCircle(Vector2(transform->Position()), radius, targetLayers, found);
    for (Collider* collider : found) {
        const auto corners = Corners(*collider);
        const bool inArc = std::ranges::any_of(corners, [this](Vector2 corner) { return WithinArc(corner); });
        if (inArc && CanSeeTarget(*collider)) {
            target = collider->transform;
            return true;
        }
    }
    return false;
}

bool ViewCollider::FindTargetInsideRange(Ref<Transform>& target) {
    for (const Ref<Collider>& collider : colsInside) {
        if (!collider || !CanSeeTarget(*collider)) continue;
        // The target is the body's transform, not the collider's; a collider without a body is
        // passed over.
        if (const auto body = collider->AttachedBody()) {
            target = body->transform;
            return true;
        }
    }
    return false;
}

void ViewCollider::OnTriggerEnter(Collider& other) { colsInside.emplace_back(&other); }

void ViewCollider::OnTriggerExit(Collider& other) {
    const auto first = std::ranges::find(colsInside, Ref<Collider>(&other));
    if (first != colsInside.end()) colsInside.erase(first);
}

}  // namespace Morvaine
