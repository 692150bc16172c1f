/*
 * Connects the states to the hero and builds the table they are kept in. PlayerStateFactory makes
 * the instances, gives each the controller through SetupState and files it under its exact class,
 * where PlayerController::SwitchState finds it. The accessors forward to that controller's parts.
 * Event subscriptions made through Listen and Hear gather in one list per state, which
 * StopListening empties when the state is left.
 */
#include "player/player_state.hpp"

#include "player/player_controller.hpp"
#include "player/states/state_kit.hpp"

namespace Morvaine {

// The type is taken from the object and not from the pointer, so this one definition names each
// subclass.
std::string PlayerState::Describe() const { return ShortTypeName(typeid(*this)); }

// Settings are global and static, so these four work without a controller.
PlayerSettings& PlayerState::Settings() { return GameSettings::Player(); }
const PlayerPhysicsSettings& PlayerState::PhysicsSettings() { return Settings().physics; }
const PlayerActionWindowSettings& PlayerState::ActionWindowSettings() { return Settings().actionWindows; }
const PlayerVisualSettings& PlayerState::VisualSettings() { return Settings().visual; }
// From here on the accessors go through the controller, which is null until SetupState. A state's
// constructor therefore can't use them.
PlayerBlackboard& PlayerState::Blackboard() const { return controller->Blackboard(); }
PlayerStatus& PlayerState::Status() const { return controller->Status(); }
PlayerPhysics& PlayerState::Physics() const { return controller->Physics(); }
PlayerAnimator& PlayerState::Animator() const { return controller->Animator(); }
PlayerVFX& PlayerState::VFX() const { return controller->VFX(); }
PlayerSFX& PlayerState::SFX() const { return controller->SFX(); }
PlayerInputs& PlayerState::Input() const { return controller->Input(); }
ArsenalController& PlayerState::Arsenal() const { return controller->Arsenal(); }
RopeController& PlayerState::Rope() const { return controller->Rope(); }
FacilitatorBuffer& PlayerState::Buffer() const { return controller->Buffer(); }

// Call it from EnterConditions: the subscriptions last until StopListening. Jump and dash go under
// keys of their own, apart from the one that a refused jump in the air uses.
void PlayerState::RememberDuringAction(bool primary) {
    auto& input = Input();
    const auto& windows = ActionWindowSettings();
    if (primary) {
        Hear(input.OnPrimarySkillDown, [this] {
            Buffer().SendToBuffer(PlayerBlackboard::TimeToRememberAttack, ActionWindowSettings().timeToRememberAttack);
        });
    }
    // Read once and captured by value, so jump and dash keep this duration for the whole visit,
    // while the attack's is read at each press.
    const float during = windows.timeToRememberActionDuringAttack;
    Hear(input.OnJumpDown,
         [this, during] { Buffer().SendToBuffer(PlayerBlackboard::TimeToRememberJumpDuringAttack, during); });
    Hear(input.OnDashDown,
         [this, during] { Buffer().SendToBuffer(PlayerBlackboard::TimeToRememberDashDuringAttack, during); });
}

void PlayerState::StopListening() {
    // The list holds plain pointers, so an event must still exist when the state that listens to
    // it is left.
    for (EventBase* event : listened) event->UnsubscribeAll(this);
    // The instance is used again on the next visit; without this the list would grow and name
    // events already dropped.
    listened.clear();
}

template <class T>
void PlayerStateFactory::Add(PlayerController& controller) {
    auto state = std::make_unique<T>();
    // The controller is set before the state can be looked up, so a state from the table has its
    // accessors working.
    state->SetupState(controller);
    // A class added twice keeps its first instance, as emplace doesn't replace.
    states.emplace(typeid(T), std::move(state));
}

// A new state needs a line here, or the first switch to it throws. Shared bases such as AirSPS
// have none: they serve for tests like LastStateIs and can't be switched to.
PlayerStateFactory::PlayerStateFactory(PlayerController& controller) {
    // Every state the hero can be in, one instance each.
    Add<IdlePS>(controller);
    Add<RunPS>(controller);
    Add<DodgePS>(controller);
    Add<GroundDashPS>(controller);
    Add<CrouchedIdlePS>(controller);
    Add<CrouchMeleeAttackPS>(controller);
    Add<StandMeleeAttackPS>(controller);
    Add<JumpPS>(controller);
    Add<FallingPS>(controller);
    Add<AirDashPS>(controller);
    Add<AirMeleeAttackPS>(controller);
    Add<StandBlockPS>(controller);
    Add<CrouchBlockPS>(controller);
    Add<JumpBlockPS>(controller);
    Add<FallingBlockPS>(controller);
    Add<StandDeflectionPS>(controller);
    Add<AirDeflectionJumpPS>(controller);
    Add<AirDeflectionFallPS>(controller);
    Add<StandRangeShootPS>(controller);
    Add<CrouchRangeShootPS>(controller);
    Add<AirRangeShootFallPS>(controller);
    Add<AirRangeShootJumpPS>(controller);
    Add<StandStrongShootPS>(controller);
    Add<AirStrongShootPS>(controller);
    Add<StandRangeSpellPS>(controller);
    Add<StandShortSpellPS>(controller);
    Add<CrouchRangeSpellPS>(controller);
    Add<FallingRangeSpellPS>(controller);
    Add<JumpRangeSpellPS>(controller);
    Add<StandSubWeaponPS>(controller);
    Add<FallingSubWeaponPS>(controller);
    Add<JumpSubWeaponPS>(controller);
    Add<AirSubWeapon>(controller);
    Add<RopePS>(controller);
    Add<HyperJumpPS>(controller);
    Add<ImpalingDashPS>(controller);
    Add<MagicShieldPS>(controller);
    Add<MultipleAttacksPS>(controller);
    Add<SpinAttackPS>(controller);
    Add<MultipleArrowsPS>(controller);
    Add<MeteorStormSPS>(controller);
    Add<UltimateBeamSPS>(controller);
    Add<SlightInjuryPS>(controller);
    Add<CriticalInjuryPS>(controller);
    Add<SpiderStunPS>(controller);
    Add<DyingPS>(controller);
    Add<DeadPS>(controller);
}

// Only the exact class matches, never a base or a subclass, and that is what lets GetState use a
// static_cast.
PlayerState& PlayerStateFactory::Get(const std::type_info& type) const {
    const auto found = states.find(type);
    if (found == states.end()) throw std::out_of_range("The hero has no state " + ShortTypeName(type));
    return *found->second;
}

}  // namespace Morvaine
