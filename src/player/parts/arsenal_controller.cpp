#include "player/parts/arsenal_controller.hpp"

#include "data/player_model/player_reference.hpp"
#include "data/settings/player_settings.hpp"
#include "player/player_controller.hpp"
#include "player/states/state_kit.hpp"

namespace Morvaine {

void ArsenalController::Init(PlayerController& owner) {
    controller = &owner;
    const DamageGetter physical = [this] { return controller->Status().GetPhysicalDamage(); };
    for (EquippedHitbox* set : {&lightHitBox, &heavyHitBox, &mageHitBox, &assassinHitBox, &scourgeHitBox}) {
        set->SetDamageGetter(physical);
        set->SetAttacker(&owner);
        for (int blow = 0; blow < 3; ++blow) set->SetActiveHitBox(false, blow);
    }
    UpdateArsenal();
    PlayerReference::OnUpdateArsenal.Subscribe(&owner, [this] { UpdateArsenal(); });
}

void ArsenalController::Destroy() {
    if (controller) PlayerReference::OnUpdateArsenal.UnsubscribeAll(controller);
}

template <class T>
void ArsenalController::SwitchState() {
    PlayerReference::PlayerAttack();
    controller->SwitchState<T>();
}

bool ArsenalController::NotifyNoWeapon() {
    if (auto* hud = controller->HUD()) hud->NotifyNoWeapon();
    return false;
}

bool ArsenalController::CanUseShield() const { return controller->Inventory().WeaponWithShield(); }
bool ArsenalController::HaveStamina() const { return controller->Status().HasStamina(); }
bool ArsenalController::InJump() const { return dynamic_cast<JumpPS*>(controller->CurrentState()) != nullptr; }

void ArsenalController::UpdateArsenal() {
    const auto& inventory = controller->Inventory();
    struct Slot {
        SlotType type;
        Ref<EquipmentItemData> worn;
        /// Keeps the item when it is of the slot's kind, and answers what it kept.
        std::function<EquipmentItemData*(EquipmentItemData*, bool)> take;
    };
    const auto mirror = [&](SlotType type, auto& field) {
        using T = std::remove_reference_t<decltype(*field)>;
        return Slot{type, field, [&field](EquipmentItemData* item, bool keep) -> EquipmentItemData* {
                        T* kept = dynamic_cast<T*>(item);
                        if (keep) field = kept;
                        return kept;
                    }};
    };
    Slot slots[] = {mirror(SlotType::Weapon, currentWeapon),
                    mirror(SlotType::SubWeapon, subWeapon),
                    mirror(SlotType::Arrow, arrow),
                    mirror(SlotType::Armor, armor),
                    mirror(SlotType::Shield, currentShield),
                    mirror(SlotType::PrimaryAcessory, primaryAccesory),
                    mirror(SlotType::SecondaryAcessory, secondaryAccesory),
                    mirror(SlotType::PrimaryPotion, primaryPotion),
                    mirror(SlotType::SecondaryPotion, secondaryPotion)};
    // Everything that left comes off before anything arrives, so that an item that only changed slots is worn
    // with its effects on.
    std::vector<std::pair<Slot*, EquipmentItemData*>> arriving;
    for (auto& slot : slots) {
        EquipmentItemData* now = slot.take(inventory.GetEquippedItem(slot.type), false);
        if (now == slot.worn.Get()) continue;
        if (slot.worn) controller->Status().OnUnequip(slot.worn);
        arriving.emplace_back(&slot, now);
    }
    for (auto& [slot, item] : arriving) {
        slot->take(item, true);
        if (item) controller->Status().OnEquip(item);
    }
    SetWeapon();
}

void ArsenalController::SetWeapon() {
    auto& animator = controller->Animator();
    const bool shown = currentShield && CanUseShield();
    if (currentShield) animator.SetShield(currentShield->gameSprite);
    animator.ShowShield(shown);
    if (!currentWeapon) {
        animator.SetCurrentWeapon(nullptr, nullptr, nullptr);
        animator.SetWeaponSprite(nullptr);
        return;
    }
    animator.SetCurrentWeapon(currentWeapon->animator, currentWeapon->backWeaponSprite, currentWeapon->weaponMaterial);
    animator.SetWeaponSprite(currentWeapon->gameSprite);
}

bool ArsenalController::TryStandPrimary() {
    if (!currentWeapon) return NotifyNoWeapon();
    if (CurrentClass() == WeaponClass::Range) return false;
    SwitchState<StandMeleeAttackPS>();
    return true;
}

bool ArsenalController::TryCrouchPrimary() {
    if (!currentWeapon) return NotifyNoWeapon();
    if (CurrentClass() == WeaponClass::Range) return false;
    SwitchState<CrouchMeleeAttackPS>();
    return true;
}

bool ArsenalController::TryAirPrimary() {
    if (!currentWeapon) return NotifyNoWeapon();
    if (CurrentClass() == WeaponClass::Range) return false;
    SwitchState<AirMeleeAttackPS>();
    return true;
}

/// A guard or a parry needs stamina; without it the press does nothing.
template <class T>
bool ArsenalController::SwitchWithStamina() {
    if (!HaveStamina()) return false;
    SwitchState<T>();
    return true;
}

bool ArsenalController::TryStandSecondary() {
    if (!currentWeapon) return SwitchWithStamina<StandBlockPS>();
    switch (CurrentClass()) {
        case WeaponClass::Assassin: return SwitchWithStamina<StandDeflectionPS>();
        case WeaponClass::Range:
        case WeaponClass::Mage: return false;
        default: return SwitchWithStamina<StandBlockPS>();
    }
}

bool ArsenalController::TryCrouchSecondary() {
    if (!currentWeapon) return SwitchWithStamina<CrouchBlockPS>();
    switch (CurrentClass()) {
        case WeaponClass::Assassin: return SwitchWithStamina<StandDeflectionPS>();
        case WeaponClass::Range:
        case WeaponClass::Mage: return false;
        default: return SwitchWithStamina<CrouchBlockPS>();
    }
}

bool ArsenalController::TryAirSecondary() {
    const bool rising = InJump();
    if (!currentWeapon) return rising ? SwitchWithStamina<JumpBlockPS>() : SwitchWithStamina<FallingBlockPS>();
    switch (CurrentClass()) {
        case WeaponClass::Assassin:
            return rising ? SwitchWithStamina<AirDeflectionJumpPS>() : SwitchWithStamina<AirDeflectionFallPS>();
        case WeaponClass::Range:
        case WeaponClass::Mage: return false;
        default: return rising ? SwitchWithStamina<JumpBlockPS>() : SwitchWithStamina<FallingBlockPS>();
    }
}
bool ArsenalController::TryStandSubWeapon() { return false; }
bool ArsenalController::TryAirSubWeapon() { return false; }

const AttackWindow& ArsenalController::GetWindowFromWeaponClass() const {
    return GameSettings::Player().actionWindows.WindowsOf(CurrentClass());
}

EquippedHitbox* ArsenalController::CurrentHitboxes() {
    if (!currentWeapon) return nullptr;
    switch (CurrentClass()) {
        case WeaponClass::LightMelee: return &lightHitBox;
        case WeaponClass::HeavyMelee: return &heavyHitBox;
        case WeaponClass::Mage: return &mageHitBox;
        case WeaponClass::Assassin: return &assassinHitBox;
        case WeaponClass::Scourge: return &scourgeHitBox;
        case WeaponClass::Range: return nullptr;
    }
    return nullptr;
}

void ArsenalController::SetActiveHitBox(HitBoxState state, int index) {
    hitBoxState = state;
    if (EquippedHitbox* set = CurrentHitboxes()) set->SetActiveHitBox(state == HitBoxState::Attacking, index);
}

void ArsenalController::SetWeaponPivot(const PlayerState* state) {
    auto& animator = controller->Animator();
    animator.SetWeaponPivotRotation({});
    if (!state) return;
    const Transform* point = nullptr;
    if (dynamic_cast<const CrouchedSPS*>(state)) {
        point = crouchPrimaryPivotPoint;
    } else if (dynamic_cast<const AirSPS*>(state)) {
        point = airPrimaryPivotPoint;
    } else if (dynamic_cast<const GroundSPS*>(state)) {
        point = standPrimaryPivotPoint;
    }
    if (point) animator.SetWeaponPivotPosition(point->LocalPosition());
}

void ArsenalController::SetShieldPivot(const PlayerState* state) {
    if (!state || dynamic_cast<const CrouchedSPS*>(state)) return;
    const Transform* point = nullptr;
    if (dynamic_cast<const AirSPS*>(state)) {
        point = airSecondaryPivotPoint;
    } else if (dynamic_cast<const GroundSPS*>(state) || dynamic_cast<const SlightInjuryPS*>(state) ||
               dynamic_cast<const CriticalInjuryPS*>(state)) {
        point = standSecondaryPivotPoint;
    }
    if (point) controller->Animator().SetShieldPivotPosition(point->LocalPosition());
}

void ArsenalController::SetActiveShield(bool active) {
    if (shield) shield->Active(active, CurrentShieldClass());
}

void ArsenalController::OnSwitchBuild() {
    if (PlayerReference::PlayerInCombat) return;
    controller->Inventory().SwitchBuild();
    controller->SFX().SwitchWeapon();
}

void ArsenalController::DrinkQuickPotion(SlotType slot) {
    const Ref<PotionItemData>& potion = slot == SlotType::PrimaryPotion ? primaryPotion : secondaryPotion;
    auto& inventory = controller->Inventory();
    if (!potion || inventory.GetQuantityOfItem(potion) <= 0) return;
    controller->Status().DrinkPotion(*potion);
    inventory.RemoveItem(potion, 1);
}

void ArsenalController::OnPrimaryPotionDown() { DrinkQuickPotion(SlotType::PrimaryPotion); }
void ArsenalController::OnSecondaryPotionDown() { DrinkQuickPotion(SlotType::SecondaryPotion); }

}  // namespace Morvaine
