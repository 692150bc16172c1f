/*
 * Takes control from the hero while it is hurt, webbed or dying. The three stuns run a timer from
 * CheckConditions, whose completion or an earlier way out leads to idle on the ground or to
 * falling in the air. Each stun reports its end to the controller from ExitState. Death goes one
 * way, from the throw to lying down to the game-over call.
 */
#include "player/states/injury_states.hpp"

#include "player/states/state_kit.hpp"

namespace Morvaine {

// Slight injury

void SlightInjuryPS::EnterState() {
    Arsenal().SetShieldPivot(this);
    Animator().Play(Blackboard().BackDamage ? Anim::InjureBack : Anim::Injure);
    SFX().Injury();
    Physics().SetVelocity(0, 0);
    Physics().FullFriction();
}

void SlightInjuryPS::EnterConditions() {
    stunTimer.Set(PhysicsSettings().slightInjuryTime);
    Listen(stunTimer.OnCompleted, this, &SlightInjuryPS::EndStun);
}

void SlightInjuryPS::CheckConditions() { stunTimer.FixedTick(); }

void SlightInjuryPS::EndStun() {
    if (Physics().CheckGround()) {
        SwitchState<IdlePS>();
    } else {
        SwitchState<FallingPS>();
    }
}

// Reported on exit and not in EndStun, so it also happens when another state cuts the flinch
// short.
void SlightInjuryPS::ExitState() { Controller().InjuryStunEnd(); }

// Critical injury

void CriticalInjuryPS::EnterState() {
    Arsenal().SetShieldPivot(this);
    const auto& physics = PhysicsSettings();
    // With a velocity of 6 and a facing of 1, a blow from behind keeps x at 6, and one from the
    // front turns it to -6.
    float x = physics.criticalInjuryVelocity.x * Physics().Direction();
    if (Blackboard().BackDamage) {
        Animator().Play(Anim::AirInjureBack);  // thrown the way it faces, away from the blow behind
    } else {
        Animator().Play(Anim::AirInjure);
        x = -x;
    }
    SFX().Injury();
    Physics().SetGravityScale(physics.airGravity);
    Physics().SetVelocity(x, physics.criticalInjuryVelocity.y);
}

void CriticalInjuryPS::EnterConditions() {
    // The setting is a pair: y is the length of the stun, and x is the counter value from which
    // touching ground may end it. With (0.3, 1), ground contact is ignored at a counter of 0.1 and
    // accepted at 0.3.
    stunTimer.Set(PhysicsSettings().criticalInjuryStunTime.y);
    Listen(stunTimer.OnCompleted, this, &CriticalInjuryPS::ToFalling);
}

void CriticalInjuryPS::ToFalling() { SwitchState<FallingPS>(); }

void CriticalInjuryPS::CheckConditions() {
    stunTimer.FixedTick();
    // The tick may already have left this state; the landing check goes on from wherever it is.
    if ((stunTimer.IsCompleted() || stunTimer.Counter() >= PhysicsSettings().criticalInjuryStunTime.x) &&
        Physics().CheckGround()) {
        SwitchState<IdlePS>();
    }
}

void CriticalInjuryPS::ExitState() { Controller().InjuryStunEnd(); }

// Spider stun

void SpiderStunPS::EnterState() {
    escapeMoves = 0;
    previousMoveDirection = 0;
    Animator().Play(Anim::SpiderStun);
    VFX().EnableSpiderWeb(true);
    Physics().SetVelocity(0, 0);
    Physics().FullFriction();
    Physics().SetGravityScale(0);
}

void SpiderStunPS::EnterConditions() {
    stunTimer.Set(PhysicsSettings().spiderStunMaxDuration);
    Listen(stunTimer.OnCompleted, this, &SpiderStunPS::EndStun);
}

void SpiderStunPS::UpdateState() {
    const float x = Input().Direction().x;
    // Only a full push to the side other than the last one counts. The inputs -1, 0, -1, 1 make
    // two moves, since letting go does not clear the last side.
    if ((x == 1 || x == -1) && x != previousMoveDirection) {
        ++escapeMoves;
        previousMoveDirection = x;
        Animator().Play(Anim::SpiderStunShake);
    }
}

void SpiderStunPS::CheckConditions() {
    stunTimer.FixedTick();
    // The tick may have ended the stun already; without the state check, EndStun would play its
    // sound and switch again.
    if (Controller().CurrentState() == this && escapeMoves >= PhysicsSettings().movesToEscapeSpiderStun) EndStun();
}

void SpiderStunPS::EndStun() {
    SFX().LeavingSpiderStun();
    if (Physics().CheckGround()) {
        SwitchState<IdlePS>();
    } else {
        SwitchState<FallingPS>();
    }
}

void SpiderStunPS::ExitState() {
    Controller().InjuryStunEnd();
    VFX().EnableSpiderWeb(false);
    VFX().SpiderCocoonExplode();
}

// Dying

void DyingPS::EnterState() {
    time.Set(PhysicsSettings().dyingMinTime);
    PlayerSFX::SetGameOverLPF(1);
    SFX().Death();
    VFX().Death();
    Physics().NoFriction();
    Physics().SetGravityScale(PhysicsSettings().airGravity);
    // Struck from behind, it turns to face the blow.
    if (Blackboard().BackDamage) Physics().UpdateFlip(-Physics().Direction());
    // The facing is read after the turn, so the throw goes away from the blow in both cases.
    // Facing 1 and hit from behind, the hero turns to -1 and flies towards +x.
    const Vector2 thrown = PhysicsSettings().deathVelocity;
    Physics().SetVelocity(-thrown.x * Physics().Direction(), thrown.y);
    Animator().Play(Anim::Dying);
}

void DyingPS::CheckConditions() {
    // The ground is not tested until the minimum time is over, or a hero hit while standing could
    // lie down before the throw lifts it.
    if (!time.IsCompleted()) {
        time.FixedTick();
        return;
    }
    if (Physics().CheckGround()) SwitchState<DeadPS>();
}

// Dead

void DeadPS::EnterState() {
    Physics().SetVelocity(0, 0);
    Animator().Play(Anim::Dead);
    Physics().FullFriction();
}

void DeadPS::EnterConditions() {
    deadTimer.Set(VisualSettings().timeToShowGameOver);
    Listen(deadTimer.OnCompleted, this, &DeadPS::GameOver);
}

void DeadPS::GameOver() { Status().GameOver(); }

void DeadPS::UpdateState() { deadTimer.FixedTick(); }

}  // namespace Morvaine
