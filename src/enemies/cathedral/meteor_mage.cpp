/*
 * Runs a floating caster that drifts home while the hero is far and otherwise moves near the hero,
 * shoots a fireball or calls down meteors. Update makes the decisions, FixedUpdate carries out the
 * movement, and each attack is a routine spread over many frames. The attacking flag ties them
 * together: while it is set, Update chooses nothing, FixedUpdate leaves the position alone and
 * both cooldowns stand still. An attack sets it before it starts and clears it as its last act.
 * Death is checked ahead of all this, so it can also come during an attack.
 */
#include "enemies/cathedral/meteor_mage.hpp"

#include "data/effects/pooled_effects.hpp"
#include "data/effects/spawners.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/projectiles/homing.hpp"
#include "data/projectiles/projectile.hpp"
#include "data/settings/game_settings.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/base/time.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {

REGISTER(MeteorMageEnemyGraph);

void MeteorMageEnemyGraph::OnStarted() {
    // The trail stays off until Death turns it on. Gravity is zero for the same span, because the
    // living mage is moved by writing its position.
    trailGenerator->SetEnabled(false);
    rb->gravityScale = 0;
    playerCenter = PlayerReference::PlayerCenter;

    MeteorMageSettings& record = *GameSettings::Areas().cathedral->meteorMage;
    StartFollowDistance = record.StartFollowDistance;
    ChaseRange = record.StartFollowDistance + record.ChaseRangeExtraDistance;
    ShotAttackDamageData = record.ShotAttackDamageData;
    ShotAttackDamageData.Setup(transform);
    MeteorAttackDamageData = record.MeteorAttackDamageData;
    MeteorAttackDamageData.Setup(transform);
    CurveX = record.CurveX;
    CurveY = record.CurveY;
    AreaOffset = record.AreaOffset;
    MoveAreaSize = record.MoveAreaSize;
    MoveTime = record.MoveTime;
    ShotCooldownTime = record.ShotCooldown;
    ShotDuration = record.ShotDuration;
    ShotSpeed = record.ShotSpeed;
    ShotCastTime = record.ShotCastTime;
    KnockbackCurve = record.KnockbackCurve;
    KnockbackDistance = record.KnockbackDistance;
    KnockbackTime = record.KnockbackTime;
    ShotKnockbackCurve = record.ShotKnockbackCurve;
    ShotKnockbackDistance = record.ShotKnockbackDistance;
    ShotKnockbackTime = record.ShotKnockbackTime;
    MeteorSpawnDistance = record.MeteorSpawnDistance;
    MeteorSpawnAreaSize = record.MeteorSpawnAreaSize;
    MeteorChance = record.MeteorChance;
    MeteorSpeed = record.MeteorSpeed;
    MeteorsAmount = record.MeteorsAmount;
    MeteorCastTime = record.MeteorCastTime;
    MeteorCooldown = record.MeteorCooldown;
    TimeBetweenMeteors = record.TimeBetweenMeteors;
    ReturnSpeed = record.ReturnSpeed;
    WaitTime = record.WaitTime;
    DeathSpeed = record.DeathSpeed;
    DeathGravity = record.DeathGravity;
    DisappearTime = record.DisappearTime;
    trailGenerator->Init(record.TrailData);
    me = SetupEnemy(record);

    // Both cooldowns begin with the fight, so the mage does not open with an attack.
    StartRoutine(MeteorCooldownRoutine());
    StartRoutine(ShotCooldown());
    inIdle = false;
}

// Needs playerCenter; Update calls it only after testing for null.
float MeteorMageEnemyGraph::DistanceToPlayer() const { return Distance(Position(), Vector2(playerCenter->Position())); }

