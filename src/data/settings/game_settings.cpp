/*
 * Publishes the chosen tuning to the rest of the game and holds the checks and lookups of several
 * settings records. Initialize copies one object's choice and its three sets into statics, and
 * Environment searches those statics at each call, so Initialize has to run before any accessor.
 * The other methods work only on their own record.
 */
#include "data/settings/game_settings.hpp"

#include "core/utils/string_utils.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "data/settings/item_settings.hpp"
#include "data/settings/player_settings.hpp"
#include "data/settings/scene_objects_settings.hpp"
#include "data/settings/trade_settings.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/animation/controller.hpp"
#include "engine/canvas/text.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace Morvaine {

REGISTER(GameSettings);
REGISTER(EnvironmentSettings);
REGISTER(AlchemySettings);
REGISTER(GeneralSettings);
REGISTER(ItemSettings);
REGISTER(PlatformSettings);
REGISTER(PlayerSettings);
REGISTER(SceneObjectsSettings);
REGISTER(ShopSettings);
REGISTER(UISettings);

RESET_ON_SHUTDOWN(GameSettings::EnvironmentState, GameSettings::Datas, GameSettings::OnChangeEnvironment);

void GameSettings::Initialize() {
    using enum Morvaine::EnvironmentState;
    EnvironmentState = environment;
    Datas = {{Develop, develop}, {Release, release}, {Staging, staging}};
    // Raised last, so that a subscriber that calls an accessor already reads the new set.
    OnChangeEnvironment();
}

EnvironmentSettings& GameSettings::Environment() {
    const auto* active = Datas.Find(EnvironmentState);
    if (!active) throw NullReferenceError("The game settings have not been initialised");
    // The first star follows the pointer from Find, the second the Ref, which is where an
    // unassigned set throws.
    return **active;
}

void ItemSettings::OnValidate() {
    for (const auto* upgrades :
         {&strengthDamageUpgrades, &dexterityDamageUpgrades, &wisdomDamageUpgrades, &armorUpgrades}) {
        // Too many entries fail as well as too few: 3 or 5 both throw, at the first such list.
        if (upgrades->size() != UpgradeCount)
            throw ContentError("each list of upgrades needs one entry for each of ranks 2 to 5");
    }
}

bool ItemGroup::IsMatch(std::string_view searchString) const {
    return StringExtensions::ContainsOtherString(searchString, roomName);
}

const AttackWindow& PlayerActionWindowSettings::WindowsOf(WeaponClass weaponClass) const {
    switch (weaponClass) {
        case WeaponClass::LightMelee: return lightMeleeWindows;
        case WeaponClass::HeavyMelee: return heavyMeleeWindows;
        case WeaponClass::Assassin: return assassinWindows;
        case WeaponClass::Mage: return mageWindows;
        case WeaponClass::Scourge: return scourgeWindows;
        // A new weapon class needs its own case, or it ends here.
        default: ThrowUnhandled(weaponClass);
    }
}

}  // namespace Morvaine
