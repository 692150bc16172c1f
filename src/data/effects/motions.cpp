/*
 * Keeps objects turned, circling or stretched by rewriting their transforms as the game runs.
 * DotLine does the shared work of placing a sprite and collider between two points, and its two
 * subclasses supply only the box size and the extra turn.
 */
#include "data/effects/motions.hpp"

#include "core/utils/math_utils.hpp"
#include "engine/engine.hpp"

namespace Morvaine {

REGISTER(QuaternionIdentity);
REGISTER(RotateAroundPivot);
REGISTER(RotateTorwardsVelocityDirection);
REGISTER(HorizontalDotLine);
REGISTER(VerticalDotLine);

void RotateAroundPivot::SetPivot(Transform* center, float newRadius, float duration, bool active) {
    pivot = center;
    radius = newRadius;
    rotationDuration = duration;
    // Kept as a fraction of a turn because Update multiplies by 360 again: 90 degrees becomes
    // 0.25.
    transition = MathUtils::TargetAngle360(pivot->Position(), transform->Position()) / 360;
    SetEnabled(active);
}

void RotateAroundPivot::Update() {
    // A duration of 0 holds the object at its present angle and avoids dividing by zero.
    if (rotationDuration != 0) transition += Time::Delta() / rotationDuration;
    transform->SetPosition(pivot->Position() + Rotated({radius, 0}, 360 * transition));
}

void RotateTorwardsVelocityDirection::Update() {
    currentRotation.z = SignedAngle({1, 0}, rigidbody2d->velocity.Normalized());
    transform->SetEulerAngles(currentRotation);
}

void DotLine::OnEnabled() {
    // Places the line before it is shown, so it does not appear where it last lay.
    FixedUpdate();
    Show(true);
}

void DotLine::FixedUpdate() {
    const Vector2 span = pointA->Position() - pointB->Position();
    transform->SetPositionAndRotation((pointA->Position() + pointB->Position()) / 2,
                                      Quaternion::Euler(0, 0, SignedAngle({1, 0}, span) + Turn()));
    spriteRenderer->size = boxCol->size = BoxSize(span.Length());
}

void DotLine::Show(bool shown) {
    if (spriteRenderer) spriteRenderer->SetEnabled(shown);
    if (boxCol) boxCol->SetEnabled(shown);
}

}  // namespace Morvaine