void MeteorMageEnemyGraph::Update() {
    if (death) return;
    if (me && CheckLife(0, *me, CompareMethod::LessOrEqualTo)) {
        StartRoutine(Death());
        return;
    }
    if (!playerCenter) playerCenter = PlayerReference::PlayerCenter;
    if (attacking || !playerCenter) return;

    // Two distances keep the mage from wavering at the border. With a start of 8 and a chase range
    // of 12, a hero at 10 is ignored by an idle mage but still counts for one that is following.
    // An attack clears following, so afterwards the hero must be within 8 again.
    if (!(DistanceToPlayer() < StartFollowDistance) && !following) {
        // The two branches take turns, frame by frame, and the mage drifts home meanwhile.
        if (inIdleWaitPoint) {
            idleWaitTime -= Time::Delta();
            LookAtTarget(idlePoint->Position());
            inIdle = true;
            inIdleWaitPoint = false;
        } else {
            animator->Play("Idle");
            inIdleWaitPoint = true;
            idleWaitTime = WaitTime;
        }
        return;
    }
    if (attackIndex != 0 || inIdle || inIdleWaitPoint) Log::Info("Inside Red");
    attackIndex = 0;
    inIdle = false;
    inIdleWaitPoint = false;
    if (DistanceToPlayer() > ChaseRange) {
        if (following) Log::Info("Outside chasing");
        following = false;
        return;
    }
    if (!waitingCooldownShot) attackIndex = 1;
    // The roll is repeated in every free frame once the meteor is ready, so MeteorChance is a
    // percentage per frame, not per attack. At 1, sixty frames give about a 45 percent chance
    // overall. A failed roll leaves the fireball to go ahead if it is ready.
    if (!waitingCooldownMeteor && Random::Range(0.f, 100.f) <= MeteorChance) {
        attackIndex = 2;
        attacking = true;
        following = false;
        StartRoutine(MeteorAttack());
        return;
    }
    if (attackIndex == 1) {
        attacking = true;
        following = false;
        StartRoutine(FireballAttack());
        return;
    }
    // One target is drawn per approach. It is kept, even if the hero moves, until an attack or the
    // chase range clears following.
    if (following) return;
    animator->Play("Idle");
    MovePosition = RandomPositionInsideRect(Vector2(playerCenter->Position()) + AreaOffset, MoveAreaSize);
    following = true;
    FromPosition = CurrentPosition = Position();
    followingTime = 0;
    Log::Info("{} ({}, {}) ({}, {})", following, MovePosition.x, MovePosition.y, FromPosition.x, FromPosition.y);
}

void MeteorMageEnemyGraph::FixedUpdate() {
    if (attacking || death) return;
    if (inIdle) {
        const Vector2 home(idlePoint->Position());
        const Vector2 to = home - Position();
        // Compares the squared distance, so 0.01 means that the mage counts as home within 0.1
        // units.
        if (to.x * to.x + to.y * to.y > 0.01f) {
            const Vector2 at = MoveTowards(Position(), home, ReturnSpeed * Time::FixedDelta);
            transform->SetPosition(Vector3(at.x, at.y, 0));
        } else {
            inIdle = false;
        }
    }
    // After a move the mage holds its spot, still following, until it attacks or the hero leaves.
    if (following)
        Lerp(*transform, FromPosition, CurrentPosition, MovePosition, CurveX, CurveY, followingTime, MoveTime);
}

Routine MeteorMageEnemyGraph::FireballAttack() {
    LookAtTarget(playerCenter->Position());
    PlaySound(chargeSound, transform, false);
    animator->Play("FireAttack");
    if (const auto cast = SpawnPooledObject(meteorMageParticles, shotPoint->Position(), {}, animator->transform)) {
        cast->SetupParticles(ShotCastTime);
    }
    co_await Seconds(ShotCastTime);

    PlaySound(fireballSound, transform, false);
    const Ref<FollowingProjectile> fireball = SpawnPooledObject(shot, shotPoint->Position());
    if (fireball) {
        // It does not home until both recoils are spent.
        fireball->SetEnabled(false);
        fireball->SetupFollowTarget(playerCenter.Get(), ShotAttackDamageData, ShotSpeed, ShotDuration);
        const Vector2 from = Position();
        Vector2 next = from, current = from;
        const Vector2 shotFrom(fireball->transform->Position());
        Vector2 shotNext = shotFrom, shotCurrent = shotFrom;
        // The facing decides both recoils, which run in opposite directions. Facing right at x 10,
        // with a KnockbackDistance of 1, the mage slides back to 9 while the shot moves further
        // right.
        const bool right = transform->Right().x >= 0.5f;
        next.x += right ? -KnockbackDistance : KnockbackDistance;
        shotNext.x += right ? ShotKnockbackDistance : -ShotKnockbackDistance;
        float t = 0, shotT = 0;
        // Runs until the longer of the two recoils is done. The fireball is tested again on each
        // pass, since it may be gone after a wait.
        while (t < 1 || shotT < 1) {
            Lerp(*transform, from, current, next, KnockbackCurve, t, KnockbackTime);
            if (fireball)
                Lerp(*fireball->transform, shotFrom, shotCurrent, shotNext, ShotKnockbackCurve, shotT,
                     ShotKnockbackTime);
            co_await NextFixedStep();
        }
        if (fireball) fireball->SetEnabled(true);
    }
    StartRoutine(ShotCooldown());
    // Cleared last, so that Update and FixedUpdate take over only when the recoil is finished.
    attacking = false;
}

