#pragma once

#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"

namespace Morvaine {

/// Stays upright whatever its parents do.
class QuaternionIdentity : public Component {
    void Update() override { transform->SetRotation({}); }
};

/// Circles a pivot counter-clockwise.
class RotateAroundPivot : public Component {
public:
    /// Seconds a turn.
    float rotationDuration = 0;
    float radius = 0;
    /// In turns.
    float transition = 0;
    Ref<Transform> pivot;

    /// The circle begins at the angle where the object already is.
    void SetPivot(Transform* center, float newRadius, float duration, bool active);

    FIELDS(RotateAroundPivot, Component, rotationDuration, radius, transition, pivot)

private:
    void Update() override;
};

class RotateTorwardsVelocityDirection : public Component {
public:
    Ref<Rigidbody> rigidbody2d;

    void OnCreated() override { currentRotation = transform->EulerAngles(); }

    FIELDS(RotateTorwardsVelocityDirection, Component, rigidbody2d)

private:
    void Update() override;

    Vector3 currentRotation;
};

/// Stretches a tiled sprite and a box collider between two points.
class DotLine : public Component {
public:
    Ref<Transform> pointA, pointB;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<BoxCollider> boxCol;

    void OnEnabled() override;
    void OnDisabled() override { Show(false); }

    FIELDS(DotLine, Component, pointA, pointB, spriteRenderer, boxCol)

private:
    virtual Vector2 BoxSize(float length) const = 0;
    /// Degrees from the line's direction to the sprite's x.
    virtual float Turn() const = 0;
    void FixedUpdate() override;
    void Show(bool shown);
};

struct HorizontalDotLine : DotLine {
    float sizeY = 1;

    Vector2 BoxSize(float length) const override { return {length, sizeY}; }
    float Turn() const override { return 0; }

    FIELDS(HorizontalDotLine, DotLine, sizeY)
};

struct VerticalDotLine : DotLine {
    float sizeX = 1;

    Vector2 BoxSize(float length) const override { return {sizeX, length}; }
    float Turn() const override { return 90; }

    FIELDS(VerticalDotLine, DotLine, sizeX)
};

}  // namespace Morvaine
