/*
 * Joins the hero's parts into one object: it sets them up from the current save slot, steps them
 * in a fixed order, switches between states and decides how the hero reacts to a hit. In a fixed
 * step the meters and the key buffer are brought up to date before the current state acts, and
 * physics follows the state. A hit goes through the checks that can refuse it, then the meters,
 * then the reaction, which is either a change of state or a spell of blinking. That spell is
 * shared between the collision layer, a blackboard flag and invincibleTime, and UpdateInvincible
 * ends all of it together.
 */
#include "player/player_controller.hpp"

#include "core/audio/audio_manager.hpp"
#include "core/shared/game_event.hpp"
#include "data/battle/hit_box.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/player_model/slot_data.hpp"
#include "data/settings/player_settings.hpp"
#include "engine/base/time.hpp"
#include "engine/physics/collider.hpp"
#include "player/states/state_kit.hpp"

namespace Morvaine {

REGISTER(PlayerController, &PlayerController::KillPlayer, &PlayerController::ResetPlayer, &PlayerController::SetAlpha);

PlayerController::PlayerController() : playerInventory(std::make_shared<InventoryController>()) {}
PlayerController::~PlayerController() = default;

InventoryController& PlayerController::Inventory() const { return *playerInventory; }
Transform& PlayerController::BodyTransform() const { return playerPhysics.Transform(); }
Ref<Transform> PlayerController::Center() const { return playerVFX.bodyCenter; }
int PlayerController::MaxHealth() const { return PlayerReference::Attributes->MaxHP(); }
int PlayerController::CurrentHealth() const { return PlayerReference::Attributes->CurrentHP; }

void PlayerController::OnCreated() {
    input = std::make_unique<PlayerInputs>(true);
    InitComponents();
    PlayerReference::OnPlayerInputBlockSet.Subscribe(this, &PlayerController::SetPlayerInputOnBlock);
    // Applied once by hand, so that a block already in force when the hero is created counts too.
    SetPlayerInputOnBlock(!PlayerReference::InputActive());
    PlayerReference::OnGrantItem.Subscribe(this, [this](ItemData* item, int amount) { AddItem(item, amount); });
    stateFactory = std::make_unique<PlayerStateFactory>(*this);
    // The first state is entered directly, since Switch needs a current state to leave.
    currentState = &stateFactory->GetState<IdlePS>();
    currentState->EnterState();
    currentState->EnterConditions();
    PlayerReference::Thrown = false;
    if (PlayerReference::RisingAfterFall) {
        // A hero who rises again after a fall, or comes in with a loaded journey, gets a moment to look round before
        // anything can hurt it.
        PlayerReference::RisingAfterFall = false;
        playerPhysics.PlayerInvincibleLayer();
        playerVFX.Flashing(true);
        invincibleTime = GameSettings::Player().physics.graceAfterRising;
        blackboard.OnInvincibleTime = true;
    }
}

void PlayerController::InitComponents() {
    const auto slot = GameSlotData::LoadCurrent();
    playerInventory->SetInventory(slot->playerInventory);
    // The references are set before the parts are initialised: MaxHealth and CurrentHealth, for
    // instance, follow Attributes without a check.
    PlayerReference::SetReferences(transform, std::make_shared<PlayerAttributes>(*slot->playerStatus),
                                   slot->playerCharacteristic, playerInventory);
    PlayerReference::SetPlayerReference(&BodyTransform(), centerPoint, cameraController.cameraTarget);
    if (UI::Gameplay::PlayerHud::Instance) {
        playerUI = UI::Gameplay::PlayerHud::Instance->playerUI;
        playerUI->Init([this] { playerSFX.NoItemNotify(); }, [this] { playerSFX.LowMana(); });
    }
    playerStatus.Init(*this);
    const auto& appearences = GameSettings::Player().visual.appearences;
    const size_t look = static_cast<size_t>(slot->playerCharacteristic->appearenceIndex);
    // An index outside the list gives false; a negative one turns into a huge size_t and fails the
    // same test.
    const bool male = look < appearences.size() && appearences[look].male;
    playerAnimator.Init(*slot->playerCharacteristic);
    cameraController.Init(*this);
    playerSFX.Init(BodyTransform(), male);
    playerVFX.Init(*this);
    ropeController.Init(*this, BodyTransform());
    playerPhysics.Init(*this);
    weaponController.Init(*this);
    PlayerReference::OnUpdateConfiner.Subscribe(this, [this](Collider* bounds) { roomBounds = bounds; });
    Listen(input->OnSwitchBuildDown, &ArsenalController::OnSwitchBuild);
    Listen(input->OnPrimaryPotionDown, &ArsenalController::OnPrimaryPotionDown);
    Listen(input->OnSecondaryPotionDown, &ArsenalController::OnSecondaryPotionDown);
}

void PlayerController::Listen(Event<>& event, void (ArsenalController::*handler)()) {
    event.Subscribe(this, [this, handler] { (weaponController.*handler)(); });
}

// The PlayerReference events are static and outlive this object, so a handler left subscribed
// would be called on a destroyed controller.
void PlayerController::OnDestroyed() {
    PlayerReference::OnPlayerInputBlockSet.UnsubscribeAll(this);
    PlayerReference::OnGrantItem.UnsubscribeAll(this);
    PlayerReference::OnUpdateConfiner.UnsubscribeAll(this);
    if (input) input->Dispose();
    ropeController.Destroy(*this);
    playerStatus.Destroy();
    weaponController.Destroy();
    cameraController.Destroy(*this);
    playerPhysics.Destroy();
    if (playerUI) playerUI->Destroy();
    PlayerSFX::SetGameOverLPF(0);
}

void PlayerController::SetPlayerInputOnBlock(bool blocked) {
    // A dead hero stays without controls, whatever the pause menu lets go of.
    input->SetActive(!blocked && !playerStatus.Dead());
}

void PlayerController::Switch(PlayerState& next) {
    // Each switch takes its own number so that a nested one can be noticed. If this one takes 5
    // and EnterState switches again, the inner one takes 6, and the outer sees that 6 is not 5 and
    // stops.
    const uint64_t mine = ++switches;
    nextState = &next;
    // While the old state exits, nextState already names its successor and currentState is still
    // the old one; during entry, lastState names the state just left. States can rely on these
    // only at those moments.
    currentState->ExitState();
    currentState->ExitConditions();
    lastState = currentState;
    currentState = nextState;
    nextState = nullptr;
    currentState->EnterState();
    // The entry switched again, and that switch has finished the job: entering here as well would listen twice.
    if (switches != mine) return;
    currentState->EnterConditions();
    PlayerReference::SetPlayerInCombat(currentState->CombatState());
    if (debugMode) {
        lastStateName = lastState->Describe();
        currentStateName = currentState->Describe();
    }
}

void PlayerController::FixedUpdate() {
    playerAnimator.FixedUpdate();
    cameraController.FixedUpdate();
    playerStatus.FixedUpdate();
    if (playerUI) playerUI->Update();
    buffer.UpdateBuffers();
    currentState->UpdateState();
    currentState->CheckConditions();
    ropeController.FixedUpdate(playerStatus.RopeAvailable());
    playerPhysics.FixedUpdate();
    UpdateInvincible();
    // Comes before UpdateThrown, so that a throw whose flag is lowered in this step is still held
    // inside the room.
    KeepThrownInRoom();
    UpdateThrown();
}

void PlayerController::Throw() {
    PlayerReference::Thrown = true;
    // The blow's push lands in the next physics step: a door reached then was not walked into.
    thrownSteps = 2 + playerPhysics.CarryStepsLeft();
}

// The side is 1 when the contact lies to the right of the body and -1 otherwise. A blow without a
// sender, or one that does not hurt by touch, moves nobody.
void PlayerController::ClearTouch(const Damage& damage, float side) {
    // A body that hurts by touch would hurt again each time the blinking ends, only for being stood in: the hero is
    // carried clear of it, or it steps back where a wall is in the way.
    if (!damage.HitBoxSender) return;
    if (const Ref<HitBox> box = damage.HitBoxSender->sceneObject->GetComponent<HitBox>(); box && box->ByTouch()) {
        playerPhysics.CarryClearOf(*box, side);
    }
}

void PlayerController::HoldOnBlow(const DamageInfo& info) {
    // A blow of the weapon's that lands on a foe holds the fight still for a moment, the blade in the body, so that
    // it reads as one; the combo's last blow, or one that fells, a moment longer.
    const int blow = weaponController.ComboBlowOf(info.Damage.HitBoxSender.Get());
    // A negative blow means that the hit box is none of the weapon's. A null receiver fails the
    // cast and causes no hold either.
    if (blow < 0 || !dynamic_cast<const IDamageable*>(info.Receiver.Get())) return;
    Time::Hold(blow == 2 || info.IsDead ? FellingBlowHold : BlowHold);
}

void PlayerController::UpdateThrown() {
    // The count goes down only while Thrown is set. If the hero is still flying when it reaches 0,
    // later steps pass straight through here and ask again, so the flag falls in the first step
    // after the flight.
    if (!PlayerReference::Thrown || --thrownSteps > 0) return;
    const bool flying = dynamic_cast<CriticalInjuryPS*>(currentState) || playerStatus.Dead();
    if (!flying) PlayerReference::Thrown = false;
}

void PlayerController::KeepThrownInRoom() {
    // A hero flung by a blow comes down at the room's side, not through the door there, which takes only a hero
    // who walks into it.
    if (!PlayerReference::Thrown || !roomBounds) return;
    const Bounds room = roomBounds->GetBounds();
    const Bounds body = playerPhysics.PlayerCollider().GetBounds();
    const float speed = playerPhysics.Velocity().x;
    // Only speed towards the near side is stopped: at the left edge a speed of -3 becomes 0, while
    // 3 carries the hero back inside. The vertical speed is untouched, so the fall goes on.
    if ((speed < 0 && body.Min().x <= room.Min().x) || (speed > 0 && body.Max().x >= room.Max().x)) {
        playerPhysics.SetVelocityX(0);
    }
}

void PlayerController::LateUpdate() { playerAnimator.LateUpdate(); }

void PlayerController::UpdateInvincible() {
    // No timer means nothing to end here. An invincible layer that ApplyDamage set before an
    // injury state therefore stays until InjuryStunEnd starts the timer.
    if (invincibleTime <= 0) return;
    invincibleTime -= Time::FixedDelta;
    if (invincibleTime > 0) return;
    playerPhysics.PlayerDefaultLayer();
    blackboard.OnInvincibleTime = false;
    playerVFX.Flashing(false);
}

bool PlayerController::AddItem(ItemData* item, int amount) {
    // An orb is used up at once and does not enter the inventory: it is counted in the attributes
    // and raises one maximum. A null item fails the cast and goes on to the inventory.
    if (const auto* orb = dynamic_cast<OrbItemData*>(item)) {
        PlayerReference::Attributes->AddOrb(orb->orbType);
        switch (orb->orbType) {
            case OrbType::Health: playerStatus.AddMaxHP(); break;
            case OrbType::Mana: playerStatus.AddMaxMP(); break;
            default: playerStatus.AddMaxSP(); break;
        }
        return true;
    }
    return playerInventory->AddItem(item, amount);
}

void PlayerController::AddGold(int amount) { playerInventory->AddGold(amount); }

void PlayerController::OnDamageDealt(const DamageInfo& info) {
    playerStatus.OnDamageDealt(info);
    HoldOnBlow(info);
}

// Points from the body to the contact: with the body at x 2 and the contact at 5 it gives (1, 0).
// A contact level with the body gives zero, which matches neither a facing of 1 nor of -1, so
// CanBlockAttack does not count it as coming from the front.
Vector2 PlayerController::GetDamageDirection(const Damage& damage) const {
    const float d = damage.ContactPoint.x - BodyTransform().Position().x;
    return std::abs(d) > 0.00001f ? Vector2{d > 0 ? 1.f : -1.f, 0} : Vector2{0, 0};
}

bool PlayerController::CanBlockAttack(const Damage& damage) const {
    const float facing = centerPoint ? centerPoint->Right().x : playerPhysics.Direction();
    const bool fromFront = std::abs(GetDamageDirection(damage).x - facing) < 0.00001f;
    return fromFront && playerStatus.IsShielded() && playerStatus.CurrentSP() > 0 && damage.CanBlock;
}

void PlayerController::TakeDamage(Damage& damage) {
    if (playerStatus.Dead() || playerStatus.GodMode || CanBlockAttack(damage) || playerPhysics.IsPlayerInvincible()) {
        return;
    }
    const bool facingRight = playerPhysics.LookRight();
    // Facing right with the body at x 3 and the contact at 1, the two sides of the test differ, so
    // the hit came from behind.
    blackboard.BackDamage = facingRight != (damage.ContactPoint.x > BodyTransform().Position().x);
    playerStatus.TakeDamage(damage, false, true);
    // A killing blow has its death handled in the meters' part; going on would replace the dying
    // state with an injury.
    if (playerStatus.Dead()) return;
    ApplyDamage(damage);
}

void PlayerController::ApplyDamage(Damage& damage) {
    // Light means a hit that is not strong, taken on the ground. The same hit in the air counts as
    // heavy and leads to the critical injury below.
    const bool light = !damage.Strong && playerPhysics.CheckGround();
    // A light hit does not break off an attack, unless the shield is up.
    const bool keepActing = light && currentState->CombatState() && !playerStatus.IsShielded();
    const bool spider = damage.HasEffect<Morvaine::SpiderStun>();
    if (!spider) playerPhysics.PlayerInvincibleLayer();
    const bool fromRight = damage.ContactPoint.x > BodyTransform().Position().x;
    playerVFX.ReceiveDamage(damage.ContactPoint, fromRight ? Quaternion::Euler(0, 180, 0) : Quaternion{});
    // Ends an earlier carry first, so that the steps Throw counts below belong to this hit.
    playerPhysics.StopCarry();
    if (light) playerPhysics.Knockback(fromRight ? 1.f : -1.f);
    if (!spider) {
        // Has to come before Throw, which adds the carry steps left and would miss a carry begun
        // after it.
        ClearTouch(damage, fromRight ? 1.f : -1.f);
        Throw();
    }
    // Tested before the spider stun, so a light hit during a combat state does not stun. As no
    // injury state is entered, the blinking and its timer start right here.
    if (keepActing) {
        InjuryStunEnd();
    } else if (spider) {
        SwitchState<SpiderStunPS>();
    } else if (!light) {
        SwitchState<CriticalInjuryPS>();
    } else {
        SwitchState<SlightInjuryPS>();
    }
}

void PlayerController::BlockDamage(Damage& damage) {
    const bool realShield = weaponController.CurrentShieldClass() != ShieldType::None;
    if (!damage.CanBlock || !playerStatus.IsShielded()) {
        TakeDamage(damage);
        return;
    }
    playerStatus.ActivateSpikes(true);
    if (playerPhysics.IsPlayerInvincible()) return;
    const float facing = centerPoint ? centerPoint->Right().x : playerPhysics.Direction();
    if (std::abs(GetDamageDirection(damage).x - facing) >= 0.00001f) return;
    // The cost is cut to a whole number: a multiplier of 0.5 and a blocking damage of 25 give
    // 12.5, so 12 is taken.
    playerStatus.ConsumeSP(
        static_cast<int>(playerStatus.Settings().staminaDamageMultiplier * static_cast<float>(damage.BlockingDamage)));
    PlayBlockVFX(!realShield);
    if (playerStatus.CurrentSP() <= 0) {
        // The guard breaks: the hit can no longer be blocked.
        if (playerUI) playerUI->GuardBreak();
        damage.CanBlock = false;
        TakeDamage(damage);
        // The shield comes down only after the damage. ApplyDamage still sees it raised, so
        // keepActing is false and even a light hit staggers the hero out of a combat state.
        playerStatus.SetShielded(false);
    } else if (!realShield) {
        TakeHandBlockDamage(damage);
    }
}

// A block without a real shield still costs health, but the hero keeps its state and is neither
// pushed nor thrown. It gets the same spell of invincibility as after an injury.
void PlayerController::TakeHandBlockDamage(Damage& damage) {
    if (playerStatus.Dead() || playerStatus.GodMode || playerPhysics.IsPlayerInvincible()) return;
    playerStatus.TakeDamage(damage, false, true);
    if (playerStatus.Dead()) return;
    const bool fromRight = damage.ContactPoint.x > BodyTransform().Position().x;
    playerVFX.ReceiveDamage(damage.ContactPoint, fromRight ? Quaternion::Euler(0, 180, 0) : Quaternion{});
    playerPhysics.PlayerInvincibleLayer();
    InjuryStunEnd();
}

void PlayerController::PlayBlockVFX(bool isHandShielded) {
    playerVFX.Block(dynamic_cast<CrouchedSPS*>(currentState) != nullptr, !isHandShielded);
}

// Starts the blinking and its timer but leaves the collision layer to the callers; when the timer
// runs out, UpdateInvincible puts the default layer back.
void PlayerController::InjuryStunEnd() {
    playerVFX.Flashing(true);
    invincibleTime = GameSettings::Player().physics.invincibilityTimeAfterInjury;
    blackboard.OnInvincibleTime = true;
}

void PlayerController::Die() {
    // Set first, because SetPlayerInputOnBlock asks Dead: if a listener of onDeath changes the
    // input block, the controls still stay off.
    playerStatus.SetDying(true);
    playerPhysics.StopCarry();
    input->SetActive(false);
    if (onDeath) onDeath->Invoke();
    // While the hero is dead UpdateThrown does not lower the flag, so it lasts until ResetPlayer
    // clears it.
    Throw();
    SwitchState<DyingPS>();
    if (playerUI) playerUI->Die();
}

void PlayerController::KillPlayer() {
    // A second call before ResetPlayer ends here, so it does not raise onDeath again.
    if (playerStatus.Dead()) return;
    playerStatus.SetCurrentHP(0);
    Die();
    playerStatus.EndAllEffects();
}

void PlayerController::ResetPlayer() {
    // Must come before RecoveryAllPoints, which does nothing for a dead hero.
    playerStatus.SetDying(false);
    PlayerReference::Thrown = false;
    // Follows the block in force instead of simply switching on, so a reset during a pause does
    // not hand back the controls early.
    input->SetActive(PlayerReference::InputActive());
    playerStatus.RecoveryAllPoints();
    SwitchState<IdlePS>();
}

void PlayerController::SetAlpha(float alpha) { playerVFX.SetAlpha(alpha); }

}  // namespace Morvaine
