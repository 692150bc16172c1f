/*
 * Holds the bow's charge while the hero stands, crouches, falls or rises, looses the arrow when
 * primary is let go, and runs the two strong shots. A charging state first takes the charge over
 * in EnterState, then UpdateState keeps calling Charge until the shot. After that the shooting
 * flag steers most transitions: an unspent charge moves on to another charging state, a spent one
 * to the plain state for the same movement. Charging states put the arrow away in ExitConditions,
 * and the next one nocks it again. The strong shots stand apart from this: they loose on a set
 * frame, or on leaving if that frame never came.
 */
#include "player/states/bow_states.hpp"

#include "player/states/state_kit.hpp"

namespace Morvaine {

namespace {

void SendStrongCooldown(PlayerController& controller) {
    controller.Buffer().SendToBuffer(Keys::RangedShootStrongCooldown,
                                     GameSettings::Player().actionWindows.rangedShootStrongCooldown);
}

}  // namespace

// The cast gives null when the state just left was no charging state, so a fresh charge starts
// with shooting false. If that state had already shot, the || stops before SpawnArrow and no
// second arrow is nocked. If it was still charging, SpawnArrow runs again, because that state put
// its arrow away on exit.
bool BowCharge::TakeOver(PlayerController& controller) {
    // Cleared first because the flag may still be true from an earlier shot in this same state.
    shooting = false;
    if (const auto* last = dynamic_cast<BowCharge*>(controller.LastState())) shooting = last->shooting;
    return shooting || controller.Arsenal().SpawnArrow();
}

void BowCharge::Charge(PlayerController& controller, const char* shotAnimation) {
    // One charge gives one arrow, and after the shot the hero no longer turns with the stick.
    if (shooting) return;
    controller.Physics().UpdateFlip(controller.Input().Direction().x);
    if (controller.Input().PrimarySkillPressed()) return;
    shooting = true;
    controller.Animator().Play(shotAnimation);
    controller.Arsenal().ShootArrow(false);
    controller.Buffer().SendToBuffer(Keys::RangedShootCooldown,
                                     GameSettings::Player().actionWindows.rangedShootCooldown);
}

// Standing

void StandRangeShootPS::EnterState() {
    // Taken over before anything else, so that with no arrow to nock neither the friction nor the
    // weapon pivot is touched.
    if (!TakeOver(Controller())) {
        SwitchState<IdlePS>();
        return;
    }
    GroundSPS::EnterState();
    Physics().FullFriction();
    Arsenal().SetWeaponPivot(this);
    // After a shot the charging pose would cut off the shot's animation.
    if (!shooting) Animator().Play(Anim::ChargeArrow);
}

void StandRangeShootPS::UpdateState() { Charge(Controller(), Anim::ShootArrow); }

void StandRangeShootPS::CheckConditions() {
    // The animator's state counts only after the shot; while charging, the hold on primary
    // decides.
    if (shooting && Animator().State() == AnimatorState::Standard) {
        SwitchState<IdlePS>();
    } else if (Input().DownDirectionPressed()) {
        if (shooting) {
            SwitchState<CrouchedIdlePS>();
        } else {
            SwitchState<CrouchRangeShootPS>();
        }
    } else {
        GroundSPS::CheckConditions();
    }
}

void StandRangeShootPS::OnJumpPressed() {
    if (shooting) {
        SwitchState<JumpPS>();
    } else {
        SwitchState<AirRangeShootJumpPS>();
    }
}

// Runs whether the arrow was shot or not. A charging state that follows spawns its own in
// TakeOver.
void StandRangeShootPS::ExitConditions() {
    Arsenal().DispawnArrow();
    GroundSPS::ExitConditions();
}

// Crouched

void CrouchRangeShootPS::EnterState() {
    if (!TakeOver(Controller())) {
        SwitchState<IdlePS>();
        return;
    }
    CrouchedSPS::EnterState();
    // CrouchedSPS::EnterState returns early when the last state was crouched too, so friction and
    // pivot are set here for every way in.
    Physics().FullFriction();
    Arsenal().SetWeaponPivot(this);
    if (!shooting) Animator().Play(Anim::ChargeArrow);
    // ExitState sets this back to 1; the value must not outlive the crouch.
    Animator().SetAirGroundBlend(0.5f);
}

void CrouchRangeShootPS::UpdateState() { Charge(Controller(), Anim::CrouchShootArrow); }

void CrouchRangeShootPS::CheckConditions() {
    // Asked before the down button, so a finished shot ends in the crouched idle, which then
    // stands up by itself if down is no longer held.
    if (shooting && Animator().State() == AnimatorState::Standard) {
        SwitchState<CrouchedIdlePS>();
    } else if (Input().DownDirectionPressed()) {
        // Down is held in this branch, so the base's own step to IdlePS on release cannot happen;
        // that choice is made below, where the charge is taken into account.
        CrouchedSPS::CheckConditions();
    } else if (shooting) {
        SwitchState<IdlePS>();
    } else {
        SwitchState<StandRangeShootPS>();
    }
}

void CrouchRangeShootPS::TransitionToFall() {
    if (shooting) {
        SwitchState<FallingPS>();
    } else {
        SwitchState<AirRangeShootFallPS>();
    }
}

void CrouchRangeShootPS::ExitState() {
    Animator().SetAirGroundBlend(1);
    CrouchedSPS::ExitState();
}

void CrouchRangeShootPS::ExitConditions() {
    Arsenal().DispawnArrow();
    CrouchedSPS::ExitConditions();
}

// Falling

void AirRangeShootFallPS::EnterState() {
    if (!TakeOver(Controller())) {
        SwitchState<IdlePS>();
        return;
    }
    // Must follow TakeOver: StartFallingAnimation reads shooting.
    FallingPS::EnterState();
    Arsenal().SetWeaponPivot(this);
}

void AirRangeShootFallPS::StartFallingAnimation() {
    if (!shooting) Animator().Play(Anim::ChargeArrow);
}

void AirRangeShootFallPS::UpdateState() {
    FallingPS::UpdateState();
    Charge(Controller(), Anim::AirShootArrow);
}

void AirRangeShootFallPS::CheckConditions() {
    if (shooting && Animator().State() == AnimatorState::Standard) {
        SwitchState<FallingPS>();
    } else {
        FallingPS::CheckConditions();
    }
}

void AirRangeShootFallPS::TransitionToGround() {
    if (shooting) {
        SwitchState<IdlePS>();
    } else {
        SwitchState<StandRangeShootPS>();
    }
}

void AirRangeShootFallPS::SetJumpState() {
    if (shooting) {
        SwitchState<JumpPS>();
    } else {
        SwitchState<AirRangeShootJumpPS>();
    }
}

void AirRangeShootFallPS::ExitConditions() {
    Arsenal().DispawnArrow();
    FallingPS::ExitConditions();
}

// Rising

void AirRangeShootJumpPS::EnterState() {
    // A charge begun in mid-rise carries on with that rise and is not launched again. A double
    // jump made while charging also comes from a JumpPS, so jumping is what forces the new launch.
    if (!LastStateIs<JumpPS>() || jumping) {
        JumpPS::EnterState();
        jumping = false;
    }
    if (!TakeOver(Controller())) {
        SwitchState<IdlePS>();
        return;
    }
    // Called after TakeOver, once shooting holds the value carried over, since the hook plays the
    // charging pose only for an arrow not yet shot.
    PlayJumpAnimation();
    Arsenal().SetWeaponPivot(this);
}

void AirRangeShootJumpPS::PlayJumpAnimation() {
    if (!shooting) Animator().Play(Anim::ChargeArrow);
}

void AirRangeShootJumpPS::UpdateState() {
    AirSPS::UpdateState();
    Charge(Controller(), Anim::AirShootArrow);
}

void AirRangeShootJumpPS::SetJumpState() {
    if (shooting) {
        SwitchState<JumpPS>();
        return;
    }
    // Set before the switch, because EnterState reads it to tell a new jump from a rise that goes
    // on.
    jumping = true;
    SwitchState<AirRangeShootJumpPS>();
}

// Used for a spent charge too: the fall takes shooting over, so a shot loosed near the top
// finishes its animation there.
void AirRangeShootJumpPS::TransitionToFalling() { SwitchState<AirRangeShootFallPS>(); }

void AirRangeShootJumpPS::ExitConditions() {
    Arsenal().DispawnArrow();
    JumpPS::ExitConditions();
}

// Strong shots

void StandStrongShootPS::EnterState() {
    // Both flags still hold the values of the last strong shot when the state is used again.
    shooting = arrowAlreadyShot = false;
    const float facing = Physics().Direction();
    Arsenal().SetWeaponPivot(this);
    const Vector2 leap = PhysicsSettings().strongShootJumpVelocity;
    // Backwards is against the facing: with a facing of 1 and a leap.x of 4, the speed is -4.
    Physics().SetVelocity(-facing * leap.x, leap.y);
    Physics().SetGravityScale(PhysicsSettings().strongShootJumpGravity);
    Physics().NoFriction();
    Animator().Play(Anim::StrongShoot);
    Status().TriggerAllEquipmentSpecialEffect(EffectTrigger::RangeSecondary);
    Arsenal().SpawnArrow();
    VFX().SetActiveTrail(true);
    VFX().FrontalDust();
    SFX().StrongShoot();
    SFX().Dodge();
}

void StandStrongShootPS::ShootArrow() {
    Arsenal().ShootArrow(true);
    SendStrongCooldown(Controller());
    arrowAlreadyShot = true;
}

void StandStrongShootPS::UpdateState() {
    if (Animator().PassedFrames(ActionWindowSettings().framesForStrongShoot) && !arrowAlreadyShot) ShootArrow();
    // Here shooting means that the shot's animation is over, while arrowAlreadyShot tells whether
    // the arrow is gone. The lines below therefore run once, when the way down begins.
    if (shooting || Animator().State() != AnimatorState::Standard) return;
    shooting = true;
    if (!Input().PrimarySkillPressed()) Animator().Play(Anim::Dodge);  // the back-jump pose for the way down
    Physics().SetGravityScale(PhysicsSettings().strongShootFallingGravity);
}

void StandStrongShootPS::CheckConditions() {
    // The leap starts from the ground, so ground found before the animation is over does not count
    // as a landing.
    if (!shooting || !Physics().CheckGround()) return;
    if (Input().PrimarySkillPressed()) {
        SwitchState<StandRangeShootPS>();
    } else {
        SwitchState<FallingPS>();
    }
}

void StandStrongShootPS::ExitConditions() {
    // Left early, by a blow for instance: the arrow goes all the same.
    if (!arrowAlreadyShot) ShootArrow();
    PlayerState::ExitConditions();
}

void StandStrongShootPS::ExitState() {
    Status().FinishAllEquipmentSpecialEffect(EffectTrigger::RangeSecondary);
    VFX().SetActiveTrail(false);
}

void AirStrongShootPS::EnterState() {
    arrowAlreadyShot = false;
    Arsenal().SetWeaponPivot(this);
    Animator().Play(Anim::StrongShoot);
    Arsenal().SpawnArrow();
    SFX().StrongShoot();
    // Unlike the standing shot there is no leap here; the vertical speed the hero came with is
    // kept.
    Physics().SetGravityScale(PhysicsSettings().airGravity);
}

void AirStrongShootPS::ShootArrow() {
    Arsenal().ShootArrow(true);
    SendStrongCooldown(Controller());
    arrowAlreadyShot = true;
}

void AirStrongShootPS::UpdateState() {
    // The sideways speed is rewritten on every update, so with the stick at 0 the hero drops
    // straight down.
    Physics().SetVelocity(Input().Direction().x * PhysicsSettings().airMoveVelocity, Physics().Velocity().y);
    if (Animator().PassedFrames(ActionWindowSettings().framesForStrongShoot) && !arrowAlreadyShot) ShootArrow();
}

void AirStrongShootPS::CheckConditions() {
    const bool held = Input().PrimarySkillPressed();
    // During the animation only a landing ends the state. After it the state ends at once, and
    // primary still held starts a new charge in the fall.
    if (Animator().State() != AnimatorState::Standard) {
        if (!Physics().CheckGround()) return;
        if (held) {
            SwitchState<StandRangeShootPS>();
        } else {
            SwitchState<IdlePS>();
        }
    } else if (held) {
        SwitchState<AirRangeShootFallPS>();
    } else {
        SwitchState<FallingPS>();
    }
}

void AirStrongShootPS::ExitConditions() {
    // A landing before the set frame still looses the arrow and starts the cooldown; the flag
    // prevents a second one.
    if (!arrowAlreadyShot) ShootArrow();
    PlayerState::ExitConditions();
}

}  // namespace Morvaine
