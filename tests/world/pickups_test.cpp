/*
 * Checks how coins, dropped items and popups come into the world, how a hero takes them and what
 * is remembered afterwards. A collector at x = 50 takes the hero's place and records what reaches
 * it, so a pickup spawned there can be taken and one at x = 0 or 20 is left alone.
 * GameplayReferences holds the templates and makes the drops and popups. Pooled objects are
 * counted while active, so a test with several cases returns them to the pool in between.
 */
#include "world/scene_objects/pickups.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "core/pool/object_pool.hpp"
#include "data/data_test.hpp"
#include "data/settings/ui_settings.hpp"
#include "data/skill_effects/potion_effects.hpp"
#include "engine/physics/rigidbody.hpp"
#include "ui/popups/popup.hpp"
#include "world/gameplay/gameplay_references.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::SceneObjects {

/// A hero's pockets: gold counted, items taken while there is room.
class StandInCollector : public Component, public IItemCollector {
public:
    int gold = 0;
    bool full = false;
    std::vector<std::pair<std::string, int>> items;

    bool AddItem(ItemData* item, int amount) override {
        // A refusal records nothing and returns false, which is how the caller learns that the
        // item was not taken.
        if (!full) items.emplace_back(item->name, amount);
        return !full;
    }
    void AddGold(int amount) override { gold += amount; }

    FIELDS(StandInCollector, Component)
};
// The fixture's Spawn asks for this component by name in its JSON, so it has to be registered.
REGISTER(StandInCollector);

namespace {

using Gameplay::GameplayReferences;

class Pickups : public DataTest {
protected:
    Pickups() {
        // Kinematic, so it stays where it is put. Its trigger covers y 0 to 1, where pickups
        // spawned at 0.3 lie.
        collector = Spawn(R"({"layer": "PlayerHurt", "Rigidbody": {"bodyType": "Kinematic"}, "StandInCollector": {},
                              "BoxCollider": {"isTrigger": true, "size": [0.5, 1]}})",
                          {.position = Vector3{50, 0.5f, 0}})
                        ->GetComponent<StandInCollector>();
        Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [200, 1]}})", {.position = Vector3{0, -0.5f, 0}});
        references = Spawn(R"({"GameplayReferences": {
            "textPopup": "world/objects/popups/text", "criticalPopup": "world/objects/popups/critical",
            "dropItem": "world/objects/drop", "orb": "world/objects/orb",
            "goldCoin": "world/objects/coins/gold", "silverCoin": "world/objects/coins/silver",
            "bronzeCoin": "world/objects/coins/bronze", "hitMaterial": "materials/flash"}})")
                         ->GetComponent<GameplayReferences>();
        // The room's name is the first part of the key under which a taken drop is saved.
        Level::LevelManager::CurrentRoomInfo.PrefabName = "Room_Test";
    }

    // The pool is asked through a component on the template's root, which is dereferenced: the
    // address must name a template whose root has one.
    static int Live(const char* address) {
        return ObjectPool::CountInstances(*Catalogue::Load<Template>(address)->root->GetComponent<Component>()).active;
    }

    Ref<StandInCollector> collector;
    Ref<GameplayReferences> references;
};

TEST_F(Pickups, ACoinIsTakenOnceAfterItsDelayAndGoesBackToThePool) {
    const Ref<Coin> coin = ObjectPool::SpawnPooledObject(references->silverCoin, {50, 0.3f});
    RunFor(0.3);
    EXPECT_EQ(collector->gold, 0) << "too soon to take";
    // 0.8 s have passed after this run, so the delay has to end between 0.3 and 0.8 s.
    RunFor(0.5);
    EXPECT_EQ(collector->gold, 10);
    RunFor(1);
    EXPECT_EQ(collector->gold, 10);
    EXPECT_FALSE(coin->sceneObject->IsActiveSelf()) << "back in the pool";

    const Ref<Coin> sack = ObjectPool::SpawnPooledObject(Catalogue::Load<Coin>("world/objects/coins/sack"), {50, 0.3f});
    sack->SetSackAmount(250);
    RunFor(1);
    // 10 from the coin and 250 from the sack.
    EXPECT_EQ(collector->gold, 260);
}

