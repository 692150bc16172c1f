#pragma once

#include "data/battle/damage_data.hpp"
#include "enemies/controllers/enemy_graph.hpp"

namespace Morvaine {

class Enemy;
class FollowingProjectile;
class LifetimeProjectile;
class ParticleVFX;
class TrailGenerator;

/// The Cathedral's meteor mage: floats back to its spot while the hero is away; near the hero it drifts to spots
/// beside it and casts a fireball that homes once its recoil is spent, or a rain of meteors slanting in from one side.
class MeteorMageEnemyGraph : public EnemyGraph {
public:
    Ref<TrailGenerator> trailGenerator;
    Ref<Rigidbody> rb;
    Ref<Transform> idlePoint, shotPoint, meteorCastPoint;
    Ref<Animator> animator;
    SoundReference deathSound, chargeSound, fireballSound, meteorCastSound;
    Ref<ParticleVFX> meteorMageParticles, meteorMageMeteorParticles;
    Ref<FollowingProjectile> shot;
    Ref<LifetimeProjectile> meteor;

    FIELDS(MeteorMageEnemyGraph, EnemyGraph, trailGenerator, rb, idlePoint, shotPoint, meteorCastPoint, animator,
           deathSound, chargeSound, fireballSound, meteorCastSound, meteorMageParticles, meteorMageMeteorParticles,
           shot, meteor)

    // What a test reads of the fight.
    bool Attacking() const { return attacking; }
    bool Following() const { return following; }
    int AttackIndex() const { return attackIndex; }

private:
    void OnStarted() override;
    void Update() override;
    void FixedUpdate() override;

    void LookAtTarget(Vector3 target);
    Vector2 Position() const;
    float DistanceToPlayer() const;
    Routine FireballAttack();
    Routine MeteorAttack();
    Routine PlayOut(std::string state);
    Routine ShotCooldown();
    Routine MeteorCooldownRoutine();
    Routine Death();

    // Copied from the record at start-up.
    float StartFollowDistance = 4, ChaseRange = 6, MoveTime = 3, ShotCooldownTime = 3, ShotDuration = 5, ShotSpeed = 2,
          ShotCastTime = 2, KnockbackDistance = 2, KnockbackTime = 1, ShotKnockbackDistance = 1, ShotKnockbackTime = 1,
          MeteorChance = 30, MeteorSpeed = 5, MeteorCastTime = 4, MeteorCooldown = 10, TimeBetweenMeteors = 0.5f,
          ReturnSpeed = 1.5f, WaitTime = 5, DeathSpeed = 5, DeathGravity = 1, DisappearTime = 5;
    int MeteorsAmount = 5;
    Vector2 AreaOffset, MoveAreaSize, MeteorSpawnDistance, MeteorSpawnAreaSize;
    Curve CurveX, CurveY, KnockbackCurve, ShotKnockbackCurve;
    DamageData ShotAttackDamageData, MeteorAttackDamageData;

    Ref<Transform> playerCenter;
    Ref<Enemy> me;
    bool waitingCooldownShot = false, waitingCooldownMeteor = false, inIdle = false, inIdleWaitPoint = false,
         attacking = false, death = false, following = false;
    int attackIndex = 0;
    Vector2 MovePosition, FromPosition, CurrentPosition;
    float followingTime = 0, idleWaitTime = 0;
};

}  // namespace Morvaine
