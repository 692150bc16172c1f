#pragma once

#include "core/audio/sound.hpp"
#include "data/battle/hit_box.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {

/// A pooled hit box that flies. It ends at a wall or at a body that survives it, and flies on through shields and
/// through what it kills. The pool keeps its state, so whoever spawns it sets it up anew.
class Projectile : public HitBox {
public:
    /// Whether an impact returns it to the pool.
    bool autoStop = true;
    /// When left out, the body of its own object.
    Ref<Rigidbody> rigidbody2d;
    Ref<SceneObject> impactEffect;
    SoundReference impactSound;

    void SetGravityScale(float scale) { rigidbody2d->gravityScale = scale; }
    /// The velocity's x counts the way that it faces.
    void Shoot(SharedDamage damage, Vector2 velocity);
    /// Along its right axis.
    void Shoot(SharedDamage damage, float speed);
    void ShootExplicitVelocity(SharedDamage damage, Vector2 velocity);
    virtual void Impact();

    void OnCreated() override;

    FIELDS(Projectile, HitBox, autoStop, rigidbody2d, impactEffect, impactSound)

protected:
    void AfterHit(TargetHitType result) override;
    virtual void BeforeShoot() {}
    virtual void BeforeImpact() {}
};

/// A projectile that also ends after a time, once it is given one.
class LifetimeProjectile : public Projectile {
public:
    float lifetime = Infinity;

    void SetupLifetimeProjectile(float duration) { lifetime = duration; }
    void SetupLifetimeProjectile(float duration, const Morvaine::DamageData& data);

    void FixedUpdate() override;
    void OnDisabled() override { lifetime = Infinity; }

    FIELDS(LifetimeProjectile, Projectile, lifetime)

protected:
    /// Called at every step from the time-out on.
    virtual void OnTimeOut();
};

/// Turns toward a target, within an arc, until it is shot.
class DirectedProjectile : public Projectile {
public:
    /// The arc reaches `maxAngle` degrees to each side of where it points now.
    void Setup(Transform* newTarget, const Morvaine::DamageData& data, float maxAngle, bool active);

    void Update() override;

protected:
    void BeforeShoot() override { isLooking = false; }
    void BeforeImpact() override { isLooking = false; }

private:
    Ref<Transform> target;
    Vector2 angleRange;
    bool isLooking = false;
    /// The arc spans the half turn, so it is what lies outside the range.
    bool checkOutRange = false;
};

/// Bursts into another hit box, which deals the same damage.
class ImpactProjectile : public Projectile {
public:
    /// Leaves the burst upright.
    bool quaterionIdentity = false;
    Ref<HitBox> hitBox;

    FIELDS(ImpactProjectile, Projectile, quaterionIdentity, hitBox)

protected:
    void BeforeImpact() override;
};

/// Leaves a harmful patch where it lands, unless it hits a body.
class SSerthrisProjectile : public Projectile {
public:
    Ref<HitBox> hitBox;

    FIELDS(SSerthrisProjectile, Projectile, hitBox)

protected:
    void AfterHit(TargetHitType result) override;
    void BeforeImpact() override;

private:
    bool hitPlayer = false;
};

}  // namespace Morvaine
