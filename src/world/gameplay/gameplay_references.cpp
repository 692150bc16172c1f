/*
 * Shows damage and effect numbers, pays out loot and flashes struck sprites, using the templates
 * and materials set on one component. Loot starts in SpawnItems, which scatters the coins, then
 * takes items and objects either from the rolls of a chance table or straight from a fixed drop,
 * and sends the items through PopItems to SpawnItem. Popups, coins and items come from the object
 * pool, while dropped objects are instantiated. Effects elsewhere reach the popups through the
 * OnEffectPopup event, which is heard between OnEnabled and OnDisabled.
 */
#include "world/gameplay/gameplay_references.hpp"

#include "data/skill_effects/potion_effects.hpp"

#include <cmath>

#include "core/pool/object_pool.hpp"
#include "core/shake/shake_data.hpp"
#include "core/shake/shaker.hpp"
#include "data/items/drops.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/popups/popup.hpp"
#include "world/scene_objects/pickups.hpp"

namespace Morvaine::Gameplay {

REGISTER(GameplayReferences);

namespace {

using SceneObjects::DropItem;

/// The colour of a kind of damage or effect. The settings must name every kind that can happen.
template <class Key>
TextGradient* ColourOf(const OrderedMap<Key, Ref<TextGradient>>& colours, Key key) {
    // A missing kind throws instead of falling back to some colour, so a new DamageType or
    // EffectType needs its entry in the UI settings before it is shown.
    const Ref<TextGradient>* found = colours.Find(key);
    if (!found)
        throw std::out_of_range(fmt::format("The interface settings give no popup colour to {}", EnumName(key)));
    return found->Get();
}

// Without player attributes the factor is 1. Despite the field's name it scales the number of
// coins in SpawnCoins, not a chance.
float GoldMultiplier() { return PlayerReference::Attributes ? PlayerReference::Attributes->GoldChanceMultiplier : 1; }
float ItemMultiplier() { return PlayerReference::Attributes ? PlayerReference::Attributes->ItemChanceMultiplier : 1; }

bool IsOwnedSingleItem(const Ref<ItemData>& item) {
    if (!PlayerReference::Inventory || !item) return false;
    const auto owned = PlayerReference::Inventory->GetAllSingleItem();
    return std::ranges::any_of(owned, [&](const Ref<ItemData>& held) { return held && *held == *item; });
}

std::vector<ItemDropValue> ChanceItems(const DropChanceData& table) {
    std::vector<ItemDropValue> items;
    for (const ItemDropChance& entry : table.droppedItems) {
        const int roll = Random::Range(0, 100);
        // The test is strict and the multiplier scales the chance: 20 with a multiplier of 1.5
        // gives 30, so the rolls 0 to 29 drop the item, and a chance of 0 never does.
        if (!(entry.chance * ItemMultiplier() > static_cast<float>(roll))) continue;
        const Vector2Int range = entry.amountRange;
        const int amount = range.x >= range.y ? range.x : Random::Range(range.x, range.y);
        // An amount below 1 drops nothing, and a single item that the player already holds is left
        // out. Fixed drops do not pass through here and keep such items.
        if (amount < 1 || IsOwnedSingleItem(entry.item)) continue;
        items.push_back({entry.item, amount});
    }
    return items;
}

std::vector<Ref<SceneObject>> ChanceObjects(const DropChanceData& table) {
    std::vector<Ref<SceneObject>> objects;
    for (const ObjectDropChance& entry : table.droppedObjects) {
        if (entry.chance > static_cast<float>(Random::Range(0, 100))) objects.push_back(entry.droppedObject);
    }
    return objects;
}

void SpawnObjects(const std::vector<Ref<SceneObject>>& templates, Vector2 position) {
    for (const Ref<SceneObject>& original : templates) {
        if (original) Instantiate(original.Get(), {.position = Vector3(position)});
    }
}

}  // namespace

float GameplayReferences::HitMaterialTime() { return GameSettings::General().hitMaterialSeconds; }

void GameplayReferences::PlayerDamagePopup(Vector2 position, int value, DamageType damageType) {
    if (!damagePopupActive) return;
    if (damageType != DamageType::Default) return DefaultDamagePopup(position, value, damageType, false);
    ObjectPool::SpawnPooledObject(textPopup, position)
        ->SetText(std::to_string(value), GameSettings::UI().playerDefaultDamageColor.Get());
}

void GameplayReferences::DefaultDamagePopup(Vector2 position, int value, DamageType damageType, bool isCritical) {
    // Tested before the colour lookup, so with popups off a kind without a colour does not throw.
    if (!damagePopupActive) return;
    if (isCritical) {
        ObjectPool::SpawnPooledObject(criticalPopup, position)->SetText(std::to_string(value));
        return;
    }
    TextGradient* colour = ColourOf(GameSettings::UI().damageColors, damageType);
    ObjectPool::SpawnPooledObject(textPopup, position)->SetText(std::to_string(value), colour);
}

void GameplayReferences::DefaultEffectPopup(Vector2 position, const std::string& text, EffectType effectType) {
    if (!damagePopupActive) return;
    TextGradient* colour = ColourOf(GameSettings::UI().effectColors, effectType);
    ObjectPool::SpawnPooledObject(textPopup, position)->SetText(text, colour);
}

void GameplayReferences::OnEnabled() {
    // The handler captures this, so it is filed under this and OnDisabled must remove it before
    // the component goes.
    OnEffectPopup.Subscribe(
        this, [this](Vector2 at, const std::string& text, EffectType type) { DefaultEffectPopup(at, text, type); });
}

void GameplayReferences::OnDisabled() { OnEffectPopup.UnsubscribeAll(this); }

std::vector<Ref<DropItem>> GameplayReferences::SpawnItems(const IDrop& drop, Vector2 position) {
    SpawnCoins(goldCoin, drop.GoldCoins(), position);
    SpawnCoins(silverCoin, drop.SilverCoins(), position);
    SpawnCoins(bronzeCoin, drop.BronzeCoins(), position);
    // A chance table is rolled at each call, so the same drop can give different items each time;
    // another kind of drop gives its listed contents unchanged.
    if (const auto* chance = dynamic_cast<const DropChanceData*>(&drop)) {
        std::vector<Ref<DropItem>> items = PopItems(ChanceItems(*chance), position);
        SpawnObjects(ChanceObjects(*chance), position);
        return items;
    }
    std::vector<Ref<DropItem>> items = PopItems(drop.DroppedItems(), position);
    SpawnObjects(drop.DroppedObjects(), position);
    return items;
}

void GameplayReferences::SpawnCoins(const Ref<SceneObjects::Coin>& coin, int amount, Vector2 position) {
    // In single precision, halves to even, as the gold has always been counted.
    const float product = static_cast<float>(amount) * GoldMultiplier();
    // With a multiplier of 1.5, 5 coins make 7.5 and become 8, while 3 make 4.5 and become 4. A
    // count of 0 or less spawns nothing.
    const int count = static_cast<int>(std::nearbyint(product));
    for (int i = 0; i < count; ++i) ObjectPool::SpawnPooledObject(coin, position)->AddRandomVelocity();
}

std::vector<Ref<DropItem>> GameplayReferences::PopItems(const std::vector<ItemDropValue>& values, Vector2 position) {
    std::vector<Ref<DropItem>> items;
    for (const ItemDropValue& value : values) {
        const Ref<DropItem> spawned = SpawnItem(value, position);
        spawned->AddRandomVelocity();
        items.push_back(spawned);
    }
    return items;
}

Ref<DropItem> GameplayReferences::SpawnItem(const ItemDropValue& drop, Vector2 position) {
    // The item's own type picks the pooled template: orb data needs the orb object, the rest share
    // the common one. No velocity is given here; PopItems adds it.
    const bool isOrb = drop.item.As<OrbItemData>().IsSet();
    const Ref<DropItem> spawned = isOrb ? ObjectPool::SpawnPooledObject(orb, position).As<DropItem>()
                                        : ObjectPool::SpawnPooledObject(dropItem, position);
    spawned->SetItem(drop.item.Get(), drop.amount);
    return spawned;
}

bool GameplayReferences::CalculateDropChance(float chance) {
    return static_cast<float>(Random::Range(0, 100)) < chance;
}

void GameplayReferences::ApplyHitEffect(Ref<Material> defaultMaterial, Ref<SpriteRenderer> renderer) {
    StartRoutine(HitFlash(std::move(defaultMaterial), std::move(renderer)));
}

// The material to return to comes from the caller. Reading it off the renderer would go wrong when
// a second hit lands during a flash, since hitMaterial would then be taken for the default.
Routine GameplayReferences::HitFlash(Ref<Material> defaultMaterial, Ref<SpriteRenderer> renderer) {
    renderer->SetMaterial(hitMaterial);
    co_await Seconds(HitMaterialTime());
    // The sprite may have been destroyed during the wait, so the Ref is tested again.
    if (renderer) renderer->SetMaterial(defaultMaterial);
}

void GameplayReferences::AddTickDamageEffect(Transform& parent, DamageType damageType) {
    const Ref<Transform>* effect = damageEffect.Find(damageType);
    if (!effect || !*effect) return;
    ObjectPool::SpawnPooledObject(*effect, Vector2(parent.Position()), {}, &parent);
}

void GameplayReferences::EnemyShake() {
    if (enemyShake) Shaker::RequestShake(enemyShake->shakeParameters);
}

}  // namespace Morvaine::Gameplay
