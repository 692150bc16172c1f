/*
 * Provides the common ground for data tests: a bare fighter that can deal and take damage, and a
 * fixture that loads the settings, spawns a pool and builds a new player's model from the current
 * slot. The model is published through PlayerReference, so tests may change it through the
 * fixture's members or reach it as game code does.
 */
#pragma once

#include "data/battle/hit_box.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "support/game_test.hpp"

namespace Morvaine {

/// The least that can take part in a fight.
struct Fighter : Component, IDamageable, IAttacker {
    int health = 100;
    // Filled when this fighter is credited with a hit on another, not when it is hurt itself.
    std::vector<DamageInfo> dealt;

    Ref<Transform> Pivot() const override { return transform; }
    Ref<Transform> Center() const override { return transform; }
    int MaxHealth() const override { return 100; }
    int CurrentHealth() const override { return health; }
    void OnDamageDealt(const DamageInfo& info) override { dealt.push_back(info); }
    void TakeDamage(Damage& damage) override {
        // Health is lowered before the event goes out, so listeners see the new value. It is not
        // held at zero and may go negative.
        health -= damage.Value;
        OnTakeDamage(DamageInfo(damage, this));
    }
};

/// The game's settings, a pool, and the model of a new player.
class DataTest : public GameTest {
protected:
    DataTest() { Begin(); }

    void Begin() {
        Catalogue::Load<GameSettings>("settings/game")->Initialize();
        Spawn(R"({"ObjectPool": {}})");
        slot = GameSlotData::LoadCurrent();
        attributes = std::make_shared<PlayerAttributes>(*slot->playerStatus);
        inventory = std::make_shared<InventoryController>();
        // The knife and the satchel relic are put in place before the slot's contents are loaded
        // into the inventory.
        inventory->knife = Item<SubWeaponItemData>("sub_weapons/knife");
        inventory->relicForPotionsLimit = Item<RelicItemData>("relics/herb_satchel");
        inventory->SetInventory(slot->playerInventory);
        PlayerReference::SetReferences(nullptr, attributes, slot->playerCharacteristic, inventory);
        attributes->CalculateNextLevelXP();
    }

    template <class T = EquipmentItemData>
    static Ref<T> Item(const std::string& address) {
        return Catalogue::Load<T>("items/" + address);
    }

    Ref<Fighter> AddFighter(Vector2 position, const std::string& layer = "Enemy") {
        const auto json = R"({"Rigidbody": {"gravityScale": 0}, "BoxCollider": {}, "layer": ")" + layer + "\"}";
        return Spawn(json, {.position = position})->AddComponent<Fighter>();
    }

    static DamageData Exactly(int amount) {
        DamageData data;
        // Both ends of the range are equal, so no chance remains in the amount.
        data.Value = {amount, amount};
        return data;
    }
    static SharedDamage Hit(int amount) { return std::make_shared<Damage>(Exactly(amount)); }

    std::shared_ptr<GameSlotData> slot;
    std::shared_ptr<PlayerAttributes> attributes;
    std::shared_ptr<InventoryController> inventory;
};

}  // namespace Morvaine
