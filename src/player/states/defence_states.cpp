/*
 * Runs the shield guard and the deflection through standing, rising and falling, with a crouched
 * form for the guard alone. Guard states turn on the same three things on entry: the Blocking
 * flag, the shielded status and the shield itself. On exit each leaves some of them on if the next
 * state goes on guarding, so EnterState and ExitState of neighbouring states must be read
 * together. Deflections share one hold on invincibility in the same way, passed along from ground
 * to rise to fall.
 */
#include "player/states/defence_states.hpp"

#include "player/states/state_kit.hpp"

namespace Morvaine {

namespace {

/// One hold for every deflection, so that a rising one hands it over to its fall.
const char deflecting = 0;

// The address of deflecting identifies the hold and its value is not used. If each state passed
// its own address, the fall could not release what the rise had taken.
void Deflect(PlayerState& state, bool on) { state.Controller().Physics().HoldInvincible(&deflecting, on); }

}  // namespace

// Standing block

void StandBlockPS::EnterState() {
    GroundSPS::EnterState();
    wasWalking = Input().DirectionalPressed();
    if (wasWalking) {
        Physics().NoFriction();
        Animator().SetPlayRequest(Anim::BlockWalk, false);
    } else {
        Physics().FullFriction();
        // Read before Blocking is set below. CrouchBlockPS clears Blocking as it leaves, so the
        // last state is asked too; without that the shield would be seen going up twice.
        const bool raised = Blackboard().Blocking || LastStateIs<FallingBlockPS>() || LastStateIs<CrouchBlockPS>();
        Animator().SetPlayRequest(raised ? Anim::Block : Anim::BlockStart, false);
    }
    Blackboard().Blocking = true;
    Status().SetShielded(true);
    Arsenal().SetShieldPivot(this);
    Arsenal().SetActiveShield(true);
}

void StandBlockPS::EnterConditions() {
    auto& input = Input();
    // These listeners are set without the GroundSPS ones, so the guard answers jump and dash in
    // its own way.
    Listen(input.OnSecondarySkillUp, this, &StandBlockPS::TransitionToIdle);
    Listen(input.OnDashDown, this, &StandBlockPS::TransitionToDashOrDodge);
    Listen(input.OnJumpDown, this, &StandBlockPS::TransitionToJump);
}

void StandBlockPS::UpdateState() {
    const bool walking = Input().HorizontalDirectionPressed();
    if (walking) {
        // Facing 1 with x at -0.4, Sign gives -1 and the blend becomes -1.3. This state does not
        // call UpdateFlip, so the facing stays.
        const float x = Input().Direction().x;
        // Backing away plays the walk backwards; the hero keeps facing the threat.
        Animator().SetVelocityBlend(Sign(x) != Physics().Direction() ? -1.3f : 1.3f);
        Physics().SetGroundVelocity(x, PhysicsSettings().blockingMoveVelocity);
    }
    // Animation and friction change only when walking starts or stops; otherwise they would be
    // requested again on every update.
    if (walking == wasWalking) return;
    wasWalking = walking;
    if (walking) {
        Animator().SetPlayRequest(Anim::BlockWalk, false);
        Physics().NoFriction();
    } else {
        Animator().SetPlayRequest(Anim::Block, false);
        // The last step may have been backwards and left the blend negative.
        Animator().SetVelocityBlend(1.3f);
        Physics().FullFriction();
    }
}

void StandBlockPS::CheckConditions() {
    if (!Physics().CheckGround()) {
        SwitchState<FallingBlockPS>();
    } else if (Input().DownDirectionPressed()) {
        SwitchState<CrouchBlockPS>();
    }
    if (!Status().HasStamina()) SwitchState<IdlePS>();
}

void StandBlockPS::TransitionToIdle() {
    if (Input().HorizontalDirectionPressed()) {
        SwitchState<RunPS>();
    } else {
        SwitchState<IdlePS>();
    }
}

void StandBlockPS::TransitionToDashOrDodge() {
    // The guard stays up when there is no stamina for the dash.
    if (!Status().HasStamina()) return;
    if (Input().HorizontalDirectionPressed()) {
        SwitchState<GroundDashPS>();
    } else {
        SwitchState<DodgePS>();
    }
}

void StandBlockPS::TransitionToJump() {
    Blackboard().FirstJump = true;
    if (Input().SecondarySkillPressed()) {
        SwitchState<JumpBlockPS>();
    } else {
        SwitchState<JumpPS>();
    }
}

void StandBlockPS::ExitState() {
    Animator().SetVelocityBlend(1.3f);
    Blackboard().Blocking = false;
    Status().SetShielded(false);
    // The shield stays out for these two, while Blocking and the shielded status are cleared for
    // every next state and set again by a guard's own EnterState.
    if (!NextStateIs<CrouchBlockPS>() && !NextStateIs<JumpBlockPS>()) Arsenal().SetActiveShield(false);
}

// Crouched block

void CrouchBlockPS::EnterState() {
    const bool raised = LastStateIs<StandBlockPS>();
    CrouchedSPS::EnterState();
    Animator().SetPlayRequest(raised ? Anim::CrouchBlock : Anim::CrouchBlockStart, false);
    Blackboard().Blocking = true;
    Status().SetShielded(true);
    Arsenal().SetShieldPivot(this);
    Arsenal().SetActiveShield(true);
}

void CrouchBlockPS::CheckConditions() {
    // The return keeps the checks below from choosing a guard after the button was let go.
    if (!Input().SecondarySkillPressed()) {
        SwitchState<CrouchedIdlePS>();
        return;
    }
    if (!Input().DownDirectionPressed()) SwitchState<StandBlockPS>();
    if (!Status().HasStamina()) SwitchState<CrouchedIdlePS>();
    if (!Physics().CheckGround()) SwitchState<FallingBlockPS>();
}

void CrouchBlockPS::ExitState() {
    Status().SetShielded(false);
    Blackboard().Blocking = false;
    // Any guard that may follow keeps the shield out; the status and the flag it sets again
    // itself.
    if (!NextStateIs<StandBlockPS>() && !NextStateIs<JumpBlockPS>() && !NextStateIs<FallingBlockPS>()) {
        Arsenal().SetActiveShield(false);
    }
    CrouchedSPS::ExitState();
}

// Rising block

void JumpBlockPS::EnterState() {
    // A guard raised in mid-rise goes on with the jump under way; running JumpPS::EnterState again
    // would start another.
    if (!LastStateIs<JumpPS>()) JumpPS::EnterState();
    Blackboard().AirActionEnabled = false;
    Status().SetShielded(true);
    Blackboard().Blocking = true;
    allowFlip = false;
    Arsenal().SetShieldPivot(this);
    Arsenal().SetActiveShield(true);
    // Needed here because after a JumpPS the base entry is skipped.
    PlayJumpAnimation();
}

void JumpBlockPS::PlayJumpAnimation() {
    // From the standing guard the shield is already up, so the raising animation is left out.
    Animator().SetPlayRequest(LastStateIs<StandBlockPS>() ? Anim::AirBlock : Anim::AirBlockStart, false);
}

void JumpBlockPS::CheckConditions() {
    JumpPS::CheckConditions();
    // Letting the guard go leads to FallingPS even if the hero is still rising.
    if (!Status().HasStamina() || !Input().SecondarySkillPressed()) SwitchState<FallingPS>();
}

void JumpBlockPS::SetJumpState() { SwitchState<JumpBlockPS>(); }
void JumpBlockPS::TransitionToFalling() { SwitchState<FallingBlockPS>(); }

void JumpBlockPS::ExitState() {
    AirSPS::ExitState();
    // The falling guard inherits everything, so nothing is switched off between rise and fall.
    if (NextStateIs<FallingBlockPS>()) return;
    Status().SetShielded(false);
    Blackboard().Blocking = false;
    Blackboard().AirActionEnabled = true;
    Arsenal().SetActiveShield(false);
}

// Falling block

void FallingBlockPS::EnterState() {
    FallingPS::EnterState();
    Blackboard().AirActionEnabled = false;
    Status().SetShielded(true);
    Blackboard().Blocking = true;
    allowFlip = false;
    Arsenal().SetShieldPivot(this);
    Arsenal().SetActiveShield(true);
}

void FallingBlockPS::StartFallingAnimation() {
    Animator().SetPlayRequest(LastStateIs<JumpBlockPS>() ? Anim::AirBlock : Anim::AirBlockStart, false);
}

void FallingBlockPS::CheckConditions() {
    // The base's checks are not called here. With the button held and stamina left, the hero keeps
    // falling behind the shield, or lands in the standing guard. Without the button the plain fall
    // takes over.
    if (Input().SecondarySkillPressed()) {
        if (Physics().CheckAirToGround()) {
            VFX().SetActiveTrail(false);
            SwitchState<StandBlockPS>();
        }
        if (Status().HasStamina()) return;
    }
    SwitchState<FallingPS>();
}

void FallingBlockPS::SetJumpState() { SwitchState<JumpBlockPS>(); }

void FallingBlockPS::ExitState() {
    // Landing in a guard keeps shield, status and flag. A jump from here does drop them, and
    // JumpBlockPS::EnterState raises them again.
    if (!NextStateIs<CrouchBlockPS>() && !NextStateIs<StandBlockPS>()) {
        Status().SetShielded(false);
        Blackboard().Blocking = false;
        Blackboard().AirActionEnabled = true;
        Arsenal().SetActiveShield(false);
    }
    FallingPS::ExitState();
}

// Deflections

void StandDeflectionPS::EnterState() {
    GroundSPS::EnterState();
    Animator().Play(Anim::Deflection);
    // Lasts until ExitState, which comes at the end of the animation at the latest unless a ground
    // check or a jump ends the state sooner.
    Deflect(*this, true);
    Physics().FullFriction();
    SFX().Deflection();
}

void StandDeflectionPS::CheckConditions() {
    GroundSPS::CheckConditions();
    if (Animator().State() == AnimatorState::Standard) SwitchState<IdlePS>();
}

void StandDeflectionPS::OnJumpPressed() { SwitchState<AirDeflectionJumpPS>(); }

// Whatever else holds the hero untouchable (the blinking after an injury, a magic shield) keeps its own hold.
void StandDeflectionPS::ExitState() {
    // A jump keeps the hold, so the hero is not open to harm between ground and rise.
    if (!NextStateIs<AirDeflectionJumpPS>()) Deflect(*this, false);
}

void AirDeflectionJumpPS::EnterState() {
    // As with the guard, a deflection made in mid-rise does not launch the hero again.
    if (!LastStateIs<JumpPS>()) JumpPS::EnterState();
    Blackboard().AirActionEnabled = false;
    Deflect(*this, true);
    SFX().Deflection();
    PlayJumpAnimation();
}

void AirDeflectionJumpPS::PlayJumpAnimation() { Animator().Play(Anim::AirDeflection); }
void AirDeflectionJumpPS::TransitionToFalling() { SwitchState<AirDeflectionFallPS>(); }

void AirDeflectionJumpPS::ExitState() {
    AirSPS::ExitState();
    // Given back even when the deflection goes on into the fall, unlike the guard, which keeps air
    // actions off there.
    Blackboard().AirActionEnabled = true;
    if (!NextStateIs<AirDeflectionFallPS>()) Deflect(*this, false);
}

void AirDeflectionFallPS::EnterState() {
    // Set before the base entry because StartFallingAnimation reads it. True means that the
    // deflection began in the rise: the hold is already taken, and sound and animation must not
    // start over.
    deflected = LastStateIs<AirDeflectionJumpPS>();
    FallingPS::EnterState();
    if (!deflected) {
        Deflect(*this, true);
        SFX().Deflection();
    }
}

void AirDeflectionFallPS::StartFallingAnimation() {
    if (!deflected) Animator().Play(Anim::AirDeflection);
}

void AirDeflectionFallPS::CheckConditions() {
    // The deflection ends with its animation, though the fall may go on. Until then the usual
    // checks of a fall apply.
    if (Animator().State() == AnimatorState::Standard) {
        SwitchState<FallingPS>();
    } else {
        FallingPS::CheckConditions();
    }
}

void AirDeflectionFallPS::ExitState() {
    FallingPS::ExitState();
    // Released without asking for the next state, since no state takes the hold over from the
    // fall; this also covers a hold taken in the rise.
    Deflect(*this, false);
}

}  // namespace Morvaine
