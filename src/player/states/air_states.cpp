/*
 * Moves the hero while it is in the air and decides what it does next. AirSPS holds the steering,
 * the fading boost and the reactions to buttons; JumpPS and FallingPS extend it, while AirDashPS
 * sets its own speed and listens for itself. A jump passes into a fall when its rise ends, a fall
 * into running or idling on the ground, and a dash into a fall when its timer runs out. The jumps
 * and the dash that are left are flags on the blackboard, shared by these states.
 */
#include "player/states/air_states.hpp"

#include "player/states/state_kit.hpp"

namespace Morvaine {

// Air super-state

void AirSPS::EnterState() {
    // Going from one air state to another, as from jump to fall, keeps the setup already made.
    if (LastStateIs<AirSPS>()) return;
    Physics().NoFriction();
    Animator().SetAirGroundBlend(0);
    Arsenal().SetWeaponPivot(this);
    Arsenal().SetShieldPivot(this);
}

// Steers with the stick and adds what is left of the boost. With x = -1, a move velocity of 5 and
// a boost of 2, vx is -7. With no direction held the boost adds nothing but still fades.
void AirSPS::AirControl(bool turn) {
    const float x = Input().Direction().x;
    float vx = x * PhysicsSettings().airMoveVelocity;
    auto& blackboard = Blackboard();
    if (const float boost = blackboard.AirBoost; boost > 0) {
        // The last subtraction may go below zero; the test above then ignores the boost.
        blackboard.AirBoost = boost - PhysicsSettings().airBoostDamp * Time::FixedDelta;
        vx += x * boost;
    }
    // Limits only the fall: with a maximum of 20, -30 becomes -20, while a rise of 12 is kept.
    const float vy = std::max(Physics().Velocity().y, -PhysicsSettings().maxFallingVelocity);
    Physics().SetVelocity(vx, vy);
    if (turn) Physics().UpdateFlip(x);
}

void AirSPS::UpdateState() { AirControl(allowFlip); }

void AirSPS::ExitState() {
    // The boost and the trail last across air states and end only on leaving the air. The landing
    // sounds only when the next state is a ground one.
    if (NextStateIs<AirSPS>()) return;
    if (NextStateIs<GroundSPS>()) SFX().Landing();
    Blackboard().AirBoost = 0;
    VFX().SetActiveTrail(false);
}

void AirSPS::EnterConditions() {
    auto& input = Input();
    Listen(input.OnPrimarySkillDown, static_cast<AirSPS*>(this), &AirSPS::OnPrimaryPressed);
    Listen(input.OnSecondarySkillDown, static_cast<AirSPS*>(this), &AirSPS::OnSecondaryPressed);
    Listen(input.OnRopeDown, static_cast<AirSPS*>(this), &AirSPS::CheckForRope);
    Listen(input.OnDashDown, static_cast<AirSPS*>(this), &AirSPS::CheckForAirDash);
    Listen(input.OnJumpDown, static_cast<AirSPS*>(this), &AirSPS::CheckForJump);
    Listen(input.OnSubWeaponDown, static_cast<AirSPS*>(this), &AirSPS::TransitionToSubWeapon);
}

void AirSPS::CheckConditions() {
    // A held button counts on every step, so a shield held since before take-off goes up without a
    // new press.
    if (Input().SecondarySkillPressed() && Arsenal().CanUseShield()) OnSecondaryPressed();
}

void AirSPS::OnPrimaryPressed() {
    // Up with the attack button is a second way to the sub-weapon, and this branch doesn't ask for
    // AirActionEnabled.
    if (Input().UpDirectionPressed() && PlayerInputs::SubWeaponCombo()) {
        TransitionToSubWeapon();
    } else if (Blackboard().AirActionEnabled) {
        Arsenal().TryAirPrimary();
    }
}

void AirSPS::OnSecondaryPressed() {
    if (Blackboard().AirActionEnabled) Arsenal().TryAirSecondary();
}

void AirSPS::TransitionToSubWeapon() { Arsenal().TryAirSubWeapon(); }

void AirSPS::CheckForRope() {
    if (!Status().RopeAvailable() || !Rope().HasRing()) return;
    // SwitchState enters RopePS before it returns, so the ring is locked first.
    Rope().LockRing();
    SwitchState<RopePS>();
}

void AirSPS::CheckForAirDash() {
    if (Blackboard().CanAirDash && Status().AirDashAvailable()) SwitchState<AirDashPS>();
}

// The first jump is allowed only while the coyote key is in the buffer, the second only with the
// double jump available. Just after walking off an edge the first test can pass; later only the
// second can.
void AirSPS::CheckForJump() {
    const auto& blackboard = Blackboard();
    const bool allowed = (blackboard.FirstJump && Buffer().HasKey(Keys::CoyoteTimeKB)) ||
                         (blackboard.SecondJump && Status().DoubleJumpAvailable());
    if (allowed) {
        Buffer().RemoveKey(Keys::CoyoteTimeKB);
        SetJumpState();
    } else {
        // A refused press is kept for a while instead of being lost.
        Buffer().SendToBuffer(Keys::TimeToRememberJumpKB, ActionWindowSettings().timeToRememberJump);
    }
}

void AirSPS::SetJumpState() { SwitchState<JumpPS>(); }

// Jump

float JumpPS::PlayerPosition() const { return Physics().Transform().Position().y; }

void JumpPS::PlayJumpAnimation() {
    Animator().Play(Input().HorizontalDirectionPressed() ? Anim::JumpForward : Anim::JumpUp);
}

void JumpPS::OnSecondJump() {
    VFX().SetActiveTrail(true);
    VFX().DoubleJumpDust();
}

// Spends one jump per entry, the first before the second, so a double jump can't use up both flags
// at once.
void JumpPS::EnterState() {
    AirSPS::EnterState();
    PlayJumpAnimation();
    allowFlip = true;
    // Holds the launch velocity in spite of its name, and stays 0 when no jump is left.
    _jumpHeight = 0;
    auto& blackboard = Blackboard();
    if (blackboard.FirstJump) {
        blackboard.FirstJump = false;
        _jumpHeight = PhysicsSettings().firstJumpVelocity;
        SFX().Jump();
        // A first jump begun in the air, after an edge, gets the sound without this effect.
        if (LastStateIs<GroundSPS>()) VFX().Jump();
    } else if (blackboard.SecondJump && Status().DoubleJumpAvailable()) {
        SFX().DoubleJump();
        OnSecondJump();
        blackboard.SecondJump = false;
        _jumpHeight = PhysicsSettings().secondJumpVelocity;
    } else {
        // No jump is left: the fall begins as soon as the hero moves down.
        return;
    }
    // The instance is reused, so the flag and the height start afresh. A second jump measures from
    // the point in the air where it begins.
    minJumpApplied = false;
    playerStartHeight = PlayerPosition();
    Physics().SetGravityScale(PhysicsSettings().jumpGravity);
    Physics().SetVelocityY(_jumpHeight);
}

// Once set, the flag holds until the next launch. From a height of 10 with a minimum of 1.5, it is
// set at 11.5.
void JumpPS::ApplyMinJump() {
    if (std::abs(PlayerPosition() - playerStartHeight) >= PhysicsSettings().minimumJumpHeight) minJumpApplied = true;
}

// Releasing the button early ends the rise only at the minimum height, so a tap gives a short jump
// and a hold lasts until the hero moves down. The ground check waits for that height too, or the
// floor just left could end the jump at once.
bool JumpPS::RiseEnded() const {
    return (!Input().JumpPressed() && minJumpApplied) || Physics().Velocity().y < 0 ||
           (Physics().CheckAirToGround() && minJumpApplied);
}

void JumpPS::CheckConditions() {
    AirSPS::CheckConditions();
    // Comes before RiseEnded, so the step that reaches the minimum height can already end the
    // rise.
    ApplyMinJump();
    if (RiseEnded()) TransitionToFalling();
}

void JumpPS::TransitionToFalling() { SwitchState<FallingPS>(); }

// Falling

void FallingPS::EnterState() {
    AirSPS::EnterState();
    allowFlip = true;
    // Replaces the jump's gravity, or the zero that an air dash leaves behind.
    Physics().SetGravityScale(PhysicsSettings().airGravity);
    Blackboard().BiggerFallingVelocity = 0;
    // Walking off an edge keeps the first jump for a moment.
    Blackboard().FirstJump = Buffer().HasKey(Keys::CoyoteTimeKB);
    StartFallingAnimation();
}

void FallingPS::EnterConditions() {
    AirSPS::EnterConditions();
    // The first jump is withdrawn as soon as the buffer reports the coyote key removed, without
    // checking it every step.
    Listen(Buffer().onBufferKeyRemoved, this, &FallingPS::CheckOutOfCoyoteTime);
}

void FallingPS::StartFallingAnimation() { Animator().Play(Anim::FallingStart); }

void FallingPS::CheckOutOfCoyoteTime(const std::string& key) {
    if (key == Keys::CoyoteTimeKB) Blackboard().FirstJump = false;
}

// Down is negative, so the fastest fall is the lowest value: -3, -9, -7 leaves -9. Entering the
// fall resets it to 0.
void FallingPS::TrackFall() {
    const float vy = Physics().Velocity().y;
    if (vy < Blackboard().BiggerFallingVelocity) Blackboard().BiggerFallingVelocity = vy;
}

void FallingPS::UpdateState() {
    AirSPS::UpdateState();
    TrackFall();
}

void FallingPS::CheckConditions() {
    AirSPS::CheckConditions();
    if (Physics().CheckAirToGround()) TransitionToGround();
}

void FallingPS::TransitionToGround() {
    if (Input().HorizontalDirectionPressed()) {
        SwitchState<RunPS>();
    } else {
        SwitchState<IdlePS>();
    }
}

// Air dash

void AirDashPS::EnterState() {
    Blackboard().CanAirDash = false;
    // Turns before the dash moves, because UpdateState follows the body's direction and not the
    // stick.
    Physics().UpdateFlip(Input().Direction().x);
    Status().OnDashStart();
    Status().TriggerAllEquipmentSpecialEffect(EffectTrigger::Dash);
    Physics().NoFriction();
    Physics().SetGravityScale(0);
    Animator().Play(Anim::DashStart);
    VFX().SetActiveTrail(true);
    VFX().AirDash();
    SFX().AirDash();
}

void AirDashPS::EnterConditions() {
    // Set on each entry, since the timer stays with the instance. It advances only in
    // CheckConditions, and its completion switches to falling.
    airDashTimer.Set(PhysicsSettings().airDashDuration);
    Listen(airDashTimer.OnCompleted, this, &AirDashPS::TransitionToFalling);
    auto& input = Input();
    Listen(input.OnPrimarySkillDown, this, &AirDashPS::CheckForPrimary);
    Listen(input.OnSecondarySkillDown, this, &AirDashPS::CheckForSecondary);
    Listen(input.OnJumpDown, this, &AirDashPS::CheckJump);
    Listen(input.OnSubWeaponDown, this, &AirDashPS::TransitionToSubWeapon);
}

void AirDashPS::UpdateState() {
    // Set anew every step, so the speed holds for the whole dash.
    Physics().SetAirDashVelocity(Physics().Direction(), PhysicsSettings().airDashVelocity);
}

void AirDashPS::CheckConditions() { airDashTimer.FixedTick(); }

void AirDashPS::CheckForPrimary() {
    if (Input().UpDirectionPressed() && PlayerInputs::SubWeaponCombo()) {
        TransitionToSubWeapon();
    } else {
        Arsenal().TryAirPrimary();
    }
}

void AirDashPS::CheckForSecondary() { Arsenal().TryAirSecondary(); }
void AirDashPS::TransitionToSubWeapon() { Arsenal().TryAirSubWeapon(); }

void AirDashPS::CheckJump() {
    const auto& blackboard = Blackboard();
    // Here the first jump needs no coyote key, and a refused press is not remembered.
    if (blackboard.FirstJump || (blackboard.SecondJump && Status().DoubleJumpAvailable())) SwitchState<JumpPS>();
}

void AirDashPS::TransitionToFalling() { SwitchState<FallingPS>(); }

// Runs on every way out, cut short or not, so the effects triggered on entry are finished. The
// hero is stopped before the next state is entered, so a jump's launch velocity comes after this
// and is kept.
void AirDashPS::ExitState() {
    Physics().SetVelocity(0, 0);
    Animator().SetAirGroundBlend(0);
    Status().FinishAllEquipmentSpecialEffect(EffectTrigger::Dash);
}

}  // namespace Morvaine
