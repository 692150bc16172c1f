#pragma once

#include "data/items/equipment.hpp"
#include "data/player_model/build_data.hpp"
#include "data/projectiles/arrow_projectile.hpp"
#include "player/hit_boxes.hpp"
#include "player/parts/special_move_controller.hpp"

namespace Morvaine {

class PlayerController;
class PlayerState;
struct AttackWindow;

/// What the hero holds: it mirrors the worn build, turns a skill press into the state that fits the weapon class,
/// and owns the hit boxes and the points where weapons, arrows and spells appear.
class ArsenalController {
public:
    Ref<Transform> obliqueThrowPoint, frontThrowPoint;
    Ref<Transform> standPrimaryPivotPoint, crouchPrimaryPivotPoint, airPrimaryPivotPoint;
    Ref<Transform> standSecondaryPivotPoint, airSecondaryPivotPoint;
    Ref<Transform> standRangeShotPivotPoint, crouchRangeShotPivotPoint, airRangeShotPivotPoint;
    Ref<Transform> strongShootRangePivotPoint;
    Ref<Transform> standSpellPivotPoint, crouchSpellPivotPoint, airSpellPivotPoint;
    Ref<Transform> shortSpellThrowPoint, specialMultipleArrowsPivotPoint;
    Ref<Transform> weaponPivot;
    Ref<Morvaine::Shield> shield;
    Ref<SpikeShield> shieldSpikes;
    Ref<PlayerCombatHitbox> bodySpikesHitBox;
    Ref<SpecialMovesEvents> specialMovesEvents;
    Ref<StayHitBox> thrustSpecial;
    Ref<MagicShieldComponent> magicShieldComponent;
    EquippedHitbox lightHitBox, heavyHitBox, mageHitBox, assassinHitBox, scourgeHitBox;

    FIELDS(ArsenalController, void, obliqueThrowPoint, frontThrowPoint, standPrimaryPivotPoint, crouchPrimaryPivotPoint,
           airPrimaryPivotPoint, standSecondaryPivotPoint, airSecondaryPivotPoint, standRangeShotPivotPoint,
           crouchRangeShotPivotPoint, airRangeShotPivotPoint, strongShootRangePivotPoint, standSpellPivotPoint,
           crouchSpellPivotPoint, airSpellPivotPoint, shortSpellThrowPoint, specialMultipleArrowsPivotPoint,
           weaponPivot, shield, shieldSpikes, bodySpikesHitBox, specialMovesEvents, thrustSpecial, magicShieldComponent,
           lightHitBox, heavyHitBox, mageHitBox, assassinHitBox, scourgeHitBox)

    void Init(PlayerController& owner);
    void Destroy();

    HitBoxState GetHitBoxState() const { return hitBoxState; }
    const WeaponItemData* CurrentWeapon() const { return currentWeapon; }
    const ShieldItemData* CurrentShield() const { return currentShield; }
    /// Only while a weapon is in hand.
    WeaponClass CurrentClass() const { return currentWeapon->weaponClass; }
    ShieldType CurrentShieldClass() const { return currentShield ? currentShield->shieldType : ShieldType::None; }
    bool CanUseShield() const;
    bool HaveStamina() const;
    const SubWeaponItemData* SubWeapon() const { return subWeapon; }
    bool HasManaForMagic() const;
    bool SubWeaponEnabled() const;
    bool RangedSpellEnabled() const;
    bool RangedShotEnabled() const;
    bool RangedStrongShotEnabled() const;
    bool HaveArrow() const;
    /// With the no-arrow notice when none is left.
    bool CanShootArrow() const;
    bool CanSubWeapon() const;
    /// An arrow lies on the bow. One that a change of room sent back to the pool does not count.
    bool ArrowNocked() const;

    // A skill press of the current state: true when it switched.
    bool TryStandPrimary();
    bool TryStandSecondary();
    bool TryStandSubWeapon();
    bool TryCrouchPrimary();
    bool TryCrouchSecondary();
    bool TryAirPrimary();
    bool TryAirSecondary();
    bool TryAirSubWeapon();

    /// The combo windows of the class in hand. A bow has none.
    const AttackWindow& GetWindowFromWeaponClass() const;
    void SetActiveHitBox(HitBoxState state, int index);
    /// Which blow of the combo in hand this hit box deals (0 the first), or -1 for any other.
    int ComboBlowOf(const Transform* hitBox);
    void SetWeaponPivot(const PlayerState* state);
    void SetShieldPivot(const PlayerState* state);
    void SetActiveShield(bool active);
    void SetSpellPivotPoint(const PlayerState* state);

    /// Lays an arrow on the bow; false when there is none to lay.
    bool SpawnArrow();
    void DispawnArrow();
    /// Without a bow in hand (the build changed meanwhile) the arrow goes back and nothing is shot.
    void ShootArrow(bool strong);
    void SpawnSpell();
    void SpawnShortSpell();
    void ThrowSubWeapon();
    /// A special move's blow, with the weapon's rank and the hero's attributes.
    SharedDamage GetSpecialDamage(const PlayerDamageData& damage) const;
    /// The recogniser heard the weapon's special move.
    void OnExecuteSpecial();

    /// Mirrors the build in hand: everything that left is taken off before anything new is put on.
    void UpdateArsenal();
    void OnSwitchBuild();
    void OnPrimaryPotionDown();
    void OnSecondaryPotionDown();

private:
    template <class T>
    void SwitchState();
    template <class T>
    bool SwitchWithStamina();
    template <class T>
    bool SwitchIf(bool allowed);
    void SetWeapon();
    void DrinkQuickPotion(SlotType slot);
    EquippedHitbox* CurrentHitboxes();
    bool InJump() const;
    bool NotifyNoWeapon();

    PlayerController* controller = nullptr;
    std::unique_ptr<SpecialMoveController> specialMoveController;
    HitBoxState hitBoxState = HitBoxState::Ready;
    Ref<ArrowProjectile> arrowInstance;
    Ref<Transform> spellThrowPoint;
    Ref<WeaponItemData> currentWeapon;
    Ref<ShieldItemData> currentShield;
    Ref<SubWeaponItemData> subWeapon;
    Ref<ArrowItemData> arrow;
    Ref<ArmorItemData> armor;
    Ref<AccessoryItemData> primaryAccesory, secondaryAccesory;
    Ref<PotionItemData> primaryPotion, secondaryPotion;
};

}  // namespace Morvaine