// Plays a state and returns when its length has passed or another state has taken over. The name
// is taken by value because it is read again after the waits.
Routine MeteorMageEnemyGraph::PlayOut(std::string state) {
    animator->Play(state);
    co_await NextFrame();
    float elapsed = 0;
    for (;;) {
        const AnimatorStateInfo info = animator->CurrentState();
        if (!info.IsName(state)) co_return;
        // The length is divided by the speed, so a clip of 1 second at speed 2 is waited out in
        // 0.5. A speed of zero counts as 1 to avoid dividing by zero.
        const float speed = animator->speed != 0 ? animator->speed : 1;
        if (elapsed >= info.length / speed) co_return;
        co_await NextFrame();
        elapsed += Time::Delta();
    }
}

Routine MeteorMageEnemyGraph::MeteorAttack() {
    Log::Info("Meteor");
    LookAtTarget(playerCenter->Position());
    PlaySound(chargeSound, transform, false);
    co_await PlayOut("MeteorAttack_Init");
    if (const auto cast =
            SpawnPooledObject(meteorMageMeteorParticles, meteorCastPoint->Position(), {}, animator->transform)) {
        cast->SetupParticles(MeteorCastTime);
    }
    co_await Seconds(MeteorCastTime);
    PlaySound(meteorCastSound, transform, false);
    co_await PlayOut("MeteorAttack_End");

    // The meteors start on one side of the hero and slant down across to the other.
    Vector2 velocity(MeteorSpeed, -MeteorSpeed);
    // The side and the horizontal velocity have opposite signs: at -1 the meteors start to the
    // left and fly right. Equal speeds across and down make the slant 45 degrees.
    float side = -1;
    if (Random::Range(0.f, 1.f) > 0.5f) {
        side = 1;
        velocity.x = -MeteorSpeed;
    }
    for (int i = 0; i < MeteorsAmount; ++i) {
        // The hero's place is read for each meteor, so the volley follows a moving hero. Without a
        // hero the meteor is skipped, but its wait still passes.
        if (playerCenter) {
            const Vector2 at =
                Vector2(playerCenter->Position()) +
                RandomPositionInsideRect({MeteorSpawnDistance.x * side, MeteorSpawnDistance.y}, MeteorSpawnAreaSize);
            if (const Ref<LifetimeProjectile> rock = SpawnPooledObject(meteor, Vector3(at.x, at.y, 0))) {
                rock->SetupLifetimeProjectile(15, MeteorAttackDamageData);
                rock->rigidbody2d->velocity = velocity;
            }
        }
        co_await Seconds(TimeBetweenMeteors);
    }
    StartRoutine(MeteorCooldownRoutine());
    attacking = false;
}

Routine MeteorMageEnemyGraph::ShotCooldown() {
    waitingCooldownShot = true;
    // Only the frames in which the mage is not casting count.
    for (float c = 0; c < 1;) {
        // Counts in fractions of the cooldown: with a cooldown of 2 seconds, a frame of 0.02 adds
        // 0.01.
        c += Time::Delta() / ShotCooldownTime;
        co_await NextFrame();
        if (attacking) co_await Until([this] { return !attacking; });
    }
    waitingCooldownShot = false;
}

Routine MeteorMageEnemyGraph::MeteorCooldownRoutine() {
    waitingCooldownMeteor = true;
    for (float c = 0; c < 1;) {
        c += Time::Delta() / MeteorCooldown;
        co_await NextFrame();
        // A fireball holds this count up too, so casting one attack puts off the other.
        if (attacking) co_await Until([this] { return !attacking; });
    }
    waitingCooldownMeteor = false;
}

Routine MeteorMageEnemyGraph::Death() {
    // Set before the first wait, so Update does not start a second death and FixedUpdate stops
    // writing the position, which leaves the fall to the rigidbody.
    death = true;
    // Turning to the hero first means that the throw backwards carries the mage away from the
    // hero.
    if (playerCenter) LookAtTarget(playerCenter->Position());
    PlaySound(deathSound, transform, false);
    animator->Play("Death");
    trailGenerator->SetEnabled(true);
    // Thrown back from where it faces, and falling.
    rb->velocity = {-DeathSpeed * transform->Right().x, 0};
    rb->gravityScale = DeathGravity;
    co_await Seconds(DisappearTime);
    me->KillEnemy();
}

void MeteorMageEnemyGraph::LookAtTarget(Vector3 target) {
    const bool facingRight = transform->Right().x > 0;
    // Turns only when the facing is wrong. A target at exactly the same x counts as being on the
    // left.
    if (facingRight != (transform->Position().x < target.x)) transform->Rotate(0, 180, 0);
}

Vector2 MeteorMageEnemyGraph::Position() const { return Vector2(transform->Position()); }

}  // namespace Morvaine
