/*
 * Runs a bishop enemy as a two-state machine that idles at its post or fights the player. Update
 * picks the step each frame, while longer actions run as chains of animation callbacks and
 * routines. Such a chain holds lockUpdate and must release it at its end, or Update never chooses
 * again. Two cooldown routines raise the attack chances, AttackingStep reads them as weights, and
 * a finished attack sets its own back to zero. An attack is preceded by a vanish; fleedAttack
 * marks the time between vanishing and reappearing.
 */
#include "enemies/cathedral/bishop.hpp"

#include "core/paths/path_pack.hpp"
#include "core/utils/math_utils.hpp"
#include "data/battle/hit_box.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/effects/spawners.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "enemies/enemy.hpp"
#include "enemies/tasks/init_enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/random.hpp"
#include "engine/base/time.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {

REGISTER(BishopEnemyGraph);

namespace {

// Spares the square root, so the limit must be squared too: the 0.01 in IdleStep means 0.1 units.
float SquaredDistance(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

void BishopEnemyGraph::OnStarted() {
    BishopSettings& record = *GameSettings::Areas().cathedral->bishop;
    startFollowDistance = record.StartFollowDistance;
    // The gap between the two ranges stops flickering between states. With a start of 5 and an
    // extra of 3, the fight begins under 5 and is given up only beyond 8.
    chaseRangeDistance = record.StartFollowDistance + record.ChaseRangeExtraDistance;
    FleeChance = record.FleeChance;
    StayIdleChance = record.StayIdleChance;
    CloseAttackChance = record.CloseAttackChance;
    ThrowAttackChance = record.ThrowAttackChance;
    MoveAreaSize = record.MoveAreaSize;
    AreaOffset = record.AreaOffset;
    MoveTime = record.MoveTime;
    CurveX = record.CurveX;
    CurveY = record.CurveY;
    CloseAttackCooldown = record.CloseAttackCooldown;
    DistanceFromPlayer = record.DistanceFromPlayer;
    CloseAttackAfterMoveTime = record.CloseAttackAfterMoveTime;
    CloseAttackCurve = record.CloseAttackCurve;
    CloseAttackMoveDistance = record.CloseAttackMoveDistance;
    CloseAttackTime = record.CloseAttackTime;
    ThrowAttackCooldown = record.ThrowAttackCooldown;
    NewPositionAngle = record.NewPositionAngle;
    NewPositionDistance = record.NewPositionDistance;
    ScytheSpeed = record.ScytheSpeed;
    me = SetupEnemy(record);
    StartUp::Arm(*closeAttackHitBox, record.CloseAttackDamageData, transform);
    StartUp::Arm(*scytheHitBox, record.ScytheAttackDamageData, transform);
    bodyTrailGenerator->Init(record.BodyTrail);
    scytheTrailGenerator->Init(record.ScytheTrail);

    playerCenter = PlayerReference::PlayerCenter;
    bodyTrailGenerator->SetEnabled(false);
    // Both attacks begin on cooldown: each routine zeroes its chance and raises it only after a
    // full countdown.
    StartRoutine(CloseAttackCoolDown());
    StartRoutine(ThrowAttackCoolDown());
    state = State::Idle;
    fleedAttack = false;
}

// Paired with OnDisabled, so a disabled bishop no longer receives the player's blows.
void BishopEnemyGraph::OnEnabled() {
    PlayerReference::OnPlayerAttack.Subscribe(this, &BishopEnemyGraph::OnPlayerAtack);
}

void BishopEnemyGraph::OnDisabled() {
    PlayerReference::OnPlayerAttack.Unsubscribe(this, &BishopEnemyGraph::OnPlayerAtack);
}

// Only raises a flag; the dodge is decided in AttackingStep. Several blows between two free frames
// therefore count as one.
void BishopEnemyGraph::OnPlayerAtack(Vector2) { playerAttacked = true; }

void BishopEnemyGraph::Update() {
    if (death) return;
    // Checked before the lock, so death can cut into an attack that still holds lockUpdate.
    if (me && CheckLife(0, *me, CompareMethod::LessOrEqualTo)) {
        DeathStep();
        return;
    }
    if (!playerCenter) playerCenter = PlayerReference::PlayerCenter;
    // A blow struck while locked is kept for the first free frame.
    if (lockUpdate || !playerCenter) return;
    if (state == State::Idle) {
        IdleStep();
    } else {
        AttackingStep();
    }
    // Reached only on unlocked frames. Idle frames use the blow up as well, so an old hit can't
    // trigger a dodge when the fight starts.
    playerAttacked = false;
}

void BishopEnemyGraph::IdleStep() {
    const Vector2 player(playerCenter->Position());
    if (Distance(Position(), player) < startFollowDistance) {
        fleedAttack = false;
        // A value of 1 means the last glide is over, so the first wandering frame draws a new
        // destination.
        moveTimeAcum = 1;
        state = State::Attacking;
    } else if (SquaredDistance(Position(), Vector2(idlePosition->Position())) > 0.01f) {
        // Held over both animations. The bishop is still away from its post while it vanishes, and
        // an unlocked Update would start the same vanish again.
        lockUpdate = true;
        Vanish([this] {
            Place(Vector2(idlePosition->Position()));
            Appear([this] { lockUpdate = false; });
        });
    } else if (!animator->CurrentState().IsName("Idle")) {
        animator->Play("Idle");
    }
}

void BishopEnemyGraph::AttackingStep() {
    const Vector2 player(playerCenter->Position());
    // The fight isn't dropped in mid-teleport, which would leave a vanished bishop in the idle
    // state with nothing to make it reappear.
    if (Distance(Position(), player) > chaseRangeDistance && !attacking && !teleporting) {
        state = State::Idle;
        return;
    }
    if (playerAttacked && Random::Range(0.f, 100.f) <= FleeChance && !fleedAttack && !teleporting) {
        // The dodge leaves the next frame free to choose what comes out of the vanish, and its end clears nothing:
        // by then that frame may have locked the bishop for an attack, which must not be let loose in its middle.
        lockUpdate = false;
        teleporting = true;
        fleedAttack = true;
        Vanish({});
    }
    // Neither attack is ready: a vanished bishop reappears, a visible one glides between random
    // points around the player.
    if (currentChancesCloseAtack <= 0 && currentChancesThrowAtack <= 0) {
        if (fleedAttack) {
            ReappearAndRest();
            moveTimeAcum = 1;
            return;
        }
        if (moveTimeAcum >= 1) {
            animator->Play("Idle");
            LookAtTarget(playerCenter->Position());
            // The glide needs a fixed start, while currentPosition is carried from frame to frame.
            initialPosition = Position();
            currentPosition = initialPosition;
            movePosition = RandomPositionInsideRect(player + AreaOffset, MoveAreaSize);
            moveTimeAcum = 0;
        }
        Lerp(*transform, initialPosition, currentPosition, movePosition, CurveX, CurveY, moveTimeAcum, MoveTime);
        return;
    }
    if (fleedAttack) {
        // The coming teleport makes the old glide meaningless, so the next wandering frame must
        // choose a new one.
        moveTimeAcum = 1;
        lockUpdate = true;
        // A weighted draw. With weights of 40 for close, 30 for throw and 30 for idle, r runs from
        // 0 to 100: 20 gives the close attack, 55 the throw since 30 > 15, and 85 a rest. An
        // attack on cooldown weighs 0 and can't be drawn.
        const float r = Random::Range(0.f, currentChancesCloseAtack + currentChancesThrowAtack + StayIdleChance);
        if (r < currentChancesCloseAtack) {
            CloseAttack();
        } else if (currentChancesThrowAtack > r - currentChancesCloseAtack) {
            ScytheThrow();
        } else {
            ReappearAndRest();
        }
        return;
    }
    // An attack is ready but the bishop is still visible. It vanishes first, and the first free
    // frame afterwards finds fleedAttack set and makes the draw above.
    teleporting = true;
    fleedAttack = true;
    lockUpdate = true;
    Vanish([this] { lockUpdate = false; });
}

// Plays the animation only; the lock, the flags and the move to a new place belong to the caller.
void BishopEnemyGraph::Vanish(std::function<void()> onEnd) {
    PlayAnimation("Teleport_Start", *animator, std::move(onEnd));
}

void BishopEnemyGraph::Appear(std::function<void()> onEnd) {
    PlayAnimation("Teleport_Finish", *animator, std::move(onEnd));
}

void BishopEnemyGraph::ReappearAroundPlayer() {
    // Picks one of two mirrored angles at about even odds: 30 gives 30 or 150.
    const float angle = Random::Range(0.f, 1.f) > 0.5f ? 180 - NewPositionAngle : NewPositionAngle;
    Place(Vector2(playerCenter->Position()) + MathUtils::AngleToDirection(angle, NewPositionDistance));
    LookAtTarget(playerCenter->Position());
}

// Leaves the attack chances alone, so if one is ready, the next fighting frame starts another
// vanish.
void BishopEnemyGraph::ReappearAndRest() {
    lockUpdate = true;
    ReappearAroundPlayer();
    Appear([this] {
        teleporting = false;
        fleedAttack = false;
        lockUpdate = false;
    });
}

void BishopEnemyGraph::CloseAttack() {
    attacking = true;
    const Vector3 pivot =
        PlayerReference::PlayerPivot ? PlayerReference::PlayerPivot->Position() : playerCenter->Position();
    // Must be read before Place moves the bishop. With the bishop at 10, the pivot at 4 and a
    // distance of 2, it appears at 2, on the far side of the player.
    const bool isLeft = pivot.x < transform->Position().x;
    movePosition = {isLeft ? pivot.x - DistanceFromPlayer : pivot.x + DistanceFromPlayer, pivot.y};
    Place(movePosition);
    LookAtTarget(playerCenter->Position());
    Appear([this, isLeft] {
        teleporting = false;
        fleedAttack = false;
        // From here movePosition is the end of the recoil, further from the pivot: with a move
        // distance of 3, the bishop at 2 slides to -1.
        movePosition.x += isLeft ? -CloseAttackMoveDistance : CloseAttackMoveDistance;
        LookAtTarget(playerCenter->Position());
        PlayAnimation("Attack_Before", *animator, [this] {
            animator->Play("Attack_After");
            bodyTrailGenerator->SetEnabled(true);
            StartRoutine(CloseAttackRecoil());
        });
    });
}

Routine BishopEnemyGraph::CloseAttackRecoil() {
    const Vector2 start = Position();
    Vector2 current = start;
    float t = 0;
    // Lerp advances t, which is what ends the loop.
    while (t < 1) {
        Lerp(*transform, start, current, movePosition, CloseAttackCurve, t, CloseAttackTime);
        co_await NextFrame();
    }
    bodyTrailGenerator->SetEnabled(false);
    animator->Play("Idle");
    const Vector2 from = Position();
    // Read once, so the second glide has a fixed end even if the point moves meanwhile.
    const Vector2 to(closeAttackAfterPoint->Position());
    const Curve glide = MoveCurves::EaseInOut();
    current = from;
    t = 0;
    while (t < 1) {
        Lerp(*transform, from, current, to, glide, t, CloseAttackAfterMoveTime);
        co_await NextFrame();
    }
    attacking = false;
    // Zeroed before the lock opens, so Update can't start a second attack before the cooldown
    // routine wakes.
    currentChancesCloseAtack = 0;
    waitingCloseAttackCoolDown = true;
    lockUpdate = false;
}

void BishopEnemyGraph::ScytheThrow() {
    lockUpdate = true;
    attacking = true;
    ReappearAroundPlayer();
    Appear([this] {
        teleporting = false;
        fleedAttack = false;
        pathPosition->SetPosition(transform->Position());
        scytheHitBox->transform->SetRotation(transform->Rotation());
        PlayAnimation("Throw_Start", *animator, [this] {
            scytheHitBox->transform->SetPosition(scythePoint->Position());
            scytheHitBox->sceneObject->SetActive(true);
            // The handle is kept as a member because either the end of the flight or DeathStep has
            // to stop the loop.
            scytheInstanceSound = PlaySound(scytheLoopSound, scytheAnimator->transform, true);
            scytheAnimator->Play("Init");
            // One test picks both the path and the scythe's animation, so the two agree.
            const bool right = transform->Right().x >= 0.5f;
            scytheAnimator->SetBool("Right", right);
            StartRoutine(FollowPath(right ? rightPath : leftPath, scytheHitBox->transform, [this] {
                scytheHitBox->sceneObject->SetActive(false);
                scytheInstanceSound.StopImmediate();
                PlayAnimation("Throw_End", *animator, [this] {
                    waitingThrowAttackCoolDown = true;
                    attacking = false;
                    currentChancesThrowAtack = 0;
                    lockUpdate = false;
                });
            }));
        });
    });
}

// The arguments are taken by value because the routine outlives the call that starts it.
Routine BishopEnemyGraph::FollowPath(Ref<PathReference> path, Ref<Transform> agent, std::function<void()> onEnd) {
    const Ref<PathPack> pack = path->PathPack();
    const auto point = [&](size_t index) { return path->transform->TransformPoint(pack->pathPoints[index]); };
    if (pack->pathPoints.empty()) {
        // An empty path still reports its end; otherwise the throw would never finish and the
        // bishop would stay locked.
        onEnd();
        co_return;
    }
    size_t index = 0;
    Vector3 target = agent->Position();
    bool ended = false;
    const auto advance = [&] {
        if (++index >= pack->pathPoints.size()) {
            index = 0;
            agent->SetPosition(target);
            ended = true;
        } else {
            target = point(index);
        }
    };
    agent->SetPosition(point(0));
    advance();
    while (!ended) {
        // One fixed step's flight for each fixed step: the scythe keeps its speed at any frame rate and hangs still
        // while the game is paused.
        co_await NextFixedStep();
        if (!agent) co_return;
        // The distance for one fixed step: a speed of 10 with steps of 0.02 seconds gives 0.2
        // units.
        float step = ScytheSpeed * Time::FixedDelta;
        Vector3 at = agent->Position();
        while (!ended && step > Distance(at, target)) {
            at = target;
            advance();
            step -= pack->spaceBetweenPoints * Time::FixedDelta;
            if (step <= pack->spaceBetweenPoints) break;
        }
        // Here advance has already put the agent on its final target, so no further move is due.
        if (ended) break;
        agent->SetPosition(MoveTowards(at, target, step));
    }
    onEnd();
}

// Counts down, raises the chance, then sleeps until CloseAttackRecoil sets the flag again. With a
// cooldown of 2 seconds, a throw that locks the bishop for 1.5 of them delays readiness to 3.5.
Routine BishopEnemyGraph::CloseAttackCoolDown() {
    waitingCloseAttackCoolDown = true;
    for (;;) {
        if (!waitingCloseAttackCoolDown) co_await Until([this] { return waitingCloseAttackCoolDown; });
        currentChancesCloseAtack = 0;
        // The countdown stands still while the bishop is busy.
        for (float t = CloseAttackCooldown; t > 0;) {
            co_await NextFrame();
            if (!lockUpdate) t -= Time::Delta();
        }
        waitingCloseAttackCoolDown = false;
        currentChancesCloseAtack = CloseAttackChance;
        co_await NextFrame();
    }
}

// The throw's own countdown, restarted after Throw_End. It runs independently of the close
// attack's, so both can be ready at once.
Routine BishopEnemyGraph::ThrowAttackCoolDown() {
    waitingThrowAttackCoolDown = true;
    for (;;) {
        if (!waitingThrowAttackCoolDown) co_await Until([this] { return waitingThrowAttackCoolDown; });
        currentChancesThrowAtack = 0;
        for (float t = ThrowAttackCooldown; t > 0;) {
            co_await NextFrame();
            if (!lockUpdate) t -= Time::Delta();
        }
        waitingThrowAttackCoolDown = false;
        currentChancesThrowAtack = ThrowAttackChance;
        co_await NextFrame();
    }
}

void BishopEnemyGraph::DeathStep() {
    // This also ends FollowPath before it can call its onEnd, so a scythe in flight has to be
    // hidden and silenced here.
    StopAllRoutines();
    death = true;
    if (scytheHitBox->sceneObject->IsActiveInHierarchy()) {
        SpawnPooledObject(ExplosionBig, scytheHitBox->transform->Position());
        scytheHitBox->sceneObject->SetActive(false);
        scytheInstanceSound.StopImmediate();
    }
    PlayAnimation("Death", *animator, [this] { me->KillEnemy(); });
}

void BishopEnemyGraph::LookAtTarget(Vector3 target) {
    const bool facingRight = transform->Right().x > 0;
    // Turns only when the facing and the target's side disagree. A target at exactly the same x
    // counts as being on the left.
    if (facingRight != (transform->Position().x < target.x)) transform->Rotate(0, 180, 0);
}

Vector2 BishopEnemyGraph::Position() const { return Vector2(transform->Position()); }

// Puts the bishop on the z = 0 plane whatever its depth was before.
void BishopEnemyGraph::Place(Vector2 at) { transform->SetPosition(Vector3(at.x, at.y, 0)); }

}  // namespace Morvaine
