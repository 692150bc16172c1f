/*
 * Runs melee blows on the ground and in the air. Button presses during a blow do not act at once:
 * handlers put timed keys in the buffer, and CheckConditions spends them when the animation passes
 * the frame that opens each action. The ground combo lives in attackCount, which outlasts the
 * state's exit and is advanced in ExitState, then read on the next entry together with the
 * sequence key. An air blow that lands hands its animation and hit box over to the standing state,
 * which finishes it as the first blow.
 */
#include "player/states/melee_states.hpp"

#include "player/states/state_kit.hpp"

namespace Morvaine {

namespace {

// What the blows of each weapon class are called, from the first.
const char* const LightAttacks[] = {Anim::LightFirstAttack, Anim::LightSecondAttack, Anim::LightThirdAttack};
const char* const HeavyAttacks[] = {Anim::HeavyFirstAttack, Anim::HeavySecondAttack, Anim::HeavyThirdAttack};

}  // namespace

// The hit box moves one way within a blow, from Ready to Attacking to WaitingNewState, so it opens
// only once. With a window of (4, 9) it opens when frame 4 has passed and closes when frame 9 has.
// A state must set it back to Ready on exit, or the next blow would never open it.
void TimeHitBox(PlayerState& state, const BasicActionsWindow& window, int blow) {
    auto& controller = state.Controller();
    auto& arsenal = controller.Arsenal();
    const auto& animator = controller.Animator();
    if (arsenal.GetHitBoxState() == HitBoxState::Ready && animator.PassedFrames(window.framesWithHitBox.x)) {
        arsenal.SetActiveHitBox(HitBoxState::Attacking, blow);
    } else if (arsenal.GetHitBoxState() == HitBoxState::Attacking && animator.PassedFrames(window.framesWithHitBox.y)) {
        arsenal.SetActiveHitBox(HitBoxState::WaitingNewState, blow);
    }
}

// Standing combo

void StandMeleeAttackPS::EnterState() {
    GroundSPS::EnterState();
    // While this key lives, UpdateState lets the first blow still turn to the held side.
    Buffer().SendToBuffer(Keys::TimeToCorrectFlip, ActionWindowSettings().attackFlipCorrectionTime);
    addCounter = false;
    Arsenal().SetWeaponPivot(this);
    Physics().FullFriction();
    if (LastStateIs<GroundDashPS>()) {
        attackCount = 2;  // a dash attack is the third blow
    } else if (!Buffer().HasKey(Keys::AttackSequenceKB)) {
        // With the key still in the buffer, the count set by the last ExitState stands, so a first
        // blow followed in time plays index 1.
        attackCount = 0;
    }
    if (LastStateIs<AirMeleeAttackPS>()) {
        // The blow from the air goes on: its animation and sound are already under way.
        attackCount = 0;
    } else {
        // A blow out of a crouching attack counts as the second. This has to be settled before the
        // sound, the animation and the window are chosen, as all of them use the count.
        if (LastStateIs<CrouchMeleeAttackPS>()) attackCount = 1;
        SFX().AttackVoice();
        SFX().MeleeSFX(Arsenal().CurrentClass(), attackCount);
        PlayAttackAnimation();
    }
    SetAttackWindow();
}

void StandMeleeAttackPS::PlayAttackAnimation() {
    // HeavyMelee has its own names and the other classes share the light ones. The index stays
    // within the three names because attackCount is kept between 0 and 2.
    const auto& names = Arsenal().CurrentClass() == WeaponClass::HeavyMelee ? HeavyAttacks : LightAttacks;
    Animator().Play(names[attackCount]);
}

void StandMeleeAttackPS::SetActionWindow(const BasicActionsWindow& window, int openAttackFrames,
                                         float closedAttackTime) {
    actionWindow = window;
    attackMinFrames = openAttackFrames;
    attackMaxTime = closedAttackTime;
}

void StandMeleeAttackPS::SetAttackWindow() {
    const AttackWindow& w = Arsenal().GetWindowFromWeaponClass();
    switch (attackCount) {
        case 0:
            SetActionWindow(w.firstAttackActionsWindow, w.framesToOpenSecondAttack, w.timeToCloseSecondAttack);
            break;
        case 1:
            SetActionWindow(w.secondAttackActionsWindow, w.framesToOpenThirdAttack, w.timeToCloseThirdAttack);
            break;
        // The third blow opens the first again, so the combo can loop. Its closing time is 0
        // because ExitState sends no sequence key after it.
        default: SetActionWindow(w.thirdAttackActionsWindow, w.framesToOpenFirstAttack, 0); break;
    }
    // Only mages refresh the spell values, and CheckSecondary sends the short spell key for no
    // other class.
    if (Arsenal().CurrentClass() == WeaponClass::Mage) {
        const auto& mage = ActionWindowSettings().mageWindows;
        attackSpellMinFrames = mage.framesToOpenComboSpell;
        attackSpellMaxTime = mage.timeToCloseComboSpell;
    }
}

// The ground listeners are left out on purpose of this state's flow: a jump pressed here is
// remembered, where the ground handler would cut the blow short.
void StandMeleeAttackPS::EnterConditions() {
    auto& input = Input();
    Listen(input.OnDashDown, this, &StandMeleeAttackPS::CheckDash);
    Listen(input.OnPrimarySkillDown, this, &StandMeleeAttackPS::CheckAttack);
    Listen(input.OnSecondarySkillDown, this, &StandMeleeAttackPS::CheckSecondary);
    Listen(input.OnJumpDown, this, &StandMeleeAttackPS::CheckJump);
}

void StandMeleeAttackPS::UpdateState() {
    // Later blows keep the side of the first, and a blow carried over from the air keeps the side
    // it had.
    if (attackCount == 0 && Buffer().HasKey(Keys::TimeToCorrectFlip) && !LastStateIs<AirMeleeAttackPS>()) {
        Physics().UpdateFlip(Input().Direction().x);
    }
    TimeHitBox(*this, actionWindow, attackCount);
}

void StandMeleeAttackPS::CheckDash() {
    Buffer().SendToBuffer(Keys::TimeToRememberDashDuringAttack,
                          ActionWindowSettings().timeToRememberActionDuringAttack);
}

void StandMeleeAttackPS::CheckJump() {
    Buffer().SendToBuffer(Keys::TimeToRememberJumpDuringAttack,
                          ActionWindowSettings().timeToRememberActionDuringAttack);
}

void StandMeleeAttackPS::CheckAttack() {
    Buffer().SendToBuffer(Keys::TimeToRememberAttack, ActionWindowSettings().timeToRememberAttack);
}

void StandMeleeAttackPS::CheckSecondary() {
    const auto& windows = ActionWindowSettings();
    switch (Arsenal().CurrentClass()) {
        case WeaponClass::Mage:
            // During the second blow a mage's button asks for the short combo spell, and during
            // the other two for the ranged one.
            if (attackCount == 1) {
                Buffer().SendToBuffer(Keys::TimeToRememberShortSpell, windows.timeToRememberAttack);
            } else {
                Buffer().SendToBuffer(Keys::TimeToRememberRangedSpell, windows.timeToRememberSecondarySkill);
            }
            break;
        case WeaponClass::Assassin:
            Buffer().SendToBuffer(Keys::TimeToRememberDeflect, windows.timeToRememberSecondarySkill);
            break;
        default: break;  // a shield is raised by holding the button
    }
}

// The first test that passes wins: next blow, short spell, jump, dash, movement, secondary skill,
// then the end of the animation. A press at frame 5 for an action that opens at frame 12 waits,
// provided its key lasts that long.
void StandMeleeAttackPS::CheckConditions() {
    auto& animator = Animator();
    auto& buffer = Buffer();
    const auto& input = Input();
    // The tests below rely on the animator's frames and state, so nothing is decided while the
    // requested animation is still loading.
    if (animator.State() == AnimatorState::LoadingRequest) return;
    if (animator.PassedFrames(attackMinFrames) && buffer.HasKey(Keys::TimeToRememberAttack)) {
        // This must be set before the switch, because ExitState reads it to decide whether the
        // combo advances. The state then enters itself again with the new count.
        addCounter = true;
        SwitchState<StandMeleeAttackPS>();
        buffer.RemoveKey(Keys::TimeToRememberAttack);
        return;
    }
    if (animator.PassedFrames(attackSpellMinFrames) && buffer.HasKey(Keys::TimeToRememberShortSpell) &&
        Arsenal().HasManaForMagic()) {
        addCounter = true;
        SwitchState<StandShortSpellPS>();
        buffer.RemoveKey(Keys::TimeToRememberShortSpell);
        return;
    }
    if (animator.PassedFrames(actionWindow.framesToOpenMovement) &&
        buffer.HasKey(Keys::TimeToRememberJumpDuringAttack)) {
        SwitchState<JumpPS>();
        buffer.RemoveKey(Keys::TimeToRememberJumpDuringAttack);
        return;
    }
    if (animator.PassedFrames(actionWindow.framesToOpenDash) && buffer.HasKey(Keys::TimeToRememberDashDuringAttack)) {
        // The key is spent even without stamina; the checks then go on to movement.
        buffer.RemoveKey(Keys::TimeToRememberDashDuringAttack);
        if (Status().HasStamina()) {
            if (input.HorizontalDirectionPressed()) {
                SwitchState<GroundDashPS>();
            } else {
                SwitchState<DodgePS>();
            }
            return;
        }
    }
    // Walking or crouching out leaves addCounter false, so ExitState ends the combo.
    if (animator.PassedFrames(actionWindow.framesToOpenMovement) && input.DirectionalPressed()) {
        if (input.DownDirectionPressed()) {
            SwitchState<CrouchedIdlePS>();
        } else {
            SwitchState<RunPS>();
        }
        return;
    }
    if (animator.PassedFrames(actionWindow.framesToOpenSecondarySkill)) {
        // A shield needs the button held, while a deflect or a ranged spell needs a remembered
        // press. A refused attempt falls through to the next test.
        if (Arsenal().CanUseShield() && input.SecondarySkillPressed() && Arsenal().TryStandSecondary()) return;
        if (buffer.HasKey(Keys::TimeToRememberDeflect) && Arsenal().TryStandSecondary()) return;
        if (buffer.HasKey(Keys::TimeToRememberRangedSpell) && Arsenal().TryStandSecondary()) return;
    }
    if (animator.State() == AnimatorState::Standard) {
        // The blow played to its end, so the combo stays open through idle for the closing time.
        addCounter = true;
        SwitchState<IdlePS>();
    }
}

void StandMeleeAttackPS::ExitState() {
    Buffer().RemoveKey(Keys::TimeToRememberJumpDuringAttack);
    Arsenal().SetActiveHitBox(HitBoxState::Ready, attackCount);
    Physics().NoFriction();
    // Leaving the first blow with addCounter set stores the key and makes the count 1, and the
    // second makes it 2. The third, or an exit by any other action, removes the key and starts
    // again from 0.
    if (addCounter && attackCount <= 1) {
        Buffer().SendToBuffer(Keys::AttackSequenceKB, attackMaxTime);
        // After a mage's second blow, a separate key with its own time keeps the short spell open
        // too.
        if (attackCount == 1 && Arsenal().CurrentWeapon() && Arsenal().CurrentClass() == WeaponClass::Mage) {
            Buffer().SendToBuffer(Keys::ShortSpellTimeKB, attackSpellMaxTime);
        }
        ++attackCount;
    } else {
        Buffer().RemoveKey(Keys::AttackSequenceKB);
        attackCount = 0;
    }
}

// Air blow

void AirMeleeAttackPS::EnterState() {
    AirSPS::EnterState();
    // Air actions are off for the length of the blow, and ExitState turns them on again.
    Blackboard().AirActionEnabled = false;
    isGrounded = isFalling = false;
    SFX().AttackVoice();
    SFX().MeleeSFX(Arsenal().CurrentClass(), 0);
    Animator().Play(Arsenal().CurrentClass() == WeaponClass::HeavyMelee ? Anim::AirHeavyAttack : Anim::AirLightAttack);
    const AttackWindow& windows = Arsenal().GetWindowFromWeaponClass();
    actionWindow = windows.firstAttackActionsWindow;
    attackMinFrames = windows.framesToOpenSecondAttack;
    Arsenal().SetWeaponPivot(this);
}

// The primary button has no handler here, so a press during the blow does not queue another one.
void AirMeleeAttackPS::EnterConditions() {
    Listen(Input().OnDashDown, this, &AirMeleeAttackPS::CheckDash);
    Listen(Input().OnJumpDown, this, &AirMeleeAttackPS::CheckJump);
    Listen(Input().OnSecondarySkillDown, this, &AirMeleeAttackPS::CheckSecondary);
}

void AirMeleeAttackPS::CheckDash() {
    Buffer().SendToBuffer(Keys::TimeToRememberDashDuringAttack,
                          ActionWindowSettings().timeToRememberActionDuringAttack);
}

void AirMeleeAttackPS::CheckJump() {
    Buffer().SendToBuffer(Keys::TimeToRememberJumpDuringAttack,
                          ActionWindowSettings().timeToRememberActionDuringAttack);
}

void AirMeleeAttackPS::CheckSecondary() {
    const float time = ActionWindowSettings().timeToRememberSecondarySkill;
    if (Arsenal().CurrentClass() == WeaponClass::Mage) Buffer().SendToBuffer(Keys::TimeToRememberRangedSpell, time);
    if (Arsenal().CurrentClass() == WeaponClass::Assassin) Buffer().SendToBuffer(Keys::TimeToRememberDeflect, time);
}

void AirMeleeAttackPS::UpdateState() {
    const auto& physics = PhysicsSettings();
    // Set once the hero stops rising and kept until the next entry. Landing is tested together
    // with it, so ground still in reach at take-off does not count.
    if (!isFalling && Physics().Velocity().y <= 0) {
        Physics().SetGravityScale(physics.airGravity);
        isFalling = true;
    }
    if (!isGrounded && Animator().State() == AnimatorState::PlayingRequest && Physics().CheckAirToGround() &&
        isFalling) {
        Animator().SetAirGroundBlend(1);
        Physics().FullFriction();
        isGrounded = true;
    }
    // Letting go of jump brings air gravity at once, even while rising. The recorded speed is
    // never above zero: rising at 5 stores 0, and falling at -12 stores -12, which idle compares
    // when it picks a landing animation.
    if (!Input().JumpPressed()) {
        Physics().SetGravityScale(physics.airGravity);
        Blackboard().BiggerFallingVelocity = std::min(0.f, Physics().Velocity().y);
    }
    AirControl(false);
    TimeHitBox(*this, actionWindow, 0);
}

void AirMeleeAttackPS::CheckConditions() {
    auto& animator = Animator();
    auto& buffer = Buffer();
    const auto& input = Input();
    const auto& blackboard = Blackboard();
    // Landing comes before the end of the animation, so a blow still under way passes to the
    // standing state and not to a fall.
    if (Physics().CheckAirToGround() && isFalling) {
        SwitchState<StandMeleeAttackPS>();
        return;
    }
    if (animator.State() == AnimatorState::Standard) {
        SwitchState<FallingPS>();
        return;
    }
    if (animator.PassedFrames(actionWindow.framesToOpenMovement) && blackboard.SecondJump &&
        Status().DoubleJumpAvailable() && buffer.HasKey(Keys::TimeToRememberJumpDuringAttack)) {
        SwitchState<JumpPS>();
        buffer.RemoveKey(Keys::TimeToRememberJumpDuringAttack);
        return;
    }
    if (animator.PassedFrames(actionWindow.framesToOpenDash) && blackboard.CanAirDash && Status().AirDashAvailable() &&
        buffer.HasKey(Keys::TimeToRememberDashDuringAttack)) {
        // The press is spent here even if no side is held, and in that case no dash follows.
        buffer.RemoveKey(Keys::TimeToRememberDashDuringAttack);
        if (input.HorizontalDirectionPressed()) {
            // The hero turns to the held side before the switch, so AirDashPS starts with the new
            // facing.
            Physics().UpdateFlip(input.Direction().x);
            SwitchState<AirDashPS>();
            return;
        }
    }
    if (animator.PassedFrames(actionWindow.framesToOpenMovement) && isGrounded && input.DirectionalPressed()) {
        if (input.DownDirectionPressed()) {
            SwitchState<CrouchedIdlePS>();
        } else {
            SwitchState<RunPS>();
        }
        return;
    }
    if (!animator.PassedFrames(actionWindow.framesToOpenSecondarySkill)) return;
    if (Arsenal().CanUseShield() && input.SecondarySkillPressed() && Arsenal().TryAirSecondary()) return;
    if (buffer.HasKey(Keys::TimeToRememberDeflect)) {
        // The key is removed before the attempt, so a refused deflect is not tried again on the
        // next check.
        buffer.RemoveKey(Keys::TimeToRememberDeflect);
        if (Arsenal().TryAirSecondary()) return;
    }
    if (buffer.HasKey(Keys::TimeToRememberRangedSpell)) {
        buffer.RemoveKey(Keys::TimeToRememberRangedSpell);
        Arsenal().TryAirSecondary();
    }
}

void AirMeleeAttackPS::ExitState() {
    AirSPS::ExitState();
    Blackboard().AirActionEnabled = true;
    // On landing the same blow goes on in the standing state. Setting the box to Ready here would
    // let TimeHitBox open it a second time for one blow.
    if (!NextStateIs<StandMeleeAttackPS>()) Arsenal().SetActiveHitBox(HitBoxState::Ready, 0);
}

}  // namespace Morvaine
