// Chests that remember their drops, pots, coin sacks, gas vents and trolleys.

#include "core/persistence/persistence_manager.hpp"
#include "data/battle/hit_box.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/scene_objects_settings.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "scripting/tasks/drop_table.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/gameplay/gameplay_references.hpp"
#include "world/scene_objects/pickups.hpp"

namespace Morvaine::Graphs::SceneObjects {

using namespace Morvaine::SceneObjects;

namespace {

// Takes the topmost ancestor's position and not the component's own. SaveDropItem subtracts this
// point and LoadDropItem adds it back, so both must keep using the same origin.
Vector2 RootPosition(const Component& component) {
    const Vector3 at = component.transform->Root().Position();
    return {at.x, at.y};
}

Vector2 PositionOf(const DropItem& item) {
    const Vector3 at = item.transform->Position();
    return {at.x, at.y};
}

/// A list of drop items, as a graph holds it.
ListRef ListOfDrops(const std::vector<Ref<DropItem>>& items) {
    auto list = std::make_shared<GraphList>();
    // The element type is looked up by its registered name, so the string must match the name the
    // graph types know.
    list->element = GraphTypes::Parse("DropItem");
    for (const Ref<DropItem>& item : items) {
        Value& entry = list->items.emplace_back(*list->element);
        *static_cast<AnyRef*>(entry.GetPlace().address) = list->element->ReferTo(item.Get());
    }
    return list;
}

}  // namespace

struct GasInit : ActionTask {
    Param<Vector2> gasWaitDuration, gasDuration;
    Param<float> delayToEnableHitBox, delayToDisableHitBox;
    Param<Ref<HitBox>> hitBox;
    void OnExecute() override {
        const SceneObjectsSettings& settings = GameSettings::SceneObjects();
        // The hit box is used without a test, so the graph must bind it before this task runs.
        hitBox.Get()->SetDamage(settings.GasDamageData(), false);
        delayToEnableHitBox = settings.GasDelayToEnableHitBox();
        delayToDisableHitBox = settings.GasDelayToDisableHitBox();
        const float enable = settings.GasDelayToEnableHitBox(), disable = settings.GasDelayToDisableHitBox();
        // Each phase gives up the time that its neighbouring hit box delay takes, at both ends of
        // the range. A wait of 3 to 5 seconds with a disable delay of 0.5 becomes 2.5 to 4.5.
        // Nothing is clamped, so the settings must keep each phase longer than its delay.
        gasWaitDuration = settings.GasWaitDuration() - Vector2(disable, disable);
        gasDuration = settings.GasDuration() - Vector2(enable, enable);
        EndAction(true);
    }
    FIELDS(GasInit, ActionTask, gasWaitDuration, gasDuration, delayToEnableHitBox, delayToDisableHitBox, hitBox)
};

struct GetChestDrop : ActionOn<Chest> {
    Param<DropTable> outDrop;
    void OnExecute() override {
        // The table gets its own DropValueData built from the chest's, so it does not depend on
        // the chest living on.
        outDrop = DropTable{std::make_shared<DropValueData>(agent->chestData->dropValueData)};
        EndAction(true);
    }
    FIELDS(GetChestDrop, ActionOn<Chest>, outDrop)
};

struct GetPotDrop : ActionOn<Pot> {
    Param<DropTable> outDrop;
    void OnExecute() override {
        const SceneObjectsSettings& drops = GameSettings::SceneObjects();
        // Points at one of the shared settings and is only read. The default case throws, so the
        // pointer is set whenever the switch is left normally.
        const DropChanceData* base = nullptr;
        switch (agent->dropType) {
            case DropType::Light: base = &drops.PotLightDrop(); break;
            case DropType::Medium: base = &drops.PotMediumDrop(); break;
            case DropType::Heavy: base = &drops.PotHeavyDrop(); break;
            default: throw NotImplementedError("Use a valid drop type");
        }
        // Joins the odds for the pot's type with the items and objects of this particular pot, in
        // a new object that leaves the shared settings unchanged.
        outDrop = DropTable{std::make_shared<DropChanceData>(*base, agent->dropItems, agent->dropObjects)};
        EndAction(true);
    }
    FIELDS(GetPotDrop, ActionOn<Pot>, outDrop)
};

/// Puts back what a chest let out and the player left lying.
struct LoadDropItem : ActionOn<Chest> {
    Param<bool> opened;
    Param<ListRef> outDrop;
    void OnExecute() override {
        // A chest with nothing saved yields the default ChestSave. Both outputs are written on
        // every path, so a chest not yet opened gives opened as false and an empty list.
        const ChestSave record = PersistenceManager::Load(agent->SaveKey(), ChestSave());
        std::vector<Ref<DropItem>> spawned;
        if (record.opened) {
            const auto references = Gameplay::GameplayController::GameplayReferences();
            for (const DropItemSave& entry : record.dropItems) {
                if (entry.collected || !references) continue;
                // Saved positions are offsets from the root. An offset of (1.5, 0) with the root
                // at (10, 2) puts the item at (11.5, 2), and the drops follow if the chest is
                // placed elsewhere.
                const Vector2 at = static_cast<Vector2>(entry.position) + RootPosition(*agent);
                // An item that could not be spawned is left out, so outDrop holds no empty
                // references from here.
                if (const Ref<DropItem> item = references->SpawnItem(entry.itemDropValue, at)) spawned.push_back(item);
            }
        }
        opened = record.opened;
        outDrop = ListOfDrops(spawned);
        EndAction(true);
    }
    FIELDS(LoadDropItem, ActionOn<Chest>, opened, outDrop)
};

/// Watches a chest's drops until the last is collected, and saves what is left at every stop. Drop items are pooled,
/// so every watch ends with the task and the record holds copies; a save after the slot data was replaced (a game
/// over reloading the slot) would write stale items into the fresh data, and is skipped.
struct SaveDropItem : ActionOn<Chest> {
    Param<ListRef> droppedItems;
    std::vector<std::pair<Ref<DropItem>, DropItemSave>> saves;  // in insertion order
    std::string saveKey;
    uint64_t slotGeneration = 0;
    Vector2 rootPosition;

