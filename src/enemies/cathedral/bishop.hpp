/*
 * Declares the bishop as a graph component whose fight runs on one state value and a set of flags.
 * Update and the step methods are plain calls, while the methods that return Routine are
 * coroutines that can spread over many frames, so the flags are what the two kinds share. Vanish,
 * Appear and FollowPath take a callback for what comes after them. Outside code can read the state
 * and four of the flags, but cannot set them.
 */
#pragma once

#include "enemies/controllers/enemy_graph.hpp"

namespace Morvaine {

// Forward declarations are enough because the members hold these types only through Ref; a source
// file that calls into them needs their own headers.
class Enemy;
class HitBox;
class ParticleVFX;
class PathReference;
class TrailGenerator;

/// The Cathedral's bishop: floats at its spot until the hero comes near, then wanders about the hero, vanishing to
/// strike from beyond the hero, to throw its scythe along a path, or to dodge a blow.
class BishopEnemyGraph : public EnemyGraph {
public:
    enum class State { Idle, Attacking };

    Ref<Rigidbody> rb;
    Ref<Animator> animator, scytheAnimator;
    Ref<HitBox> closeAttackHitBox, scytheHitBox;
    Ref<TrailGenerator> bodyTrailGenerator, scytheTrailGenerator;
    Ref<PathReference> rightPath, leftPath;
    Ref<ParticleVFX> ExplosionBig;
    Ref<Transform> idlePosition, scythePoint, pathPosition, closeAttackAfterPoint;
    SoundReference scytheLoopSound;

    FIELDS(BishopEnemyGraph, EnemyGraph, rb, animator, scytheAnimator, closeAttackHitBox, scytheHitBox,
           bodyTrailGenerator, scytheTrailGenerator, rightPath, leftPath, ExplosionBig, idlePosition, scythePoint,
           pathPosition, closeAttackAfterPoint, scytheLoopSound)

    // What a test reads of the fight.
    State CurrentState() const { return state; }
    bool Locked() const { return lockUpdate; }
    // Reports fleedAttack, not teleporting; the two are separate flags, and teleporting has no
    // reader here.
    bool Vanished() const { return fleedAttack; }
    bool Dead() const { return death; }
    bool Attacking() const { return attacking; }

private:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

    void OnPlayerAtack(Vector2 at);
    void IdleStep();
    void AttackingStep();
    void Vanish(std::function<void()> onEnd);
    void Appear(std::function<void()> onEnd);
    void ReappearAroundPlayer();
    void ReappearAndRest();
    void CloseAttack();
    void ScytheThrow();
    void DeathStep();
    void LookAtTarget(Vector3 target);
    Vector2 Position() const;
    void Place(Vector2 at);

    Routine CloseAttackRecoil();
    // The arguments are taken by value on purpose: a coroutine keeps its own copies across its
    // waits, whereas a reference could point to something the caller has already destroyed by the
    // time the routine resumes.
    Routine FollowPath(Ref<PathReference> path, Ref<Transform> agent, std::function<void()> onEnd);
    Routine CloseAttackCoolDown();
    Routine ThrowAttackCoolDown();

    // Copied from the record at start-up.
    float startFollowDistance = 0, chaseRangeDistance = 0, FleeChance = 0, StayIdleChance = 0, CloseAttackChance = 0,
          ThrowAttackChance = 0, MoveTime = 1, CloseAttackCooldown = 1, DistanceFromPlayer = 1,
          CloseAttackAfterMoveTime = 1, CloseAttackMoveDistance = 1, CloseAttackTime = 1, ThrowAttackCooldown = 1,
          NewPositionAngle = 45, NewPositionDistance = 4, ScytheSpeed = 4;
    Vector2 MoveAreaSize, AreaOffset;
    Curve CurveX, CurveY, CloseAttackCurve;

    Ref<Enemy> me;
    Ref<Transform> playerCenter;
    State state = State::Idle;
    bool lockUpdate = false, waitingCloseAttackCoolDown = false, waitingThrowAttackCoolDown = false, attacking = false,
         teleporting = false, fleedAttack = false, death = false, playerAttacked = false;
    Vector2 movePosition, initialPosition, currentPosition;
    float moveTimeAcum = 1, currentChancesCloseAtack = 0, currentChancesThrowAtack = 0;
    SoundInstance scytheInstanceSound;
};

}  // namespace Morvaine
