/*
 * Runs the bird as a set of flags read by Update, which each frame picks death, chase or patrol.
 * Patrol moves the bird from Update itself, while Chase only picks a point and leaves the flight
 * to FixedUpdate. Attack, Cooldown and Death are routines that run over many frames and report
 * back through attacking, waitingCooldown and death. Hops and dashes share lastDistance and
 * stalledSteps, so each resets both before it begins. OnStarted has to come first, since it fills
 * in the settings and the enemy that Update reads.
 */
#include "enemies/float/bird.hpp"

#include "core/utils/math_utils.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/effects/spawners.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/enemies/float_lands_settings.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "enemies/enemy.hpp"
#include "enemies/sight.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/random.hpp"
#include "engine/base/time.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {

REGISTER(BirdEnemyGraph);

namespace {

Vector2 Flat(const Transform& transform) { return transform.Position(); }

}  // namespace

void BirdEnemyGraph::InitEnemy() {
    const Ref<BirdSettings>& found = GameSettings::Areas().floatLands->bird;
    if (!found) throw ContentError("The areas' settings have no record for the bird");
    const BirdSettings& record = *found;
    StartFollowDistance = record.StartFollowDistance;
    // The record holds a margin, not a limit: a start of 5 with an extra 2 gives up at 7.
    StopFollowDistance = record.StartFollowDistance + record.StopFollowExtraDistance;
    CooldownTime = record.CooldownTime;
    PatrolCurve = record.PatrolCurve;
    MoveTime = record.MoveTime;
    PatrolRadius = record.PatrolRadius;
    IdleTime = record.IdleTime;
    FollowSpeedRange = record.FollowSpeedRange;
    AverageBirdHeight = record.AverageBirdHeight;
    AverageBirdXDistance = record.AverageBirdXDistance;
    RandomPositionRadius = record.RandomPositionRadius;
    ScreamParticlesDuration = record.ScreamParticlesDuration;
    AttackSpeed = record.AttackSpeed;
    AttackDistance = record.AttackDistance;
    FallGravity = record.FallGravity;
    DisappearTime = record.DisappearTime;
    if (trailGenerator) trailGenerator->Init(record.TrailData);
    me = SetupEnemy(*found);
}

// InitEnemy goes first because Cooldown reads the CooldownTime it copies. Gravity is off since the
// bird is moved by setting its position; Death turns it back on.
void BirdEnemyGraph::OnStarted() {
    InitEnemy();
    rb->gravityScale = 0;
    playerCenter = PlayerReference::PlayerCenter;
    SetTrail(false);
    patrolling = following = attacking = false;
    StartRoutine(Cooldown());
}

void BirdEnemyGraph::SetTrail(bool on) {
    if (trailGenerator) trailGenerator->SetEnabled(on);
}

float BirdEnemyGraph::DistanceToPlayer() const {
    // With no hero known the distance is infinite, so Update falls to Patrol and a running Chase
    // gives up before it dereferences playerCenter.
    if (!playerCenter) return Infinity;
    return Distance(Flat(*transform), Flat(*playerCenter));
}

void BirdEnemyGraph::Place(Transform& point, Vector2 at) { point.SetPosition(Vector3(at.x, at.y, 0)); }

void BirdEnemyGraph::Update() {
    // Life stays at or below zero after the kill, so without this flag the death routine would be
    // started again at each frame.
    if (death) return;
    if (CheckLife(0, *me, CompareMethod::LessOrEqualTo)) {
        StartRoutine(Death());
        return;
    }
    // Tested after the life check, so a bird can still die in the middle of its scream or dash.
    if (attacking) return;
    if (!playerCenter) playerCenter = PlayerReference::PlayerCenter;
    // A hop under way keeps the chase alive beyond the start distance. With limits of 5 and 7, a
    // hopping bird goes on at 6 while a patrolling one ignores the hero there.
    if (DistanceToPlayer() < StartFollowDistance || following) {
        Chase();
    } else {
        Patrol();
    }
}

void BirdEnemyGraph::Chase() {
    patrolling = false;
    if (DistanceToPlayer() > StopFollowDistance) {
        following = false;
        return;
    }
    // The cooldown is tested first, so the view is not queried while an attack is barred.
    if (!waitingCooldown && CheckView(*attackViewDetection)) {
        StartRoutine(Attack());
        return;
    }
    if (following) return;
    const Vector2 player = Flat(*playerCenter);
    nextPosition = player + Vector2(0, AverageBirdHeight);
    PlayAnimation("Idle", *animator);
    // Beyond the hero, seen from the bird, so that each hop crosses over.
    nextPosition.x += player.x > transform->Position().x ? AverageBirdXDistance : -AverageBirdXDistance;
    // With a hero at (10, 0), a bird at x 7 and the default offsets, the point is (12, 2.5) before
    // this scatter; from x 13 it would be (8, 2.5).
    nextPosition += Random::InsideUnitCircle() * RandomPositionRadius;
    Place(*nextPositionPoint, nextPosition);
    speed = Random::Range(FollowSpeedRange.x, FollowSpeedRange.y);
    // Measured against infinity, the first step of the hop counts as headway.
    lastDistance = Infinity;
    stalledSteps = 0;
    following = true;
}

