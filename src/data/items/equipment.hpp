/*
 * Describes the equipment a player can put into a build, as a tree of records that splits into
 * worn items and used-up ones. EquipmentType() tells which kind of slot an item fits, and
 * HasSpecialEffect() starts from the list of worn effects and is widened further down the tree.
 * Two abilities are mixed in as interfaces and found by dynamic_cast: IQuantifiable makes an item
 * counted, and IRefinable lets it rise in rank. The classes in the middle of the tree leave
 * EquipmentType() pure, so only the leaves can be created.
 */
#pragma once

#include "data/effects/trail_data.hpp"
#include "data/items/item_effects.hpp"
#include "data/items/recipes.hpp"
#include "data/items/special_moves.hpp"

namespace Morvaine {

// These belong in the inline namespace: declared directly in Morvaine, they would be new types,
// distinct from the engine's.
inline namespace Engine {
class AnimatorController;
class Material;
}  // namespace Engine
class ArrowProjectile;
class Projectile;
class SpellProjectile;

// A build has two slots for Acessory and two for Potion, and one for any other type.
enum class EquipmentType { Weapon, SubWeapon, Arrow, Armor, Shield, Acessory, Potion };
// LightMelee, HeavyMelee and Scourge leave room for a shield; equipping a weapon of another class
// clears the shield slot.
enum class WeaponClass { LightMelee, HeavyMelee, Assassin, Mage, Range, Scourge };
enum class ShieldType { Small, Large, None };
enum class SubWeaponType { ObliqueThrow, FrontThrow };
enum class SubWeaponCategory { Default, Axe, Bomb, CombatCross, Knife };

/// An item that goes into a slot of a build.
struct EquipmentItemData : BasicItemData {
    LocalizedString specialEffectDescription;
    std::vector<std::shared_ptr<EquipmentEffect>> equipmentEffects;

    // The enum is written with its namespace because inside these classes the method's name hides
    // it.
    virtual Morvaine::EquipmentType EquipmentType() const = 0;
    virtual bool HasSpecialEffect() const { return !equipmentEffects.empty(); }

    FIELDS(EquipmentItemData, BasicItemData, specialEffectDescription, equipmentEffects)
};

/// Equipment that is owned once, and adds to the attributes while it is worn.
struct CombatItemData : EquipmentItemData {
    int vitality = 0, strength = 0, dexterity = 0, wisdom = 0;
    /// Percent.
    float criticalChance = 0;

    // The flat bonus to one attribute: with strength 3 and the rest 0, it gives 3 for strength and
    // 0 for the others.
    int Bonus(BaseAttribute attribute) const;

    FIELDS(CombatItemData, EquipmentItemData, vitality, strength, dexterity, wisdom, criticalChance)
};

/// The two spells of a mage's weapon.
struct Magic {
    int manaCost = 10;
    float speed = 5;
    float duration = 2;
    Ref<SpellProjectile> spellProjectile;
    Ref<HitBox> shortSpell;
    Ref<SceneObject> shortSpellVFX;
    PlayerDamageData playerMagicDamage;

    FIELDS(Magic, void, manaCost, speed, duration, spellProjectile, shortSpell, shortSpellVFX, playerMagicDamage)
};

// A weapon holds both a physical damage and a Magic, whatever its class; MagicAvailable() tells
// whether the second one applies.
struct WeaponItemData : CombatItemData, IRefinable {
    Ref<Sprite> backWeaponSprite;
    Ref<Material> weaponMaterial;
    WeaponClass weaponClass = WeaponClass::LightMelee;
    Ref<AnimatorController> animator;
    Morvaine::RefinementRecipe refinementRecipes;
    // Null for a weapon without a move. The pointer is to the base class, so the actual move can
    // be any of the SpecialMove types.
    std::shared_ptr<SpecialMove> specialMove;
    PlayerDamageData playerPhysicalDamage;
    Magic magic;

    bool HasSpecialMove() const { return specialMove != nullptr; }
    bool MagicAvailable() const { return weaponClass == WeaponClass::Mage; }
    bool HasSpecialEffect() const override;
    Morvaine::EquipmentType EquipmentType() const override { return Morvaine::EquipmentType::Weapon; }
    const Morvaine::RefinementRecipe& RefinementRecipe() const override { return refinementRecipes; }

    FIELDS(WeaponItemData, CombatItemData, backWeaponSprite, weaponMaterial, weaponClass, animator, refinementRecipes,
           specialMove, playerPhysicalDamage, magic)
};

// The one leaf of CombatItemData that is not IRefinable, so ItemExtensions::AsRefinable throws for
// it.
struct AccessoryItemData : CombatItemData {
    Morvaine::EquipmentType EquipmentType() const override { return Morvaine::EquipmentType::Acessory; }
};

// What armour and shields share: an armor value and a recipe for raising their rank.
struct DefenseItemData : CombatItemData, IRefinable {
    int armor = 0;
    Morvaine::RefinementRecipe refinementRecipes;

    const Morvaine::RefinementRecipe& RefinementRecipe() const override { return refinementRecipes; }

    FIELDS(DefenseItemData, CombatItemData, armor, refinementRecipes)
};

struct ArmorItemData : DefenseItemData {
    Morvaine::EquipmentType EquipmentType() const override { return Morvaine::EquipmentType::Armor; }
};

struct ShieldItemData : DefenseItemData {
    Ref<Sprite> backShield, sideShield;
    ShieldType shieldType = ShieldType::Small;

    Morvaine::EquipmentType EquipmentType() const override { return Morvaine::EquipmentType::Shield; }

    FIELDS(ShieldItemData, DefenseItemData, backShield, sideShield, shieldType)
};

/// Equipment that is used up.
struct ConsumableItemData : EquipmentItemData, IQuantifiable {};

// Its damage is a plain DamageData, while a sub-weapon's sits inside a PlayerDamageData, so their
// hit effects are reached by different paths.
struct ArrowItemData : ConsumableItemData {
    Ref<ArrowProjectile> prefab;
    /// Added to the bow's.
    DamageData damage;

    Vector2Int Limit() const override;
    bool HasSpecialEffect() const override;
    Morvaine::EquipmentType EquipmentType() const override { return Morvaine::EquipmentType::Arrow; }

    FIELDS(ArrowItemData, ConsumableItemData, prefab, damage)
};

struct PotionItemData : ConsumableItemData {
    std::vector<std::shared_ptr<PotionEffect>> drinkEffects;

    Vector2Int Limit() const override;
    // True even when both effect lists are empty.
    bool HasSpecialEffect() const override { return true; }
    Morvaine::EquipmentType EquipmentType() const override { return Morvaine::EquipmentType::Potion; }

    FIELDS(PotionItemData, ConsumableItemData, drinkEffects)
};

/// Something to throw.
struct SubWeaponItemData : ConsumableItemData {
    Ref<Projectile> prefab;
    SubWeaponType animationType = SubWeaponType::ObliqueThrow;
    SubWeaponCategory subWeaponCategory = SubWeaponCategory::Default;
    Vector2 velocity;
    float subWeaponCooldown = 0;
    float maximumLifetime = 5;
    float gravityScale = 0;
    PlayerDamageData playerDamage;
    TrailData trailData;

    Vector2Int Limit() const override;
    bool HasSpecialEffect() const override;
    Morvaine::EquipmentType EquipmentType() const override { return Morvaine::EquipmentType::SubWeapon; }

    FIELDS(SubWeaponItemData, ConsumableItemData, prefab, animationType, subWeaponCategory, velocity, subWeaponCooldown,
           maximumLifetime, gravityScale, playerDamage, trailData)
};

}  // namespace Morvaine
