#pragma once

#include "core/audio/sound.hpp"
#include "core/persistence/saved_types.hpp"
#include "data/items/drops.hpp"

namespace Morvaine::inline Engine {
class Animator;
class Collider;
class Rigidbody;
class SpriteRenderer;
}  // namespace Morvaine::inline Engine

namespace Morvaine::SceneObjects {

/// What takes what a pickup offers: the hero's controller. It must be on the object of the touching collider's body.
class IItemCollector {
public:
    /// False when it has no room for the item; the pickup then stays.
    virtual bool AddItem(ItemData* item, int amount) = 0;
    virtual void AddGold(int amount) = 0;

protected:
    ~IItemCollector() = default;
};

/// The collector whose collider this is, if any.
IItemCollector* CollectorOf(Collider& other);

enum class CoinType { Gold, Silver, Bronze, Sack };

/// Gold that flies out of a foe or a chest and is taken by touch.
class Coin : public Component {
public:
    static constexpr const char* FadeOut = "FadeOut";

    CoinType coinType{};
    Ref<Rigidbody> rigidbody2d;
    SoundReference collectSFX;
    Ref<Animator> animator;
    /// Its object is off while the coin cannot be taken.
    Ref<Collider> triggerCollider;
    int sackAmount = 0;

    FIELDS(Coin, Component, coinType, rigidbody2d, collectSFX, animator, triggerCollider, sackAmount)

    void AddRandomVelocity();
    void SetSackAmount(int amount) { sackAmount = amount; }
    /// At the end of "FadeOut".
    void OnFadeOutEnd();

    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine CollectDelay();
};

/// An item lying in a room. One placed by hand is remembered once taken; one spawned from loot is not.
class DropItem : public Component {
public:
    static constexpr const char* FadeOut = "FadeOut";

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Animator> animator;
    Ref<Rigidbody> rigidbody2d;
    SoundReference collectSFX;
    Ref<Collider> triggerCollider;
    /// Shown where the collector has no room for the item.
    Ref<Transform> textPopup;
    Ref<ItemData> item;
    int amount = 1;

    FIELDS(DropItem, Component, spriteRenderer, animator, rigidbody2d, collectSFX, triggerCollider, textPopup, item,
           amount)

    /// Raised when a collector has taken it.
    Event<DropItem&> OnItemCollected;
    bool wasSpawned = false;

    bool CanBeSaved() const { return !wasSpawned && item; }
    std::string SaveKey() const;

    void SetItem(ItemData* itemData, int count);
    void AddRandomVelocity();
    virtual void SpawnFX();
    void OnFadeOutEnd();

    void OnCreated() override;
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// A drop that a pool made goes back to it; one placed in a room just goes out.
    void Leave();

private:
    Routine CheckSaved();
    Routine CollectDelay();
};

/// A drop that raises a meter's maximum, and is gone the moment it is taken.
class Orb : public DropItem {
public:
    FIELDS(Orb, DropItem)

    Ref<OrbItemData> ItemData() const { return item.As<OrbItemData>(); }
    void SpawnFX() override;
};

/// A container opened by its graph. Its name and its room's make its save key.
class Chest : public Component {
public:
    Ref<ChestData> chestData;

    FIELDS(Chest, Component, chestData)

    std::string SaveKey() const;
};

/// A drop that a chest let out, kept so that it can be put back where it lay.
struct DropItemSave {
    bool collected = false;
    ItemDropValue itemDropValue;
    /// From the chest's root.
    Vector2Data position;

    DropItemSave() = default;
    explicit DropItemSave(const DropItem& drop);

    FIELDS(DropItemSave, void, collected, itemDropValue, position)
};

struct ChestSave {
    bool opened = false;
    std::vector<DropItemSave> dropItems;

    ChestSave() = default;
    explicit ChestSave(std::vector<DropItemSave> drops) : opened(true), dropItems(std::move(drops)) {}

    FIELDS(ChestSave, void, opened, dropItems)
};

enum class DropType { Light, Medium, Heavy };

/// Breaks under a blow, by its graph, and lets out the pot drop of its weight.
class Pot : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Animator> animator;
    bool dropItems = true, dropObjects = false;
    SceneObjects::DropType dropType{};
    std::vector<Ref<Sprite>> potSprites;

    FIELDS(Pot, Component, spriteRenderer, animator, dropItems, dropObjects, dropType, potSprites)

    void OnCreated() override;
};

/// What an emitter's graph lets out, and how often.
class PrefabEmmiter : public Component {
public:
    Ref<Transform> prefab;
    float waitTime = 2;

    FIELDS(PrefabEmmiter, Component, prefab, waitTime)
};

}  // namespace Morvaine::SceneObjects
