#pragma once

#include "enemies/controllers/enemy_graph.hpp"

namespace Morvaine::inline Engine {
class Animator;
class Rigidbody;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

class Enemy;
class ParticleVFX;
class TrailGenerator;
class ViewCollider;

/// The storm bird of the nest: it glides between points about its nest, hops above and beyond the hero once the hero
/// comes near, and when its cooldown is over and the hero is in its sights it screams and dashes straight through
/// where the hero stands. Dead, it drops out of the sky.
class BirdEnemyGraph : public EnemyGraph {
public:
    // From the record, at start-up.
    float StartFollowDistance = 5, StopFollowDistance = 7;
    /// Real seconds between attacks, and before the first.
    float CooldownTime = 5;
    Curve PatrolCurve;
    float MoveTime = 2.5f, PatrolRadius = 2, IdleTime = 1.5f;
    Vector2 FollowSpeedRange{2, 3};
    float AverageBirdHeight = 2.5f, AverageBirdXDistance = 2, RandomPositionRadius = 0.2f;
    float ScreamParticlesDuration = 2;
    /// Units a second, and units.
    float AttackSpeed = 5, AttackDistance = 5;
    float FallGravity = 1, DisappearTime = 10;

    // Set on the template.
    Ref<TrailGenerator> trailGenerator;
    Ref<Rigidbody> rb;
    Ref<Animator> animator;
    Ref<Transform> patrolCenterPoint, nextPositionPoint;
    /// Where it dashes when the hero is out of its sights.
    Ref<Transform> rightAttackPoint, leftAttackPoint;
    Ref<ViewCollider> attackViewDetection;
    SoundReference screamSound, deathSound;
    Ref<ParticleVFX> screamParticles, deathParticles;

    // What it is doing.
    Ref<Transform> playerCenter;
    Ref<Enemy> me;
    bool waitingCooldown = false, patrolling = false, following = false, attacking = false, death = false;
    Vector2 nextPosition, initPosition, currentPosition, attackPosition;
    float patrolTime = 0, idlePatrolTime = 0, speed = 0;
    /// The effect of this bird's scream while it screams; empty otherwise.
    Ref<ParticleVFX> screamParticlesInstance;

    void OnStarted() override;

    FIELDS(BirdEnemyGraph, EnemyGraph, StartFollowDistance, StopFollowDistance, CooldownTime, PatrolCurve, MoveTime,
           PatrolRadius, IdleTime, FollowSpeedRange, AverageBirdHeight, AverageBirdXDistance, RandomPositionRadius,
           ScreamParticlesDuration, AttackSpeed, AttackDistance, FallGravity, DisappearTime, trailGenerator, rb,
           animator, patrolCenterPoint, nextPositionPoint, rightAttackPoint, leftAttackPoint, attackViewDetection,
           screamSound, deathSound, screamParticles, deathParticles)

private:
    void Update() override;
    void FixedUpdate() override;

    void InitEnemy();
    void Chase();
    void Patrol();
    float DistanceToPlayer() const;
    void Place(Transform& point, Vector2 at);
    void SetTrail(bool on);
    bool Stalled(Vector2 goal, float step);
    Routine Attack();
    Routine Cooldown();
    Routine Death();

    /// Fixed steps without headway that end a move.
    static constexpr int StallSteps = 5;
    float lastDistance = Infinity;
    int stalledSteps = 0;
};

}  // namespace Morvaine
