/*
 * Switches an arrow between rest, kinematic with its collider off, and flight, dynamic with it on.
 * Init lays it down, PrepareToShoot detaches and frees it, and a wall hit puts it back to rest
 * until StayStuck returns it to the pool.
 */
#include "data/projectiles/arrow_projectile.hpp"

#include "core/pool/object_pool.hpp"
#include "core/utils/vector_utils.hpp"

namespace Morvaine {

REGISTER(ArrowProjectile);

void ArrowProjectile::Init(Vector2 stuckRotationRange, float stuckTime, float gravityScale) {
    stuckRandomRotationRange = stuckRotationRange;
    stuckTimeToDispawn = stuckTime;
    SetGravityScale(gravityScale);
    SetFlying(false);
}

void ArrowProjectile::PrepareToShoot() {
    transform->SetParent(nullptr);
    SetFlying(true);
}

void ArrowProjectile::SetFlying(bool flying) {
    SetBodyType(flying ? RigidbodyType::Dynamic : RigidbodyType::Kinematic);
    boxCollider->SetEnabled(flying);
}

void ArrowProjectile::AfterHit(TargetHitType result) {
    if (result != TargetHitType::Unknown || dontStopOnWall) return Projectile::AfterHit(result);
    rigidbody2d->velocity = {};
    SetFlying(false);
    transform->Rotate(0, 0, VectorExtensions::RandomRange(stuckRandomRotationRange));
    StartRoutine(StayStuck());
    impactSound.PlaySound(transform);
}

Routine ArrowProjectile::StayStuck() {
    co_await Seconds(stuckTimeToDispawn);
    // The pool keeps an object's state, so the body and collider are restored before the arrow
    // goes back.
    SetFlying(true);
    ObjectPool::ReturnToPool(this);
}

}  // namespace Morvaine
