/*
 * Traces each kind of collider into a Figure through its transform and answers geometric questions
 * from the result. Bounds, closest-point and overlap queries share one static figure, except a
 * box's bounds, which come straight from its matrix. Enabling, disabling and reshaping are passed
 * on to PhysicsWorld, and touch queries compare the serial numbers in the proxies, so a collider
 * without a proxy touches nothing.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/physics_world.hpp"

namespace Morvaine::inline Engine {

REGISTER(PhysicsMaterial);
REGISTER(Collider);
REGISTER(BoxCollider);
REGISTER(CircleCollider);
REGISTER(CapsuleCollider);
REGISTER(EdgeCollider);
REGISTER(PolygonCollider);
REGISTER(CompoundCollider);

namespace {

/// Valid until the next call.
const Figure& WorldFigure(const Collider& collider) {
    static Figure figure;
    figure.Clear();
    collider.Trace(figure, {});
    return figure;
}

}  // namespace

Ref<Rigidbody> Collider::AttachedBody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::GetBounds() const {
    const Figure& figure = WorldFigure(*this);
    // Clear leaves the old corners in place, so an empty figure, such as that of a compound
    // without parts, must not be asked for them.
    return figure.IsEmpty() ? Bounds{transform->Position()} : Bounds::FromCorners(figure.Min(), figure.Max());
}

Vector2 Collider::ClosestPoint(Vector2 point) const { return WorldFigure(*this).ClosestPoint(point); }

bool Collider::OverlapPoint(Vector2 point) const { return WorldFigure(*this).Contains(point); }

bool Collider::IsTouching(const Collider& other) const {
    return proxy && other.proxy && PhysicsWorld::Get().Contacts().AreTouching(proxy->serial, other.proxy->serial);
}

void Collider::OnEnabled() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisabled() { PhysicsWorld::Get().Remove(*this); }

void Collider::ShapeChanged() {
    if (proxy) PhysicsWorld::Get().MarkStale(*proxy);
}

Bounds BoxCollider::GetBounds() const {
    const Affine& matrix = transform->Matrix();
    const Vector2 x = matrix.xAxis * size.x, y = matrix.yAxis * size.y;
    // Half the summed reach of both sides: a 2 by 1 box turned a quarter has sides (0, 2) and (-1,
    // 0), which gives (0.5, 1).
    return {matrix.Point(offset), Vector2{std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)} / 2};
}

void BoxCollider::Trace(Figure& figure, const Affine& fromWorld) const {
    figure.AddBox(fromWorld * transform->Matrix(), offset, size, edgeRadius);
}

void CircleCollider::Trace(Figure& figure, const Affine& fromWorld) const {
    const Affine matrix = fromWorld * transform->Matrix();
    const Vector2 center = matrix.Point(offset);
    // A circle stays round under uneven scale and takes the larger one: radius 0.5 scaled by (2,
    // 3) becomes 1.5.
    figure.AddCapsule(center, center, std::abs(radius) * std::max(matrix.xAxis.Length(), matrix.yAxis.Length()));
}

void CapsuleCollider::Trace(Figure& figure, const Affine& fromWorld) const {
    const Affine matrix = fromWorld * transform->Matrix();
    Vector2 along = matrix.xAxis * (size.x / 2), across = matrix.yAxis * (size.y / 2);
    // The longer side is chosen after scaling. A size of (0.5, 1) unscaled gives radius 0.25 and
    // ends 0.25 above and below the center, so the whole height is 1.
    if (along.Length() < across.Length()) std::swap(along, across);
    const Vector2 center = matrix.Point(offset), reach = along.Normalized() * (along.Length() - across.Length());
    figure.AddCapsule(center - reach, center + reach, across.Length());
}

void EdgeCollider::SetPoints(std::vector<Vector2> newPoints) {
    points = std::move(newPoints);
    // Dimensions does not cover the points, so their change is announced here.
    ShapeChanged();
}

void EdgeCollider::Trace(Figure& figure, const Affine& fromWorld) const {
    // SetLine clears the figure first, so a line replaces whatever was traced before it.
    figure.SetLine(fromWorld * transform->Matrix(), offset, points, false);
}

void PolygonCollider::SetPoints(std::vector<Vector2> newPoints) {
    points = std::move(newPoints);
    ShapeChanged();
}

void PolygonCollider::Trace(Figure& figure, const Affine& fromWorld) const {
    figure.SetLine(fromWorld * transform->Matrix(), offset, points, true);
}

void CompoundCollider::Trace(Figure& figure, const Affine& fromWorld) const {
    for (const Ref<Collider>& part : parts) part->Trace(figure, fromWorld);
}

}  // namespace Morvaine::inline Engine
