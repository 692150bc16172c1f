/*
 * Steers hit boxes toward a moving target and returns them to the pool at their first contact. One
 * kind sets its body's velocity at each physics step; the other moves its transform each frame
 * along a HomingCourse. Both need their setup call after each spawn, since target, speed and
 * damage come from it.
 */
#include "data/projectiles/homing.hpp"

#include "core/pool/object_pool.hpp"
#include "core/utils/math_utils.hpp"
#include "engine/engine.hpp"

namespace Morvaine {

REGISTER(FollowingProjectile);
REGISTER(FollowWithRotationProjectile);

// With a target 90 degrees off, a step of 6 turns the heading by 6 degrees in rotationDirection,
// even if the other way round is shorter. Within 30 degrees, the heading moves toward the target
// by that length and is normalized again, so speed stays out of it.
void HomingCourse::Steer(Vector2 toTarget, float step) {
    constexpr float Ahead = 30;
    if (Angle(heading, toTarget) <= Ahead) {
        heading = MoveTowards(heading, toTarget, step).Normalized();
    } else {
        heading = Rotated(heading, step * rotationDirection);
    }
}

void HomingHitBox::OnTriggerEnter(Collider& other) {
    ApplyDamage(other);
    if (impactEffect) ObjectPool::SpawnPooledObject(impactEffect.Get(), transform->Position(), transform->Rotation());
    ObjectPool::ReturnToPool(this);
}

void FollowingProjectile::SetupFollowTarget(Transform* newTarget, const Morvaine::DamageData& data, float newSpeed,
                                            float seconds) {
    target = newTarget;
    speed = newSpeed;
    SetDamage(data);
    time = seconds;
}

void FollowingProjectile::FixedUpdate() {
    // Once the time is up the velocity is left as it was, which carries the projectile straight
    // on.
    if (time <= 0 || !target) return;
    time -= Time::FixedDelta;
    rigidbody2d->velocity =
        MathUtils::AngleToDirection(MathUtils::TargetAngle(transform->Position(), target->Position()), speed);
}

void FollowingProjectile::OnTriggerEnter(Collider& other) {
    time = 0;
    HomingHitBox::OnTriggerEnter(other);
}

void FollowWithRotationProjectile::Init(Transform* newTarget, float newSpeed, float turnRate,
                                        const Morvaine::DamageData& data, bool flipDirection, bool flipRotation,
                                        bool showHeading) {
    SetDamage(data);
    target = newTarget;
    speed = newSpeed;
    rotationSpeed = turnRate;
    rotateTransform = showHeading;
    // For a target on the left, side is -1: the heading is (-1, 0) and the turn clockwise, which
    // also leads upward. A target straight above or below counts as left.
    const float side = target->Position().x > transform->Position().x ? 1 : -1;
    course = {{flipDirection ? -side : side, 0}, flipRotation ? -side : side};
    ShowHeading();
}

void FollowWithRotationProjectile::Update() {
    if (target) course.Steer(target->Position() - transform->Position(), rotationSpeed * Time::Delta());
    transform->SetPosition(transform->Position() + course.heading * (speed * Time::Delta()));
    ShowHeading();
}

void FollowWithRotationProjectile::ShowHeading() {
    if (rotateTransform) transform->SetEulerAngles({0, 0, MathUtils::DirectionToAngle(course.heading)});
}

}  // namespace Morvaine
