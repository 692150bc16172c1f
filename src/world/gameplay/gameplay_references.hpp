#pragma once

#include "core/shared/enums.hpp"
#include "engine/content/asset.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine {
class IDrop;
struct ItemDropValue;
struct ShakeData;
inline namespace Engine {
class Material;
class SpriteRenderer;
}  // namespace Engine
namespace UI {
class TextPopup;
}
namespace SceneObjects {
class Coin;
class DropItem;
class Orb;
}  // namespace SceneObjects
}  // namespace Morvaine

namespace Morvaine::Gameplay {

/// What every fight needs at hand: floating numbers, the loot of the fallen, the white flash of a hit.
class GameplayReferences : public Component {
public:
    Ref<UI::TextPopup> textPopup, criticalPopup;
    /// The look of damage over time, by kind; a kind without one shows nothing.
    OrderedMap<DamageType, Ref<Transform>> damageEffect;
    Ref<SceneObjects::DropItem> dropItem;
    Ref<SceneObjects::Orb> orb;
    Ref<SceneObjects::Coin> goldCoin, silverCoin, bronzeCoin;
    Ref<Material> hitMaterial;
    Ref<ShakeData> enemyShake;
    /// The player's choice in the options: off, no number shows at all.
    bool damagePopupActive = true;

    FIELDS(GameplayReferences, Component, textPopup, criticalPopup, damageEffect, dropItem, orb, goldCoin, silverCoin,
           bronzeCoin, hitMaterial, enemyShake, damagePopupActive)

    static float HitMaterialTime();

    /// Shows the popups that effects ask for while no one holds a reference to this.
    void OnEnabled() override;
    void OnDisabled() override;

    void PlayerDamagePopup(Vector2 position, int value, DamageType damageType);
    void DefaultDamagePopup(Vector2 position, int value, DamageType damageType, bool isCritical);
    /// A potion's "+10" or "25%", a healed enemy's amount.
    void DefaultEffectPopup(Vector2 position, const std::string& text, EffectType effectType);
    void SetActiveDamagePopup(bool enabled) { damagePopupActive = enabled; }

    /// The coins, items and objects of a drop, flying out from the position; returns the items.
    std::vector<Ref<SceneObjects::DropItem>> SpawnItems(const IDrop& drop, Vector2 position);
    Ref<SceneObjects::DropItem> SpawnItem(const ItemDropValue& drop, Vector2 position);
    /// True with a chance in percent.
    static bool CalculateDropChance(float chance);

    void ApplyHitEffect(Ref<Material> defaultMaterial, Ref<SpriteRenderer> renderer);
    void AddTickDamageEffect(Transform& parent, DamageType damageType);
    void EnemyShake();

private:
    void SpawnCoins(const Ref<SceneObjects::Coin>& coin, int amount, Vector2 position);
    std::vector<Ref<SceneObjects::DropItem>> PopItems(const std::vector<ItemDropValue>& values, Vector2 position);
    Routine HitFlash(Ref<Material> defaultMaterial, Ref<SpriteRenderer> renderer);
};

}  // namespace Morvaine::Gameplay
