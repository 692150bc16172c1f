/*
 * Carries out the player's casts and sub-weapon throws: a state starts an animation, and once a
 * set number of its frames has passed the spell or weapon is let go, once per entry. EnterState
 * sets throwed, UpdateState makes the release, mostly through Cast or Throw, and CheckConditions
 * picks the next state. A rising state hands an unfinished action to its falling twin, which reads
 * throwed from LastState, so the flag has to survive the exit. During spells, jump, dash and
 * attack presses wait in the buffer until their frames open.
 */
#include "player/states/release_states.hpp"

#include "player/states/state_kit.hpp"

namespace Morvaine {

namespace {

/// The jump and the dash pressed during a cast, once their frames have come. True when the checks must stop.
bool RememberedJumpAndDash(PlayerState& state, int movementFrames, int dashFrames) {
    auto& controller = state.Controller();
    auto& buffer = controller.Buffer();
    const auto& animator = controller.Animator();
    // A press made early waits under its key: with 20 movement frames set, one made at frame 5
    // acts once the 20 have passed, if the key is still in the buffer. Removing the key keeps one
    // press from jumping twice.
    if (animator.PassedFrames(movementFrames) && buffer.HasKey(Keys::TimeToRememberJumpDuringAttack)) {
        controller.SwitchState<JumpPS>();
        buffer.RemoveKey(Keys::TimeToRememberJumpDuringAttack);
    }
    if (!animator.PassedFrames(dashFrames) || !buffer.HasKey(Keys::TimeToRememberDashDuringAttack)) return false;
    buffer.RemoveKey(Keys::TimeToRememberDashDuringAttack);
    // The dash key is already gone here, so a press without stamina is used up, and true makes the
    // caller skip the rest of its checks for this pass.
    if (!controller.Status().HasStamina()) return true;
    if (controller.Input().HorizontalDirectionPressed()) {
        controller.Physics().UpdateFlip(controller.Input().Direction().x);
        controller.SwitchState<GroundDashPS>();
        return true;
    }
    controller.SwitchState<DodgePS>();
    return false;
}

/// The air dash and the double jump pressed during an air cast or throw.
void RememberedAirMoves(PlayerState& state, int movementFrames, int dashFrames) {
    auto& controller = state.Controller();
    auto& buffer = controller.Buffer();
    const auto& animator = controller.Animator();
    const auto& blackboard = controller.Blackboard();
    // Both the blackboard's flag and the status must allow the second jump. Nothing is reported
    // back, unlike on the ground, so the callers put this helper last among their checks.
    if (animator.PassedFrames(movementFrames) && blackboard.SecondJump && controller.Status().DoubleJumpAvailable() &&
        buffer.HasKey(Keys::TimeToRememberJumpDuringAttack)) {
        controller.SwitchState<JumpPS>();
        buffer.RemoveKey(Keys::TimeToRememberJumpDuringAttack);
    }
    if (animator.PassedFrames(dashFrames) && controller.Blackboard().CanAirDash &&
        controller.Status().AirDashAvailable() && buffer.HasKey(Keys::TimeToRememberDashDuringAttack)) {
        // Removed before the direction is looked at, so a dash pressed without a side is used up;
        // the air has no dodge to fall back on here.
        buffer.RemoveKey(Keys::TimeToRememberDashDuringAttack);
        if (controller.Input().HorizontalDirectionPressed()) {
            controller.Physics().UpdateFlip(controller.Input().Direction().x);
            controller.SwitchState<AirDashPS>();
        }
    }
}

}  // namespace

// Called on each update of a cast. It does nothing until framesToThrow have passed, and throwed
// then shuts it until an entry clears the flag. The cooldown starts at the release and not at the
// press, so a cast broken off before its frame starts none.
void SpellRelease::Cast(PlayerController& controller) {
    if (throwed || !controller.Animator().PassedFrames(framesToThrow)) return;
    throwed = true;
    controller.Arsenal().SpawnSpell();
    controller.Buffer().SendToBuffer(Keys::RangedSpellCooldown,
                                     GameSettings::Player().actionWindows.rangedSpellCooldown);
}

// The weapon's type picks both the animation and the frame of release, while air changes the
// animation only. With no sub-weapon in hand it returns before touching the animator or
// framesToThrow.
void SubWeaponRelease::Prepare(PlayerController& controller, bool air) {
    const auto& windows = GameSettings::Player().actionWindows;
    const SubWeaponItemData* subWeapon = controller.Arsenal().SubWeapon();
    if (!subWeapon) return;
    controller.Animator().ResetPlayback();
    if (subWeapon->animationType == SubWeaponType::FrontThrow) {
        controller.Animator().Play(air ? Anim::AirFrontalThrow : Anim::FrontThrow);
        framesToThrow = windows.framesForFrontThrow;
    } else {
        controller.Animator().Play(air ? Anim::AirObliqueThrow : Anim::ObliqueThrow);
        framesToThrow = windows.framesForObliqueThrow;
    }
}

// Releases once, by the same guard as Cast. The cooldown is the item's own, not a shared setting,
// and is asked for after the throw because that throw can use up the last item.
void SubWeaponRelease::Throw(PlayerController& controller) {
    if (throwed || !controller.Animator().PassedFrames(framesToThrow)) return;
    throwed = true;
    controller.Arsenal().ThrowSubWeapon();
    // The last one thrown leaves nothing to cool down.
    if (const SubWeaponItemData* left = controller.Arsenal().SubWeapon()) {
        controller.Buffer().SendToBuffer(Keys::SubWeaponCooldown, left->subWeaponCooldown);
    }
}

// Standing ranged spell

void StandRangeSpellPS::EnterState() {
    GroundSPS::EnterState();
    Physics().FullFriction();
    // A true left from an earlier cast would keep Cast from releasing anything.
    throwed = false;
    Arsenal().SetSpellPivotPoint(this);
    framesToThrow = ActionWindowSettings().framesForSpellThrow;
    rangedSpellActionWindow = ActionWindowSettings().rangedSpellWindow;
    SFX().AttackVoice();
    Animator().Play(Anim::RangeSpell);
    Animator().ResetPlayback();
}

void StandRangeSpellPS::EnterConditions() {
    RememberDuringAction();
    // The handler is virtual, so the pointer to GroundSPS's member still reaches this class's
    // OnSecondaryPressed.
    Listen(Input().OnSecondarySkillDown, static_cast<GroundSPS*>(this), &GroundSPS::OnSecondaryPressed);
}

void StandRangeSpellPS::UpdateState() { Cast(Controller()); }

// A press before the release is dropped, not remembered; after it, the held direction decides
// whether a crouched or a standing cast is tried.
void StandRangeSpellPS::OnSecondaryPressed() {
    if (!throwed) return;
    if (Input().DownDirectionPressed()) {
        Arsenal().TryCrouchSecondary();
    } else {
        Arsenal().TryStandSecondary();
    }
}

void StandRangeSpellPS::CheckConditions() {
    const auto& window = rangedSpellActionWindow;
    auto& animator = Animator();
    if (animator.PassedFrames(window.framesToOpenPrimary) && Buffer().HasKey(Keys::TimeToRememberAttack)) {
        SwitchState<StandMeleeAttackPS>();
        Buffer().RemoveKey(Keys::TimeToRememberAttack);
    }
    if (RememberedJumpAndDash(*this, window.framesToOpenMovement, window.framesToOpenDash)) return;
    // A direction held before the movement frames have passed is ignored and the cast goes on,
    // unless the animation has already ended, when the idle branch takes over.
    if (animator.PassedFrames(window.framesToOpenMovement) && Input().DirectionalPressed()) {
        if (Input().DownDirectionPressed()) {
            SwitchState<CrouchedIdlePS>();
        } else {
            SwitchState<RunPS>();
        }
    } else if (animator.State() == AnimatorState::Standard) {
        SwitchState<IdlePS>();
    }
}

// Short spell

void StandShortSpellPS::PlayAttackAnimation() { Animator().Play(Anim::ShortSpell); }

// The spell takes the window of the combo's third blow, while a remembered attack waits for
// framesToOpenFirstAttack. Both go into this class's own fields, which CheckConditions reads.
void StandShortSpellPS::SetAttackWindow() {
    const auto& mage = ActionWindowSettings().mageWindows;
    actionWindow = mage.thirdAttackActionsWindow;
    attackMinFrames = mage.framesToOpenFirstAttack;
}

void StandShortSpellPS::EnterState() {
    // The melee entry runs first, so the values set below have the last word over whatever it
    // writes to the same members.
    StandMeleeAttackPS::EnterState();
    addCounter = true;
    throwed = false;
    attackCount = 2;
    Buffer().RemoveKey(Keys::ShortSpellTimeKB);
    framesToThrow = ActionWindowSettings().framesForShortSpellThrow;
}

void StandShortSpellPS::EnterConditions() {
    RememberDuringAction();
    // An early press is kept for a while here, where the ranged casts drop it; CheckConditions
    // turns it into a cast once framesToOpenSecondarySkill have passed.
    Hear(Input().OnSecondarySkillDown, [this] {
        Buffer().SendToBuffer(Keys::TimeToRememberRangedSpell, ActionWindowSettings().timeToRememberSecondarySkill);
    });
}

// The same once-only release as SpellRelease::Cast, written out because this class does not derive
// from SpellRelease. It spawns a different spell but uses the same RangedSpellCooldown key.
void StandShortSpellPS::UpdateState() {
    if (throwed || !Animator().PassedFrames(framesToThrow)) return;
    throwed = true;
    Arsenal().SpawnShortSpell();
    Buffer().SendToBuffer(Keys::RangedSpellCooldown, ActionWindowSettings().rangedSpellCooldown);
}

// The order sets the priority: jump and dash, movement, attack, ranged spell, idle. With a
// direction held, an attack remembered and both windows open, the return after movement makes the
// hero run or crouch and the attack does not start. StandRangeSpellPS asks for the attack first.
void StandShortSpellPS::CheckConditions() {
    auto& animator = Animator();
    if (RememberedJumpAndDash(*this, actionWindow.framesToOpenMovement, actionWindow.framesToOpenDash)) return;
    if (animator.PassedFrames(actionWindow.framesToOpenMovement) && Input().DirectionalPressed()) {
        if (Input().DownDirectionPressed()) {
            SwitchState<CrouchedIdlePS>();
        } else {
            SwitchState<RunPS>();
        }
        return;
    }
    if (animator.PassedFrames(attackMinFrames) && Buffer().HasKey(Keys::TimeToRememberAttack)) {
        SwitchState<StandMeleeAttackPS>();
        Buffer().RemoveKey(Keys::TimeToRememberAttack);
    }
    if (animator.PassedFrames(actionWindow.framesToOpenSecondarySkill) &&
        Buffer().HasKey(Keys::TimeToRememberRangedSpell)) {
        Buffer().RemoveKey(Keys::TimeToRememberRangedSpell);
        Arsenal().TryStandSecondary();
    }
    if (animator.State() == AnimatorState::Standard) SwitchState<IdlePS>();
}

// Crouched ranged spell

void CrouchRangeSpellPS::EnterState() {
    CrouchedSPS::EnterState();
    throwed = false;
    Arsenal().SetSpellPivotPoint(this);
    framesToThrow = ActionWindowSettings().framesForSpellThrow;
    rangedSpellActionWindow = ActionWindowSettings().rangedSpellWindow;
    SFX().AttackVoice();
    Animator().Play(Anim::CrouchRangeSpell);
    Animator().ResetPlayback();
}

void CrouchRangeSpellPS::EnterConditions() {
    RememberDuringAction();
    Listen(Input().OnSecondarySkillDown, static_cast<GroundSPS*>(this), &GroundSPS::OnSecondaryPressed);
}

void CrouchRangeSpellPS::UpdateState() { Cast(Controller()); }

void CrouchRangeSpellPS::OnSecondaryPressed() {
    if (!throwed) return;
    if (Input().DownDirectionPressed()) {
        Arsenal().TryCrouchSecondary();
    } else {
        Arsenal().TryStandSecondary();
    }
}

void CrouchRangeSpellPS::CheckConditions() {
    const auto& window = rangedSpellActionWindow;
    auto& animator = Animator();
    // Read once, so the branches below agree on standing or crouching within one pass.
    const bool down = Input().DownDirectionPressed();
    if (animator.PassedFrames(window.framesToOpenPrimary) && Buffer().HasKey(Keys::TimeToRememberAttack)) {
        if (down) {
            SwitchState<CrouchMeleeAttackPS>();
        } else {
            SwitchState<StandMeleeAttackPS>();
        }
        Buffer().RemoveKey(Keys::TimeToRememberAttack);
    }
    // Down shuts out running even with a side held: down and right together keep the cast until
    // its animation ends, and then lead to the crouched idle.
    if (animator.PassedFrames(window.framesToOpenMovement) && Input().DirectionalPressed() && !down) {
        SwitchState<RunPS>();
    } else if (animator.State() == AnimatorState::Standard) {
        if (down) {
            SwitchState<CrouchedIdlePS>();
        } else {
            SwitchState<IdlePS>();
        }
    }
}

// Air spells

void FallingRangeSpellPS::EnterState() {
    FallingPS::EnterState();
    // Held off for the length of the cast; ExitState turns it on again, and the two must stay
    // paired.
    Blackboard().AirActionEnabled = false;
    throwed = airThrowed = false;
    allowFlip = false;
    rangedSpellActionWindow = ActionWindowSettings().rangedSpellWindow;
    Arsenal().SetSpellPivotPoint(this);
    // Needed when coming from the rise too: with 12 frames set and the fall starting at frame 8,
    // the animation runs on and Cast releases once the 12 have passed, not 12 frames after the
    // switch.
    framesToThrow = ActionWindowSettings().framesForSpellThrow;
    if (const auto* rising = dynamic_cast<JumpRangeSpellPS*>(Controller().LastState())) {
        // The rise's cast goes on: its animation plays on, and a spell already cast is not cast again.
        airThrowed = rising->throwed;
        if (airThrowed) throwed = true;
        return;
    }
    SFX().AttackVoice();
    Animator().Play(Anim::AirRangeSpell);
    Animator().ResetPlayback();
}

// FallingPS's version is not called, so the coyote-time check needs its own subscription here.
void FallingRangeSpellPS::EnterConditions() {
    // The air's own buttons give way to the jump and dash remembered for later.
    Listen(Buffer().onBufferKeyRemoved, this, &FallingRangeSpellPS::CheckOutOfCoyoteTime);
    RememberDuringAction(false);
}

void FallingRangeSpellPS::UpdateState() {
    FallingPS::UpdateState();
    if (!airThrowed) Cast(Controller());
}

// Landing ends the cast in IdlePS, so a spell whose frame has not come is lost. The sub-weapon's
// fall differs: it goes on with its throw in StandSubWeaponPS.
void FallingRangeSpellPS::CheckConditions() {
    if (Animator().State() == AnimatorState::Standard) SwitchState<FallingPS>();
    if (Physics().CheckAirToGround()) {
        VFX().SetActiveTrail(false);
        SwitchState<IdlePS>();
    }
    RememberedAirMoves(*this, rangedSpellActionWindow.framesToOpenMovement, rangedSpellActionWindow.framesToOpenDash);
}

void FallingRangeSpellPS::ExitState() {
    Blackboard().AirActionEnabled = true;
    FallingPS::ExitState();
}

void JumpRangeSpellPS::EnterState() {
    // When a jump turns into a cast, the jump is already under way and its entry is not run a
    // second time; from another state it is run here.
    if (!LastStateIs<JumpPS>()) JumpPS::EnterState();
    Blackboard().AirActionEnabled = false;
    throwed = false;
    allowFlip = false;
    Arsenal().SetSpellPivotPoint(this);
    framesToThrow = ActionWindowSettings().framesForSpellThrow;
    rangedSpellActionWindow = ActionWindowSettings().rangedSpellWindow;
    SFX().AttackVoice();
    Animator().Play(Anim::AirRangeSpell);
    Animator().ResetPlayback();
}

void JumpRangeSpellPS::EnterConditions() { RememberDuringAction(false); }

void JumpRangeSpellPS::UpdateState() {
    AirSPS::UpdateState();
    Cast(Controller());
}

void JumpRangeSpellPS::OnSecondaryPressed() {
    if (throwed) Arsenal().TryAirSecondary();
}

void JumpRangeSpellPS::CheckConditions() {
    JumpPS::CheckConditions();
    RememberedAirMoves(*this, rangedSpellActionWindow.framesToOpenMovement, rangedSpellActionWindow.framesToOpenDash);
}

// The falling twin finds this state through LastState and carries the cast on; a plain FallingPS
// would drop it.
void JumpRangeSpellPS::TransitionToFalling() { SwitchState<FallingRangeSpellPS>(); }

void JumpRangeSpellPS::ExitState() {
    AirSPS::ExitState();
    Blackboard().AirActionEnabled = true;
}

// Sub-weapons

void StandSubWeaponPS::EnterState() {
    GroundSPS::EnterState();
    Physics().FullFriction();
    throwed = false;
    if (const auto* falling = dynamic_cast<FallingSubWeaponPS*>(Controller().LastState())) {
        // Landed during an air throw: its animation goes on, and it is not thrown twice.
        throwed = falling->throwed;
        return;
    }
    Prepare(Controller(), false);
}

void StandSubWeaponPS::EnterConditions() {
    Listen(Input().OnPrimarySkillDown, static_cast<GroundSPS*>(this), &GroundSPS::OnPrimaryPressed);
}

void StandSubWeaponPS::UpdateState() { Throw(Controller()); }

// A press before the release does nothing, so the next throw cannot replace one that has not left
// the hand.
void StandSubWeaponPS::OnPrimaryPressed() {
    if (throwed) GroundSPS::OnPrimaryPressed();
}

void StandSubWeaponPS::CheckConditions() {
    if (Animator().State() == AnimatorState::Standard) SwitchState<IdlePS>();
}

void FallingSubWeaponPS::EnterState() {
    FallingPS::EnterState();
    Blackboard().AirActionEnabled = false;
    throwed = airThrowed = false;
    allowFlip = false;
    if (const auto* rising = dynamic_cast<JumpSubWeaponPS*>(Controller().LastState())) {
        // The rise's throw goes on. Once thrown there may be none left, so nothing of it is read.
        airThrowed = rising->throwed;
        if (airThrowed) throwed = true;
        // Prepare is skipped on this path, and it is what normally sets the frame, so the frame
        // comes from the rise.
        framesToThrow = rising->framesToThrow;
        return;
    }
    Prepare(Controller(), true);
}

void FallingSubWeaponPS::UpdateState() {
    FallingPS::UpdateState();
    if (!airThrowed) Throw(Controller());
}

void FallingSubWeaponPS::OnPrimaryPressed() {
    if (throwed) AirSPS::OnPrimaryPressed();
}

// The animation's end is asked before the landing. If both come in one pass the hero goes to
// FallingPS, and StandSubWeaponPS is not entered with an animation that is over.
void FallingSubWeaponPS::CheckConditions() {
    if (Animator().State() == AnimatorState::Standard) {
        SwitchState<FallingPS>();
    } else if (Physics().CheckAirToGround()) {
        VFX().SetActiveTrail(false);
        SwitchState<StandSubWeaponPS>();
    }
}

void FallingSubWeaponPS::ExitState() {
    Blackboard().AirActionEnabled = true;
    FallingPS::ExitState();
}

void JumpSubWeaponPS::EnterState() {
    if (!LastStateIs<JumpPS>()) JumpPS::EnterState();
    Blackboard().AirActionEnabled = false;
    throwed = false;
    allowFlip = false;
    Prepare(Controller(), true);
}

void JumpSubWeaponPS::UpdateState() {
    AirSPS::UpdateState();
    Throw(Controller());
}

void JumpSubWeaponPS::OnPrimaryPressed() {
    if (throwed) AirSPS::OnPrimaryPressed();
}

void JumpSubWeaponPS::CheckConditions() { JumpPS::CheckConditions(); }

// FallingSubWeaponPS copies throwed and framesToThrow from this object, so neither may be reset on
// exit.
void JumpSubWeaponPS::TransitionToFalling() { SwitchState<FallingSubWeaponPS>(); }

void JumpSubWeaponPS::ExitState() {
    AirSPS::ExitState();
    Blackboard().AirActionEnabled = true;
}

}  // namespace Morvaine

namespace Morvaine {

void AirSubWeapon::EnterState() {
    AirSPS::EnterState();
    throwed = false;
    Prepare(Controller(), true);
}

void AirSubWeapon::UpdateState() {
    AirSPS::UpdateState();
    if (throwed || !Animator().PassedFrames(framesToThrow)) return;
    throwed = true;
    Arsenal().ThrowSubWeapon();
}

void AirSubWeapon::CheckConditions() {
    if (Animator().State() == AnimatorState::Standard) SwitchState<FallingPS>();
}

}  // namespace Morvaine
