/*
 * Keeps the hero down: the top collider is off, friction is full and the remembered jump is
 * disabled for as long as one crouched state follows another. Entering from outside the group sets
 * this up and leaving the group undoes it, which is why both ends ask about the neighbouring
 * state. The crouched blow skips the shared entry and conditions, stores presses in the buffer
 * with a time limit, and spends them once its frame windows open.
 */
#include "player/states/crouched_states.hpp"

#include "player/states/state_kit.hpp"

namespace Morvaine {

// Crouched super-state

void CrouchedSPS::EnterState() {
    // Stands before the early return because a crouched blow turns the flag off, and the crouched
    // state after it has to turn it on again.
    Blackboard().CrouchActionEnabled = true;
    if (LastStateIs<CrouchedSPS>()) return;
    GroundSPS::EnterState();
    Blackboard().ActiveJumpRemember = false;
    Physics().SetActiveTopCollider(false);
    Physics().FullFriction();
    Arsenal().SetWeaponPivot(this);
    Arsenal().SetShieldPivot(this);
}

void CrouchedSPS::ExitState() {
    // Going from one crouched state to another must not switch the top collider on in between.
    if (NextStateIs<CrouchedSPS>()) return;
    Blackboard().ActiveJumpRemember = true;
    Physics().SetActiveTopCollider(true);
    Physics().NoFriction();
}

void CrouchedSPS::EnterConditions() {
    ListenToGround();
    Listen(Input().OnDashDown, this, &CrouchedSPS::CheckDodgeTransition);
}

void CrouchedSPS::CheckConditions() {
    GroundSPS::CheckConditions();
    if (!Input().DownDirectionPressed()) SwitchState<IdlePS>();
}

void CrouchedSPS::OnPrimaryPressed() {
    // A crouched blow holds this flag false.
    if (Blackboard().CrouchActionEnabled) Arsenal().TryCrouchPrimary();
}

void CrouchedSPS::OnSecondaryPressed() {
    if (Blackboard().CrouchActionEnabled) Arsenal().TryCrouchSecondary();
}

void CrouchedSPS::OnJumpPressed() { Physics().JumpOff(); }

void CrouchedSPS::CheckDodgeTransition() {
    // With a horizontal direction held, or no stamina left, the press does nothing.
    if (!Input().HorizontalDirectionPressed() && Status().HasStamina()) SwitchState<DodgePS>();
}

// Crouched idle

void CrouchedIdlePS::EnterState() {
    const bool stillDown = LastStateIs<CrouchedSPS>();
    CrouchedSPS::EnterState();
    // Only a hero who was not yet crouched is shown going down.
    Animator().Play(stillDown ? Anim::CrouchStay : Anim::CrouchStart);
}

void CrouchedIdlePS::UpdateState() { Physics().UpdateFlip(Input().Direction().x); }

// Crouched blow

void CrouchMeleeAttackPS::EnterState() {
    // CrouchedSPS::EnterState is not called here, so collider and friction stay as the state
    // before left them.
    Blackboard().CrouchActionEnabled = false;
    SFX().AttackVoice();
    SFX().MeleeSFX(Arsenal().CurrentClass(), 0);
    Animator().Play(Arsenal().CurrentClass() == WeaponClass::HeavyMelee ? Anim::CrouchHeavyAttack
                                                                        : Anim::CrouchLightAttack);
    const AttackWindow& windows = Arsenal().GetWindowFromWeaponClass();
    actionWindow = windows.firstAttackActionsWindow;
    attackMinFrames = windows.framesToOpenSecondAttack;
    attackMaxTime = windows.timeToCloseSecondAttack;
    Arsenal().SetWeaponPivot(this);
}

void CrouchMeleeAttackPS::EnterConditions() {
    // The base's EnterConditions is not called, so its dash listener is not set during the blow.
    // These two only remember the press.
    Listen(Input().OnPrimarySkillDown, this, &CrouchMeleeAttackPS::CheckAttack);
    Listen(Input().OnSecondarySkillDown, this, &CrouchMeleeAttackPS::CheckSecondary);
}

void CrouchMeleeAttackPS::UpdateState() { TimeHitBox(*this, actionWindow, 0); }

void CrouchMeleeAttackPS::CheckAttack() {
    // With attackMinFrames at 12, a press on frame 8 is not lost: CheckConditions finds the key
    // once those frames have passed, if its time has not run out.
    Buffer().SendToBuffer(Keys::TimeToRememberAttack, ActionWindowSettings().timeToRememberAttack);
}

void CrouchMeleeAttackPS::CheckSecondary() {
    const float time = ActionWindowSettings().timeToRememberSecondarySkill;
    // For other classes nothing is remembered; a shield is raised by holding the button, which
    // CheckConditions reads directly.
    if (Arsenal().CurrentClass() == WeaponClass::Mage) Buffer().SendToBuffer(Keys::TimeToRememberRangedSpell, time);
    if (Arsenal().CurrentClass() == WeaponClass::Assassin) Buffer().SendToBuffer(Keys::TimeToRememberDeflect, time);
}

void CrouchMeleeAttackPS::CheckConditions() {
    auto& animator = Animator();
    const auto& input = Input();
    // Letting go of down alone does not end the blow, as the base's checks are not called. It
    // takes a remembered attack or a horizontal direction as well; otherwise the animation plays
    // out and the crouched idle stands up.
    if (animator.PassedFrames(attackMinFrames) && !input.DownDirectionPressed() &&
        Buffer().HasKey(Keys::TimeToRememberAttack)) {
        Buffer().SendToBuffer(Keys::AttackSequenceKB, attackMaxTime);
        // Spent here, so that one press leads to one standing blow.
        Buffer().RemoveKey(Keys::TimeToRememberAttack);
        SwitchState<StandMeleeAttackPS>();
    }
    if (animator.PassedFrames(actionWindow.framesToOpenMovement) && input.HorizontalDirectionPressed() &&
        !input.DownDirectionPressed()) {
        SwitchState<RunPS>();
    } else if (animator.PassedFrames(actionWindow.framesToOpenSecondarySkill)) {
        if (Arsenal().CanUseShield() && input.SecondarySkillPressed()) Arsenal().TryCrouchSecondary();
        if (Buffer().HasKey(Keys::TimeToRememberDeflect)) Arsenal().TryCrouchSecondary();
        if (Buffer().HasKey(Keys::TimeToRememberRangedSpell)) Arsenal().TryCrouchSecondary();
        if (animator.State() == AnimatorState::Standard && Physics().CheckGround()) SwitchState<CrouchedIdlePS>();
    }
}

void CrouchMeleeAttackPS::ExitState() {
    CrouchedSPS::ExitState();
    // TimeHitBox runs only in UpdateState, so a blow cut short needs its hit box put back here.
    Arsenal().SetActiveHitBox(HitBoxState::Ready, 0);
}

}  // namespace Morvaine
