#pragma once

#include "data/items/item_data.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine {

/// So many of an item. Saved with a pickup that lies in a room.
struct ItemDropValue {
    Ref<ItemData> item;
    int amount = 1;

    bool Quantity() const { return IsCounted(item); }

    FIELDS(ItemDropValue, void, item, amount)
};

struct ItemDropChance {
    Ref<ItemData> item;
    /// Percent.
    float chance = 25;
    Vector2Int amountRange{1, 10};

    bool Quantity() const { return IsCounted(item); }

    FIELDS(ItemDropChance, void, item, chance, amountRange)
};

struct ObjectDropChance {
    Ref<SceneObject> droppedObject;
    /// Percent.
    float chance = 25;

    FIELDS(ObjectDropChance, void, droppedObject, chance)
};

/// What an enemy, a pot or a chest leaves behind.
class IDrop {
public:
    virtual ~IDrop() = default;

    virtual int BronzeCoins() const = 0;
    virtual int SilverCoins() const = 0;
    virtual int GoldCoins() const = 0;
    virtual const std::vector<ItemDropValue>& DroppedItems() const = 0;
    virtual const std::vector<Ref<SceneObject>>& DroppedObjects() const = 0;
};

/// A fixed drop.
struct DropValueData : IDrop {
    int bronzeCoins = 0, silverCoins = 0, goldCoins = 0;
    std::vector<ItemDropValue> droppedItems;
    std::vector<Ref<SceneObject>> droppedObjects;

    DropValueData() = default;
    explicit DropValueData(std::vector<ItemDropValue> items) : droppedItems(std::move(items)) {}

    int BronzeCoins() const override { return bronzeCoins; }
    int SilverCoins() const override { return silverCoins; }
    int GoldCoins() const override { return goldCoins; }
    const std::vector<ItemDropValue>& DroppedItems() const override { return droppedItems; }
    const std::vector<Ref<SceneObject>>& DroppedObjects() const override { return droppedObjects; }

    FIELDS(DropValueData, void, bronzeCoins, silverCoins, goldCoins, droppedItems, droppedObjects)
};

/// A random drop. Its ranges exclude their upper bound.
struct DropChanceData : IDrop {
    Vector2Int bronzeCoinsRange, silverCoinsRange, goldCoinsRange;
    std::vector<ItemDropChance> droppedItems;
    std::vector<ObjectDropChance> droppedObjects;

    DropChanceData() = default;
    /// The same coins, with or without the items and the objects.
    DropChanceData(const DropChanceData& copy, bool dropItems, bool dropObjects);

    // These roll at every call.
    int BronzeCoins() const override;
    int SilverCoins() const override;
    int GoldCoins() const override;
    // These throw NotImplementedError: the world rolls the candidates, with the player's luck.
    const std::vector<ItemDropValue>& DroppedItems() const override;
    const std::vector<Ref<SceneObject>>& DroppedObjects() const override;

    FIELDS(DropChanceData, void, bronzeCoinsRange, silverCoinsRange, goldCoinsRange, droppedItems, droppedObjects)
};

/// What a chest holds. Its name is part of the chest's save key.
struct ChestData : Record {
    DropValueData dropValueData;

    FIELDS(ChestData, Record, dropValueData)
};

}  // namespace Morvaine