    // Finds a record by the identity of the item. The pointer leads into the vector, so it must
    // not be kept across an insertion into saves.
    DropItemSave* Entry(const DropItem& item) {
        for (auto& [watched, save] : saves)
            if (watched.Get() == &item) return &save;
        return nullptr;
    }
    void OnExecute() override {
        saveKey = agent->SaveKey();
        // Remembers which slot data this watch belongs to; OnStop compares it before writing.
        slotGeneration = PersistenceManager::SlotGeneration();
        const ListRef list = droppedItems;
        if (!list || list->items.empty()) return EndAction(true);
        for (const Value& value : list->items) {
            auto* item = dynamic_cast<DropItem*>(GraphTypes::ObjectOf(value.GetPlace()));
            if (!item) continue;
            // An item listed twice refreshes its one record and does not gain a second, which
            // would bring it back twice on loading.
            if (DropItemSave* known = Entry(*item)) {
                *known = DropItemSave(*item);
            } else {
                saves.emplace_back(item, DropItemSave(*item));
            }
            // Dropping an earlier subscription first leaves one handler per item, even when the
            // item was already being watched.
            item->OnItemCollected.UnsubscribeAll(this);
            item->OnItemCollected.Subscribe(this, &SaveDropItem::Collected);
        }
    }
    void Collected(DropItem& item) {
        // The item may go back to the pool and be handed out again, so the watch has to end here
        // or a later use would count as this chest's drop.
        item.OnItemCollected.UnsubscribeAll(this);
        if (DropItemSave* entry = Entry(item)) entry->collected = true;
        if (const ListRef list = droppedItems) {
            // The graph shares this list, so the removal is visible there too. Once it is empty no
            // drop is left to wait for and the task ends.
            std::erase_if(list->items, [&](const Value& v) { return GraphTypes::ObjectOf(v.GetPlace()) == &item; });
            if (list->items.empty()) EndAction(true);
        }
    }
    void OnStop() override {
        const Vector2 root = agent && agent->IsAlive() ? RootPosition(*agent) : rootPosition;
        std::vector<DropItemSave> entries;
        for (auto& [item, save] : saves) {
            if (item) {
                item->OnItemCollected.UnsubscribeAll(this);
                // Items may have moved since they dropped, so those still lying get their present
                // position, relative to the root. Collected ones keep what was recorded, because a
                // pooled item may by now be somewhere else.
                if (!save.collected) save.position = PositionOf(*item) - root;
            }
            // Collected entries are saved as well. With three drops and one collected, three
            // entries are written and LoadDropItem spawns two.
            entries.push_back(save);
        }
        // The task object can run again, and the next watch must not start with this one's items.
        saves.clear();
        if (PersistenceManager::SlotGeneration() == slotGeneration)
            PersistenceManager::Save(saveKey, ChestSave(std::move(entries)));
    }
    // Only the list is a graph field; the records, key and generation are working state filled
    // while the task runs.
    FIELDS(SaveDropItem, ActionOn<Chest>, droppedItems)
};

struct SetCoinSack : ActionOn<Coin> {
    Param<int> coinsAmount;
    void OnExecute() override {
        agent->AddRandomVelocity();
        agent->SetSackAmount(coinsAmount);
        EndAction(true);
    }
    std::string Label() const override { return "Set CoinSack to " + Labels::Text(coinsAmount); }
    FIELDS(SetCoinSack, ActionOn<Coin>, coinsAmount)
};

struct TrolleyInit : ActionTask {
    Param<DamageData> trolleyDamage;
    void OnExecute() override {
        trolleyDamage = GameSettings::SceneObjects().TrolleyDamage();
        EndAction(true);
    }
    FIELDS(TrolleyInit, ActionTask, trolleyDamage)
};

REGISTER_TASK(GasInit);
REGISTER_TASK(GetChestDrop);
REGISTER_TASK(GetPotDrop);
REGISTER_TASK(LoadDropItem);
REGISTER_TASK(SaveDropItem);
REGISTER_TASK(SetCoinSack);
REGISTER_TASK(TrolleyInit);

}  // namespace Morvaine::Graphs::SceneObjects

namespace Morvaine::Graphs {
// Ties the name IDrop to DropTable, the type that the chest and pot tasks both output although
// they fill it with different data.
REGISTER_AS("IDrop", DropTable);
}
