#pragma once

#include "data/projectiles/projectile.hpp"

namespace Morvaine {

/// Rests on the bow, flies, and sticks in walls for a while.
class ArrowProjectile : public Projectile {
public:
    Ref<BoxCollider> boxCollider;
    /// Breaks on a wall instead of sticking.
    bool dontStopOnWall = false;

    /// Lays it on the bow, harmless and still.
    void Init(Vector2 stuckRotationRange, float stuckTime, float gravityScale);
    /// Frees it from the bow.
    void PrepareToShoot();
    void SetBodyType(RigidbodyType type) { rigidbody2d->bodyType = type; }
    void SetForceImpactOnCollision(bool value) { dontStopOnWall = value; }

    FIELDS(ArrowProjectile, Projectile, boxCollider, stuckRandomRotationRange, stuckTimeToDispawn, dontStopOnWall)

protected:
    void AfterHit(TargetHitType result) override;

private:
    void SetFlying(bool flying);
    Routine StayStuck();

    Vector2 stuckRandomRotationRange;
    float stuckTimeToDispawn = 0;
};

}  // namespace Morvaine