TEST_F(Pickups, LuckScalesTheCoinsWithHalvesToEven) {
    // 3 x 1.5 = 4.5 gives 4 and 5 x 0.5 = 2.5 gives 2, where rounding halves up would give 5 and
    // 3. 3 x 1.1666 = 3.4998 is no half and gives 3.
    const struct {
        int coins;
        float multiplier;
        int spawned;
    } cases[] = {{3, 1.5f, 4}, {3, 1.1666f, 3}, {5, 0.5f, 2}, {1, 1, 1}, {0, 2, 0}};
    for (const auto& c : cases) {
        ObjectPool::ReturnAllToPool();
        PlayerReference::Attributes->GoldChanceMultiplier = c.multiplier;
        DropValueData drop;
        drop.goldCoins = c.coins;
        references->SpawnItems(drop, {0, 2});
        EXPECT_EQ(Live("world/objects/coins/gold"), c.spawned) << c.coins << " x " << c.multiplier;
    }
}

TEST_F(Pickups, ChanceDecidesWhatDropsAndOwnedRelicsNeverDropAgain) {
    const Ref<ItemData> satchel = Item<ItemData>("relics/herb_satchel");
    PlayerReference::Inventory->AddItem(satchel.Get());
    DropChanceData table;
    const Ref<ItemData> ore = Item<ItemData>("materials/iron_ore");
    // A multiplier of 2 turns the first chance of 50 into 100, so that ore is sure to drop. For
    // the second to come to 0, the upper end of {0, 1} must be left out, while {2, 2} still gives
    // 2. The satchel's chance is full, so it is missing because it is held.
    table.droppedItems = {{ore, 50, {2, 2}}, {ore, 100, {0, 1}}, {satchel, 100, {1, 2}}};
    PlayerReference::Attributes->ItemChanceMultiplier = 2;
    const auto drops = references->SpawnItems(table, {50, 2});
    ASSERT_EQ(drops.size(), 1u) << "an amount of 0 and a relic already held are left out";
    EXPECT_EQ(drops[0]->amount, 2);
    EXPECT_EQ(drops[0]->item, ore);
}

TEST_F(Pickups, APlacedDropIsRememberedAndARefusedOneStays) {
    const std::string placed = R"({"extends": "world/objects/drop", "DropItem": {"item": "items/materials/iron_ore"}})";
    collector->full = true;
    const Ref<DropItem> drop = Spawn(placed, {.position = Vector3{50, 0.3f, 0}})->GetComponent<DropItem>();
    RunFor(0.5);
    EXPECT_GE(Live("world/objects/popups/refusal"), 1);
    EXPECT_TRUE(drop->sceneObject->IsActiveSelf());

    collector->full = false;
    // Leaving and coming back makes the drop meet the collector anew, now that there is room.
    collector->transform->SetPosition({40, 0.5f});
    RunFor(0.1);
    collector->transform->SetPosition({50, 0.5f});
    RunFor(1);
    EXPECT_EQ(collector->items.size(), 1u);
    EXPECT_FALSE(drop->sceneObject->IsActiveSelf());
    EXPECT_FALSE(drop->transform->Parent()) << "a drop that no pool made stays out of the pools";
    EXPECT_TRUE(PersistenceManager::Load("Room_Test/DropItem/iron_ore", false));

    // The collector is 30 units away, so what hides this one is the saved key, which names the
    // room and the item but no position.
    const Ref<DropItem> again = Spawn(placed, {.position = Vector3{20, 0.3f, 0}})->GetComponent<DropItem>();
    Frames(3);
    EXPECT_FALSE(again->sceneObject->IsActiveSelf()) << "taken already";
}

TEST_F(Pickups, PopupsFollowTheOptionAndTheKindOfDamage) {
    references->PlayerDamagePopup({0, 1}, 7, DamageType::Poison);
    const auto shown = Scenes::FindComponents<UI::TextPopup>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text->gradient.Get(), GameSettings::UI().damageColors.Find(DamageType::Poison)->Get());
    EXPECT_EQ(shown[0]->text->GetText(), "7");

    // Clears away the popup from above, which would otherwise be found again below.
    ObjectPool::ReturnAllToPool();
    references->SetActiveDamagePopup(false);
    references->DefaultDamagePopup({0, 1}, 9, DamageType::Default, true);
    references->DefaultEffectPopup({0, 1}, "9", EffectType::HealingHeal);
    EXPECT_TRUE(Scenes::FindComponents<UI::TextPopup>().empty());
}

TEST_F(Pickups, APotionsBoostFloatsUpWithItsOwnText) {
    const auto body = SceneObject::Create("Body");
    AttributeBooster fury;
    fury.Prepare(body->transform);
    fury.Start();
    const auto shown = Scenes::FindComponents<UI::TextPopup>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text->GetText(), "25%");
    EXPECT_EQ(shown[0]->text->gradient.Get(), GameSettings::UI().effectColors.Find(EffectType::PhysicBoost)->Get());
    fury.End();
}

}  // namespace
}  // namespace Morvaine::SceneObjects
