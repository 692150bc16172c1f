/*
 * Holds the tuning of pickups, arrows, carry limits and upgrade ranks as plain values with
 * defaults. Readers reach it through GameSettings::Item, and OnValidate rejects upgrade lists of
 * the wrong length.
 */
#pragma once

#include "data/settings/game_settings.hpp"

namespace Morvaine {

inline namespace Engine {
// A declaration is enough for the Ref members below; game_settings.cpp includes the full type.
class Sprite;
}

/// Coins, drops, arrows, carry limits and refinement.
struct ItemSettings : Record {
    Ref<Sprite> noteIconSprite;
    Ref<Sprite> noteGameSprite;
    float timeToCollectCoin = 0.5f;
    int goldCoinsValue = 100;
    int silverCoinsValue = 10;
    int bronzeCoinsValue = 1;
    /// The side is random.
    Vector2 coinSpeedRangeX{99, 99};
    // Both ends are equal, so by default the range leaves a single value, 99.
    Vector2 coinSpeedRangeY{99, 99};
    float timeToCollectItem = 0.5f;
    Vector2 dropItemSpeedRangeX{2, 7};
    Vector2 dropItemSpeedRangeY{2, 7};
    Vector2 arrowShootVelocity{20, 1};
    float arrowShootGravityScale = 1;
    Vector2 stuckArrowRandomRotationRange{-10, 10};
    float stuckArrowTimeToDispawn = 5;
    Vector2 strongShootArrowVelocity{20, -10};
    Vector2 strongShootAirArrowVelocity{20, -5};
    /// Normally, and with the relic.
    Vector2Int potionsLimit{5, 6};
    // The same pair as potionsLimit: 10 normally, 12 with the relic.
    Vector2Int subWeaponsLimit{10, 12};
    int arrowsLimit = 99;
    int craftingLimit = 99;
    /// What ranks 2 to 5 add.
    std::vector<int> strengthDamageUpgrades{1, 2, 3, 4};
    std::vector<int> dexterityDamageUpgrades{1, 2, 3, 4};
    std::vector<int> wisdomDamageUpgrades{1, 2, 3, 4};
    std::vector<int> armorUpgrades{1, 2, 3, 4};

    // Ranks 2, 3, 4 and 5 make four entries. OnValidate compares each list with this, so change it
    // together with all four defaults.
    static constexpr int UpgradeCount = 4;

    // Gives the single limit the shape of potionsLimit. With 99 it returns {99, 99}, so the relic
    // makes no difference.
    Vector2Int ArrowsLimit() const { return {arrowsLimit, arrowsLimit}; }
    Vector2Int CraftingLimit() const { return {craftingLimit, craftingLimit}; }
    void OnValidate() override;

    FIELDS(ItemSettings, Record, noteIconSprite, noteGameSprite, timeToCollectCoin, goldCoinsValue, silverCoinsValue,
           bronzeCoinsValue, coinSpeedRangeX, coinSpeedRangeY, timeToCollectItem, dropItemSpeedRangeX,
           dropItemSpeedRangeY, arrowShootVelocity, arrowShootGravityScale, stuckArrowRandomRotationRange,
           stuckArrowTimeToDispawn, strongShootArrowVelocity, strongShootAirArrowVelocity, potionsLimit,
           subWeaponsLimit, arrowsLimit, craftingLimit, strengthDamageUpgrades, dexterityDamageUpgrades,
           wisdomDamageUpgrades, armorUpgrades)
};

}  // namespace Morvaine
