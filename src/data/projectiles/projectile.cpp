/*
 * Carries a projectile from shot to impact. The Shoot overloads end in ShootExplicitVelocity, and
 * a hit reaches AfterHit, which decides whether Impact follows. Derived types change the course
 * through the hooks BeforeShoot, AfterHit, BeforeImpact and OnTimeOut.
 */
#include "data/projectiles/projectile.hpp"

#include <algorithm>

#include "core/pool/object_pool.hpp"
#include "core/utils/math_utils.hpp"
#include "core/utils/vector_utils.hpp"
#include "engine/engine.hpp"

namespace Morvaine {

REGISTER(Projectile, &Projectile::Impact);
REGISTER(LifetimeProjectile);
REGISTER(DirectedProjectile);
REGISTER(ImpactProjectile);
REGISTER(SSerthrisProjectile);

void Projectile::OnCreated() {
    if (!rigidbody2d) rigidbody2d = GetComponent<Rigidbody>();
}

// Facing left, with a right axis of (-1, 0), a velocity of (5, 2) becomes (-5, 2); y is never
// mirrored.
void Projectile::Shoot(SharedDamage damage, Vector2 velocity) {
    ShootExplicitVelocity(std::move(damage), {velocity.x * transform->Right().x, velocity.y});
}

void Projectile::Shoot(SharedDamage damage, float speed) {
    ShootExplicitVelocity(std::move(damage), transform->Right() * speed);
}

void Projectile::ShootExplicitVelocity(SharedDamage damage, Vector2 velocity) {
    BeforeShoot();
    SetDamage(std::move(damage));
    rigidbody2d->velocity = velocity;
}

void Projectile::AfterHit(TargetHitType result) {
    if (result == TargetHitType::Unknown || result == TargetHitType::Damageable) Impact();
}

void Projectile::Impact() {
    // The hook runs before the return to the pool, while the position and rotation are still those
    // of the impact.
    BeforeImpact();
    if (impactEffect) ObjectPool::SpawnPooledObject(impactEffect.Get(), transform->Position(), transform->Rotation());
    impactSound.PlaySound(transform);
    if (autoStop) ObjectPool::ReturnToPool(this);
}

void LifetimeProjectile::SetupLifetimeProjectile(float duration, const Morvaine::DamageData& data) {
    lifetime = duration;
    SetDamage(data);
}

void LifetimeProjectile::FixedUpdate() {
    // The default of Infinity stays infinite when reduced, so a projectile without a set duration
    // does not time out.
    lifetime -= Time::FixedDelta;
    if (lifetime <= 0) OnTimeOut();
}

void LifetimeProjectile::OnTimeOut() { ObjectPool::ReturnToPool(this); }

void DirectedProjectile::Setup(Transform* newTarget, const Morvaine::DamageData& data, float maxAngle, bool active) {
    target = newTarget;
    SetDamage(data);
    isLooking = active;
    // Measured as the target's angle is, so that a heading below the horizon or to the left gets the right arc.
    const float heading = MathUtils::DirectionToAngle(transform->Right());
    // DeltaAngle wraps both ends into the half turns around 0. Heading 170 with maxAngle 30 gives
    // 140 and -160: the ends have changed order, so the range is -160 to 140 and the arc is what
    // lies outside it.
    const float from = DeltaAngle(0, heading - maxAngle), to = DeltaAngle(0, heading + maxAngle);
    checkOutRange = to < from;
    angleRange = {std::min(from, to), std::max(from, to)};
    // At 180 both ends wrap to the same angle and the range would shrink to nothing, so a full
    // circle is set by hand.
    if (maxAngle >= 180) {
        checkOutRange = false;
        angleRange = {-Infinity, Infinity};
    }
}

void DirectedProjectile::Update() {
    if (!isLooking || !target) return;
    const float angle = MathUtils::TargetAngle(transform->Position(), target->Position());
    // A target outside the arc leaves the last rotation as it is.
    if (VectorExtensions::InsideRange(angleRange, angle) != checkOutRange) transform->SetEulerAngles({0, 0, angle});
}

void ImpactProjectile::BeforeImpact() {
    const Quaternion rotation = quaterionIdentity ? Quaternion{} : transform->Rotation();
    ObjectPool::SpawnPooledObject(hitBox, transform->Position(), rotation)->SetDamageGetter(createDamage);
}

void SSerthrisProjectile::AfterHit(TargetHitType result) {
    // Must be set before the base call, which may run Impact and so BeforeImpact, where it is
    // read.
    hitPlayer = result != TargetHitType::Unknown;
    Projectile::AfterHit(result);
}

void SSerthrisProjectile::BeforeImpact() {
    if (!hitPlayer) ObjectPool::SpawnPooledObject(hitBox, transform->Position())->SetDamage(createDamage());
}

}  // namespace Morvaine
