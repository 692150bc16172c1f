/*
 * Answers three questions about equipment: what it adds to an attribute, how many may be carried,
 * and whether it has a special effect. The limits come from the item settings, and the effect
 * tests widen the base class's test with the class's own damage.
 */
#include "data/items/equipment.hpp"

#include "data/projectiles/arrow_projectile.hpp"
#include "data/projectiles/spell_projectile.hpp"
#include "data/settings/item_settings.hpp"
#include "engine/animation/controller.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace Morvaine {

REGISTER(WeaponItemData);
REGISTER(AccessoryItemData);
REGISTER(ArmorItemData);
REGISTER(ShieldItemData);
REGISTER(ArrowItemData);
REGISTER(PotionItemData);
REGISTER(SubWeaponItemData);

int CombatItemData::Bonus(BaseAttribute attribute) const {
    // The list must stand in the order of BaseAttribute, whose index picks the entry.
    return std::array{vitality, strength, dexterity, wisdom}[IndexOf(attribute)];
}

bool WeaponItemData::HasSpecialEffect() const {
    // The qualified call runs the inherited test on equipmentEffects; an unqualified one would
    // call this override again without end.
    return CombatItemData::HasSpecialEffect() || !playerPhysicalDamage.damage.HitEffects.empty() ||
           !magic.playerMagicDamage.damage.HitEffects.empty() || HasSpecialMove();
}

bool ArrowItemData::HasSpecialEffect() const {
    return ConsumableItemData::HasSpecialEffect() || !damage.HitEffects.empty();
}

bool SubWeaponItemData::HasSpecialEffect() const {
    return ConsumableItemData::HasSpecialEffect() || !playerDamage.damage.HitEffects.empty();
}

Vector2Int ArrowItemData::Limit() const { return GameSettings::Item().ArrowsLimit(); }
Vector2Int PotionItemData::Limit() const { return GameSettings::Item().potionsLimit; }
Vector2Int SubWeaponItemData::Limit() const { return GameSettings::Item().subWeaponsLimit; }

}  // namespace Morvaine
