/*
 * Moves the hero on the ground: standing, running, hopping back and dashing. Each state sets
 * physics and animation in EnterState, hooks buttons and timers in EnterConditions, and polls held
 * directions, ground contact or its timer in CheckConditions; both routes end in SwitchState. The
 * blackboard carries facts from one state to the next, such as the length of the last run, while
 * the buffer holds short-lived keys for remembered jumps, coyote time and the attack combo. The
 * dodge and the dash are not grounded states by type, so going back to idle from them runs the
 * full ground reset.
 */
#include "player/states/ground_states.hpp"

#include "player/states/state_kit.hpp"

namespace Morvaine {

// Ground super-state

void GroundSPS::EnterState() {
    // The pivots come before the early return below, because they must point at the new state even
    // when going from, say, run to idle.
    Arsenal().SetWeaponPivot(this);
    Arsenal().SetShieldPivot(this);
    // Moving from one grounded state to another resets nothing.
    if (LastStateIs<GroundSPS>()) return;
    if (LastStateIs<AirSPS>()) VFX().Landing();
    auto& blackboard = Blackboard();
    blackboard.SecondJump = blackboard.CanAirDash = blackboard.FirstJump = true;
    blackboard.AirActionEnabled = blackboard.CrouchActionEnabled = true;
    // This also undoes the air gravity left by a dodge and the zero gravity left by a dash.
    Physics().SetGravityScale(PhysicsSettings().groundedGravity);
    VFX().SetActiveTrail(false);
    Animator().SetAirGroundBlend(1);
}

void GroundSPS::ListenToGround() {
    auto& input = Input();
    // Through the virtual slots: a derived state's own handler is the one called.
    Listen(input.OnJumpDown, this, &GroundSPS::OnJumpPressed);
    Listen(input.OnRopeDown, this, &GroundSPS::OnRopePressed);
    Listen(input.OnPrimarySkillDown, this, &GroundSPS::OnPrimaryPressed);
    Listen(input.OnSecondarySkillDown, this, &GroundSPS::OnSecondaryPressed);
    Listen(input.OnSubWeaponDown, this, &GroundSPS::TransitionToSubWeapon);
}

void GroundSPS::EnterConditions() { ListenToGround(); }

// At most one branch runs per check. A remembered jump comes first, so a press made shortly before
// landing wins over everything else, and its key is removed so that it cannot fire twice.
void GroundSPS::CheckConditions() {
    if (Blackboard().ActiveJumpRemember && Buffer().HasKey(Keys::TimeToRememberJumpKB)) {
        Buffer().RemoveKey(Keys::TimeToRememberJumpKB);
        OnJumpPressed();
    } else if (!Physics().CheckGround()) {
        // The key goes in before the switch, so it is already in the buffer when the fall begins.
        Buffer().SendToBuffer(Keys::CoyoteTimeKB, ActionWindowSettings().coyoteTime);
        TransitionToFall();
    } else if (Input().SecondarySkillPressed() && Arsenal().CanUseShield()) {
        OnSecondaryPressed();
    }
}

void GroundSPS::OnJumpPressed() { SwitchState<JumpPS>(); }

void GroundSPS::OnRopePressed() {
    if (!Status().RopeAvailable() || !Rope().HasRing()) return;
    // The ring is locked before the switch, so that RopePS starts with it already locked.
    Rope().LockRing();
    SwitchState<RopePS>();
}

void GroundSPS::OnPrimaryPressed() {
    // Up with the primary button stands in for the sub-weapon button, but only while
    // SubWeaponCombo() is true.
    if (Input().UpDirectionPressed() && PlayerInputs::SubWeaponCombo()) {
        TransitionToSubWeapon();
    } else {
        Arsenal().TryStandPrimary();
    }
}

void GroundSPS::OnSecondaryPressed() { Arsenal().TryStandSecondary(); }
void GroundSPS::TransitionToSubWeapon() { Arsenal().TryStandSubWeapon(); }
void GroundSPS::TransitionToFall() { SwitchState<FallingPS>(); }

// Idle

void IdlePS::EnterState() {
    GroundSPS::EnterState();
    Physics().FullFriction();
    PlayAnimation();
}

// The state just left picks the animation, and the first match wins. The hard-fall setting is a
// positive number compared with a negative speed: with a setting of 20, a fall at -25 plays the
// hard landing, while -20 or -15 plays the soft one.
void IdlePS::PlayAnimation() {
    if (LastStateIs<FallingPS>()) {
        Animator().Play(Blackboard().BiggerFallingVelocity < -VisualSettings().hardFallingVelocity ? Anim::LandingHard
                                                                                                   : Anim::LandingSoft);
    } else if (LastStateIs<DodgePS>()) {
        Animator().Play(Anim::LandingHard);
    } else if (LastStateIs<CrouchedSPS>()) {
        Animator().Play(Anim::CrouchEnd);
    } else if (LastStateIs<RunPS>() && Blackboard().RunningTime > VisualSettings().runningStopTime) {
        Animator().Play(Anim::RunStop);
    } else {
        Animator().Play(Anim::Idle);
    }
}

void IdlePS::EnterConditions() {
    ListenToGround();
    Listen(Input().OnDashDown, this, &IdlePS::CheckDodgeTransition);
}

void IdlePS::CheckConditions() {
    GroundSPS::CheckConditions();
    if (Input().HorizontalDirectionPressed()) SwitchState<RunPS>();
    if (Input().DownDirectionPressed()) SwitchState<CrouchedIdlePS>();
}

// With a direction held the button dashes, and without one it hops back. Without stamina the press
// does nothing.
void IdlePS::CheckDodgeTransition() {
    if (!Status().HasStamina()) return;
    if (Input().HorizontalDirectionPressed()) {
        SwitchState<GroundDashPS>();
    } else {
        SwitchState<DodgePS>();
    }
}

// A finished blow leaves the combo key in the buffer on its way to idle, so an attack pressed from
// here in time goes on with the next blow. Leaving for a run or a jump drops the key.
void IdlePS::ExitConditions() {
    GroundSPS::ExitConditions();
    // A combo goes on only from an attack that starts straight from standing.
    if (!NextStateIs<StandMeleeAttackPS>()) Buffer().RemoveKey(Keys::AttackSequenceKB);
}

// Run

void RunPS::EnterState() {
    GroundSPS::EnterState();
    // Cleared on entry and not on exit, because idle reads it afterwards to choose the stopping
    // animation.
    Blackboard().RunningTime = 0;
    Animator().Play(Anim::RunStart);
    Physics().NoFriction();
}

void RunPS::UpdateState() {
    Blackboard().RunningTime += Time::FixedDelta;
    const float x = Input().Direction().x;
    Physics().UpdateFlip(x);
    Physics().SetGroundVelocity(x, PhysicsSettings().groundMoveVelocity);
}

// No speed is carried out of a run, so the state that follows has to set its own.
void RunPS::ExitState() { Physics().SetVelocity(0, 0); }

void RunPS::EnterConditions() {
    ListenToGround();
    Listen(Input().OnDashDown, this, &RunPS::CheckDashTransition);
}

void RunPS::CheckConditions() {
    GroundSPS::CheckConditions();
    if (!Input().HorizontalDirectionPressed()) SwitchState<IdlePS>();
    if (Input().DownDirectionPressed()) SwitchState<CrouchedIdlePS>();
}

// A direction is held while running, so there is no hop-back branch like the one in idle.
void RunPS::CheckDashTransition() {
    if (Status().HasStamina()) SwitchState<GroundDashPS>();
}

// Dodge

void DodgePS::EnterState() {
    Status().OnDodgeStart();
    Status().TriggerAllEquipmentSpecialEffect(EffectTrigger::Dodge);
    // The facing is read once, and UpdateState moves against it for the whole hop.
    direction = Physics().Direction();
    dodgeXVelocity = PhysicsSettings().dodgeXVelocity;
    // In world axes, whichever way the hero faces; the step turns it away from the facing at once.
    Physics().SetVelocity(dodgeXVelocity, PhysicsSettings().dodgeYVelocity);
    Physics().SetGravityScale(PhysicsSettings().airGravity);
    Physics().NoFriction();
    Animator().Play(Anim::Dodge);
    VFX().SetActiveTrail(true);
    VFX().FrontalDust();
    SFX().Dodge();
}

// Without this minimum time, the ground check could end the hop before the hero has left the
// floor.
void DodgePS::EnterConditions() { dodgeTimer.Set(PhysicsSettings().minDodgeDuration); }

void DodgePS::UpdateState() {
    // The speed drops steadily to a floor. From 10, with a damp of 20 and a step of 0.02, it goes
    // to 9.6, then 9.2, and stays at the minimum once there. Facing 1 gives an x velocity of -9.6;
    // y is left to gravity.
    dodgeXVelocity = std::max(dodgeXVelocity - PhysicsSettings().dodgeDamp * Time::FixedDelta,
                              PhysicsSettings().minimumDodgeXVelocity);
    Physics().SetVelocityX(-(dodgeXVelocity * direction));
}

void DodgePS::CheckConditions() {
    if (!dodgeTimer.IsCompleted()) {
        dodgeTimer.FixedTick();
        return;
    }
    if (Physics().CheckGround()) SwitchState<IdlePS>();
}

void DodgePS::ExitState() {
    Status().FinishAllEquipmentSpecialEffect(EffectTrigger::Dodge);
    SFX().Landing();
    VFX().SetActiveTrail(false);
    VFX().Landing();
}

// Ground dash

void GroundDashPS::EnterState() {
    canFlip = true;
    Status().OnDashStart();
    Status().TriggerAllEquipmentSpecialEffect(EffectTrigger::Dash);
    // With no gravity the dash keeps its height when it runs past an edge.
    Physics().SetGravityScale(0);
    Animator().Play(Anim::DashStart);
    VFX().SetActiveTrail(true);
    VFX().GroundDash();
    SFX().GroundDash();
    Physics().EnableBoxInFront();
}

void GroundDashPS::EnterConditions() {
    dashTimer.Set(PhysicsSettings().groundDashDuration);
    // The timer is ticked in CheckConditions, and its completion is what ends a dash that nothing
    // interrupts.
    Listen(dashTimer.OnCompleted, this, &GroundDashPS::TransitionToRun);
    auto& input = Input();
    Listen(input.OnJumpDown, this, &GroundDashPS::CheckJump);
    Listen(input.OnPrimarySkillDown, this, &GroundDashPS::CheckForPrimary);
    Listen(input.OnSecondarySkillDown, this, &GroundDashPS::CheckForSecondary);
    Listen(input.OnSubWeaponDown, this, &GroundDashPS::TransitionToSubWeapon);
}

void GroundDashPS::UpdateState() {
    // One turn is allowed, on the first step in which the requested animation is playing. After
    // that the side is fixed until the dash ends.
    if (canFlip && Animator().State() == AnimatorState::PlayingRequest) {
        Physics().UpdateFlip(Input().Direction().x);
        canFlip = false;
    }
    // The facing is read after the turn above, so the speed follows it in the same step.
    Physics().SetGroundDashVelocity(Physics().Direction(), PhysicsSettings().groundDashVelocity, true);
}

void GroundDashPS::CheckConditions() {
    if (Input().DownDirectionPressed() && Physics().CheckGround()) {
        SwitchState<CrouchedIdlePS>();
        // Returning before the tick keeps the timer from completing and switching state a second
        // time.
        return;
    }
    dashTimer.FixedTick();
}

// A direction still held leads from idle into a run through idle's own check.
void GroundDashPS::TransitionToRun() {
    if (Input().SecondarySkillPressed() && Arsenal().CanUseShield()) {
        SwitchState<StandBlockPS>();
    } else if (Physics().CheckAirToGround()) {
        SwitchState<IdlePS>();
    } else {
        SwitchState<FallingPS>();
    }
}

// The dash can carry the hero past an edge, so this and the handlers below test the ground at the
// moment of the press to pick the standing or the air version.
void GroundDashPS::CheckForPrimary() {
    if (Input().UpDirectionPressed() && PlayerInputs::SubWeaponCombo()) {
        TransitionToSubWeapon();
    } else if (Physics().CheckGround()) {
        Arsenal().TryStandPrimary();
    } else {
        Arsenal().TryAirPrimary();
    }
}

void GroundDashPS::CheckForSecondary() {
    if (Physics().CheckGround()) {
        Arsenal().TryStandSecondary();
    } else {
        Arsenal().TryAirSecondary();
    }
}

void GroundDashPS::TransitionToSubWeapon() {
    if (Physics().CheckGround()) {
        Arsenal().TryStandSubWeapon();
    } else {
        Arsenal().TryAirSubWeapon();
    }
}

void GroundDashPS::CheckJump() {
    if (Physics().CheckGround()) {
        SwitchState<JumpPS>();
    } else if (Status().DoubleJumpAvailable()) {
        // Over an edge, the jump counts as the second.
        Blackboard().FirstJump = false;
        SwitchState<JumpPS>();
    }
}

void GroundDashPS::ExitState() {
    Status().FinishAllEquipmentSpecialEffect(EffectTrigger::Dash);
    // Dash speed ends here, so a jump or fall out of the dash does not inherit it.
    Physics().SetVelocity(0, 0);
    VFX().SetActiveTrail(false);
    Physics().DisableLastBox();
    // Entering a grounded state sets this blend to 1, so it goes to 0 only when the dash ends in
    // the air.
    if (!Physics().CheckAirToGround()) Animator().SetAirGroundBlend(0);
}

}  // namespace Morvaine
