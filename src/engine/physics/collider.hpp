#pragma once

#include "engine/scene/scene_object.hpp"

#include <vector>

namespace Morvaine::inline Engine {

class Collider;
class Figure;
class Rigidbody;
struct ColliderProxy;

/// Two surfaces rub with the geometric mean of their frictions (so zero wins) and bounce as the livelier one does.
struct PhysicsMaterial : Record {
    float friction = 0.4f;
    float bounciness = 0;

    FIELDS(PhysicsMaterial, Record, friction, bounciness)
};

/// A contact of two solid colliders, as told to one of them.
struct Collision {
    Collider& collider;     ///< The other party.
    Collider& ownCollider;  ///< The one that belongs to the listener.
    Vector2 point;
    Vector2 normal;  ///< From the other party towards the listener.
};

/// A shape in its object's own space: it moves, scales and mirrors with the transform, and belongs to the nearest
/// Rigidbody at or above it. Without one it is scenery, which may still be moved by its transform.
///
/// Contacts are told after each fixed step to the components of the collider's object and of its body's object.
/// Disabling or destroying a collider reports its exits inside that call.
/// The fields may be written at any time, and hold from the next step.
class Collider : public Component {
public:
    /// A trigger stops nothing and meets every collider that the layers allow, other triggers too.
    bool isTrigger = false;
    /// Carries what comes from above and lets everything else through.
    bool oneWay = false;
    /// Lends its shape to the CompoundCollider at or above it, which then answers for it in contacts and queries.
    bool inCompound = false;
    Vector2 offset{0, 0};
    /// When empty, the body's material is used.
    Ref<PhysicsMaterial> sharedMaterial;

    FIELDS(Collider, Component, isTrigger, oneWay, inCompound, offset, sharedMaterial)

    Ref<Rigidbody> AttachedBody() const;
    /// The upright box round the shape in the world, also while disabled. A box's edge radius is left out.
    virtual Bounds GetBounds() const;
    /// The point itself when it lies inside.
    Vector2 ClosestPoint(Vector2 point) const;
    bool OverlapPoint(Vector2 point) const;
    /// As of the last step.
    bool IsTouching(const Collider& other) const;

    /// Adds the shape to `figure`, in the space that `fromWorld` leads to.
    virtual void Trace(Figure& figure, const Affine& fromWorld) const = 0;
    /// The numbers that give the shape its size, by which a change to them is noticed.
    virtual Vector3 Dimensions() const { return {}; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override { ShapeChanged(); }
    void OnLayerChanged() override { ShapeChanged(); }

    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    ColliderProxy* proxy = nullptr;
};

class BoxCollider : public Collider {
public:
    Vector2 size{1, 1};
    /// Grows the box on every side.
    float edgeRadius = 0;

    FIELDS(BoxCollider, Collider, size, edgeRadius)

    Bounds GetBounds() const override;
    void Trace(Figure& figure, const Affine& fromWorld) const override;
    Vector3 Dimensions() const override { return {size, edgeRadius}; }
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    FIELDS(CircleCollider, Collider, radius)

    void Trace(Figure& figure, const Affine& fromWorld) const override;
    Vector3 Dimensions() const override { return {radius, 0, 0}; }
};

/// Rounded at the two ends of its longer side.
class CapsuleCollider : public Collider {
public:
    Vector2 size{0.5f, 1};

    FIELDS(CapsuleCollider, Collider, size)

    void Trace(Figure& figure, const Affine& fromWorld) const override;
    Vector3 Dimensions() const override { return {size, 0}; }
};

/// An open line, solid from both sides.
class EdgeCollider : public Collider {
public:
    FIELDS(EdgeCollider, Collider, points)

    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> newPoints);
    void Trace(Figure& figure, const Affine& fromWorld) const override;

private:
    std::vector<Vector2> points;
};

/// An outline of either winding, concave too, with no seams to snag on.
class PolygonCollider : public Collider {
public:
    FIELDS(PolygonCollider, Collider, points)

    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> newPoints);
    void Trace(Figure& figure, const Affine& fromWorld) const override;

private:
    std::vector<Vector2> points;
};

/// The enabled boxes, circles and capsules marked `inCompound` at or below it, acting as one collider.
class CompoundCollider : public Collider {
public:
    FIELDS(CompoundCollider, Collider)

    void Trace(Figure& figure, const Affine& fromWorld) const override;

private:
    friend class PhysicsWorld;

    std::vector<Ref<Collider>> parts;
};

}  // namespace Morvaine::inline Engine