void BirdEnemyGraph::Patrol() {
    following = false;
    // A patrol leg has two halves: the glide until patrolTime reaches 1, then a wait of IdleTime.
    // When the wait ends, the code below picks the next point in the same frame.
    if (patrolling && patrolTime < 1) {
        Lerp(*transform, initPosition, currentPosition, nextPosition, PatrolCurve, patrolTime, MoveTime);
        idlePatrolTime = 0;
    } else if (patrolling) {
        idlePatrolTime += Time::Delta();
        if (IdleTime <= idlePatrolTime) patrolling = false;
    }
    if (patrolling) return;
    PlayAnimation("Idle", *animator);
    // Drawn about the nest's centre and not about the bird, so that the legs never wander off.
    nextPosition = Flat(*patrolCenterPoint) + Random::InsideUnitCircle() * PatrolRadius;
    Place(*nextPositionPoint, nextPosition);
    initPosition = currentPosition = Flat(*transform);
    patrolTime = 0;
    patrolling = true;
}

bool BirdEnemyGraph::Stalled(Vector2 goal, float step) {
    // A wall or the ground between the bird and its point would hold it there for ever, and it would never attack
    // again: a move that has gained nothing for a few steps ends where the bird is.
    const float left = Distance(Flat(*transform), goal);
    // Headway is at least a tenth of a step. With a step of 0.1 and 3 units left before, 2.95
    // resets the count and 2.995 adds to it; five such steps in a row end the move. The count
    // assumes one call per fixed step.
    stalledSteps = left > lastDistance - step * 0.1f ? stalledSteps + 1 : 0;
    lastDistance = left;
    return stalledSteps >= StallSteps;
}

void BirdEnemyGraph::FixedUpdate() {
    if (!following) return;
    // Asked before moving, so it judges where the previous step really left the bird.
    if (Stalled(nextPosition, speed * Time::FixedDelta)) {
        following = false;
        return;
    }
    const Vector2 at = Flat(*transform);
    const Vector2 next = MoveTowards(at, nextPosition, speed * Time::FixedDelta);
    transform->SetPosition(Vector3(next.x, next.y, 0));
    // Squared, so arrival means within 0.1 units; the next Update then chooses a new hop or a
    // patrol.
    if ((next - nextPosition).SquaredLength() < 0.01f) following = false;
}

Routine BirdEnemyGraph::Attack() {
    attacking = true;
    PlayAnimation("Scream", *animator);
    screamParticlesInstance = SpawnPooledObject(screamParticles, animator->transform->Position());
    PlaySound(screamSound, transform, false);
    if (screamParticlesInstance) screamParticlesInstance->SetupParticles(ScreamParticlesDuration);
    co_await Seconds(ScreamParticlesDuration);
    // The effect goes back to its pool by itself once it has played; it is no longer this bird's to put away.
    screamParticlesInstance = nullptr;

    SetTrail(true);
    PlayAnimation("Attack", *animator);
    Ref<Transform> seen;
    // The aim is taken after the scream, so a hero who moved meanwhile is met where he is now. The
    // search only tells whether something is in range; the position comes from playerCenter.
    if (attackViewDetection->FindTargetInsideRange(seen) && playerCenter) {
        attackPosition = Flat(*playerCenter);
    } else {
        // With no hero known this is false, and the left point is used.
        const bool right = playerCenter && playerCenter->Position().x > transform->Position().x;
        attackPosition = Flat(*(right ? rightAttackPoint : leftAttackPoint));
    }
    const Vector2 from = rb->Position();
    // The aim gives only the direction, the length is fixed: with AttackDistance 5 and an aim 3
    // units away, the dash ends 2 units past it.
    const Vector2 end =
        Flat(*transform) + MathUtils::AngleToDirection(MathUtils::TargetAngle(from, attackPosition)) * AttackDistance;
    lastDistance = Infinity;
    stalledSteps = 0;
    while ((Flat(*transform) - end).SquaredLength() > 0.0004f) {
        co_await NextFixedStep();
        if (Stalled(end, AttackSpeed * Time::FixedDelta)) break;
        const Vector2 next = MoveTowards(Flat(*transform), end, AttackSpeed * Time::FixedDelta);
        transform->SetPosition(Vector3(next.x, next.y, 0));
    }
    // Closes the last 0.02 units of a finished dash. A stalled one stays put, or it would be set
    // down beyond the obstacle.
    if (stalledSteps < StallSteps) transform->SetPosition(Vector3(end.x, end.y, 0));
    SetTrail(false);
    attacking = false;
    StartRoutine(Cooldown());
}

Routine BirdEnemyGraph::Cooldown() {
    waitingCooldown = true;
    co_await RealSeconds(CooldownTime);
    waitingCooldown = false;
}

Routine BirdEnemyGraph::Death() {
    death = true;
    // Only an effect of this bird's own scream, still playing, is put away: a finished one may already serve another.
    if (screamParticlesInstance && screamParticlesInstance->sceneObject->IsActiveInHierarchy()) {
        ObjectPool::ReturnToPool(screamParticlesInstance.Get());
    }
    screamParticlesInstance = nullptr;
    SpawnPooledObject(deathParticles, Vector3(rb->Position().x, rb->Position().y, 0));
    SetTrail(false);
    PlaySound(deathSound, transform, false);
    PlayAnimation("Scream", *animator);
    // Undoes the zero gravity of OnStarted, so the body falls for DisappearTime before KillEnemy
    // is called.
    rb->gravityScale = FallGravity;
    co_await Seconds(DisappearTime);
    me->KillEnemy();
}

}  // namespace Morvaine
