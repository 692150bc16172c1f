/*
 * Runs a pickup from launch to removal. Enabling a coin or drop shuts its trigger, a routine opens
 * it later, and a touch then finds a collector through the collider's body, hands over the goods,
 * shuts the trigger again and plays the effects. The trigger object's active state doubles as the
 * "may be taken" flag, so the touch handlers test it before they pay. For drops, `wasSpawned`
 * decides both whether the taking is saved and whether the object goes to the pool or is just
 * switched off.
 */
#include "world/scene_objects/pickups.hpp"

#include "core/persistence/persistence_manager.hpp"
#include "core/pool/object_pool.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/item_settings.hpp"
#include "engine/animation/animator.hpp"
#include "engine/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::SceneObjects {

REGISTER(Coin, &Coin::OnFadeOutEnd);
REGISTER(DropItem, &DropItem::OnFadeOutEnd);
REGISTER(Orb, &Orb::OnFadeOutEnd);
REGISTER(Chest);
REGISTER(Pot);
REGISTER(PrefabEmmiter);
REGISTER_SAVED(DropItemSave, "Morvaine.SceneObjects.DropItemSave, Morvaine.SceneObjects");
REGISTER_SAVED(ChestSave, "Morvaine.SceneObjects.ChestSave, Morvaine.SceneObjects");

namespace {

/// Out to either side at a speed in `x`, and up at a speed in `y`.
Vector2 RandomLaunch(Vector2 x, Vector2 y) {
    // The range gives the size and a coin toss the side: a range of 2 to 4 yields 2 to 4 or -4 to
    // -2, never a near-vertical launch between them.
    const float across = Random::Range(x.x, x.y) * (Random::Value() < 0.5f ? -1.f : 1.f);
    return {across, Random::Range(y.x, y.y)};
}

// Gives keys such as "Cave/DropItem/Key". Two objects of the same kind and name in one room
// therefore share a single saved state.
std::string RoomKey(std::string_view kind, const std::string& name) {
    return Level::LevelManager::CurrentRoomInfo.PrefabName + "/" + std::string(kind) + "/" + name;
}

void SetCollectable(const Ref<Collider>& trigger, bool collectable) {
    if (trigger) trigger->sceneObject->SetActive(collectable);
}

}  // namespace

IItemCollector* CollectorOf(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    return body ? body->GetComponent<IItemCollector>().Get() : nullptr;
}

void Coin::OnEnabled() { StartRoutine(CollectDelay()); }

// Restarts on each enabling, so a coin switched on again has to wait out the delay too.
Routine Coin::CollectDelay() {
    SetCollectable(triggerCollider, false);
    co_await Seconds(GameSettings::Item().timeToCollectCoin);
    SetCollectable(triggerCollider, true);
}

void Coin::AddRandomVelocity() {
    const ItemSettings& settings = GameSettings::Item();
    rigidbody2d->velocity = RandomLaunch(settings.coinSpeedRangeX, settings.coinSpeedRangeY);
}

void Coin::OnTriggerEnter(Collider& other) {
    IItemCollector* collector = CollectorOf(other);
    // The trigger test stops a second payment when another collider of the same hero touches in
    // the same step, after the first touch has shut the trigger.
    if (!collector || !triggerCollider->sceneObject->IsActiveSelf()) return;
    const ItemSettings& settings = GameSettings::Item();
    int value = 0;
    switch (coinType) {
        case CoinType::Gold: value = settings.goldCoinsValue; break;
        case CoinType::Silver: value = settings.silverCoinsValue; break;
        case CoinType::Bronze: value = settings.bronzeCoinsValue; break;
        case CoinType::Sack: value = sackAmount; break;
        // Thrown before anything has changed, so the coin has neither paid nor shut its trigger.
        default: throw NotImplementedError(fmt::format("No coin is worth {}", static_cast<int>(coinType)));
    }
    SetCollectable(triggerCollider, false);
    collector->AddGold(value);
    collectSFX.PlaySound(Vector2(transform->Position()));
    animator->Play(FadeOut);
}

void Coin::OnFadeOutEnd() { ObjectPool::ReturnToPool(this); }

std::string DropItem::SaveKey() const { return RoomKey("DropItem", item ? item->name : "NULL ITEM - Please Check"); }

void DropItem::OnCreated() {
    // A drop placed in a room shows its item, as the map editor does.
    if (spriteRenderer && item && !spriteRenderer->sprite) spriteRenderer->sprite = item->GameSprite();
}

void DropItem::OnEnabled() {
    SetCollectable(triggerCollider, false);
    StartRoutine(CheckSaved());
}

// The frame's wait gives a spawner time to call SetItem, which makes CanBeSaved false and leaves
// the trigger to CollectDelay. The wait for loading matters because the key is built from the
// current room. A placed drop that was already taken is then switched off whole.
Routine DropItem::CheckSaved() {
    co_await EndOfFrame();
    co_await Until([] { return !Level::LevelManager::IsLoading(); });
    if (!CanBeSaved()) co_return;
    SetCollectable(triggerCollider, true);
    if (PersistenceManager::Load(SaveKey(), false)) sceneObject->SetActive(false);
}

// Does not shut the trigger itself: it counts on OnEnabled having done so, and CollectDelay opens
// it again.
void DropItem::SetItem(ItemData* itemData, int count) {
    item = itemData;
    amount = count;
    wasSpawned = true;
    if (spriteRenderer && item) spriteRenderer->sprite = item->GameSprite();
    StartRoutine(CollectDelay());
}

Routine DropItem::CollectDelay() {
    co_await Seconds(GameSettings::Item().timeToCollectItem);
    SetCollectable(triggerCollider, true);
}

void DropItem::AddRandomVelocity() {
    const ItemSettings& settings = GameSettings::Item();
    rigidbody2d->velocity = RandomLaunch(settings.dropItemSpeedRangeX, settings.dropItemSpeedRangeY);
}

void DropItem::OnTriggerEnter(Collider& other) {
    IItemCollector* collector = CollectorOf(other);
    if (!collector || !item || !triggerCollider->sceneObject->IsActiveSelf()) return;
    // A refusal leaves item, amount and trigger as they were, so a later touch can try again.
    if (!collector->AddItem(item.Get(), amount)) {
        if (textPopup) ObjectPool::SpawnPooledObject(textPopup, Vector2(transform->Position()));
        return;
    }
    // Whatever a listener does, the drop is taken.
    Guarded(this, [this] { OnItemCollected.Invoke(*this); });
    // An Orb's override calls Leave at once, so its object may already be out of play while the
    // lines below run.
    SpawnFX();
    SetCollectable(triggerCollider, false);
    if (!wasSpawned) PersistenceManager::Save(SaveKey(), true);
    // Cleared last, because the listeners, the Orb's effect and SaveKey above all read it. From
    // here on, further touches are turned away.
    item = nullptr;
}

void DropItem::SpawnFX() {
    collectSFX.PlaySound(Vector2(transform->Position()));
    animator->Play(FadeOut);
}

void DropItem::OnFadeOutEnd() { Leave(); }

void DropItem::Leave() {
    if (wasSpawned) {
        ObjectPool::ReturnToPool(this);
    } else {
        sceneObject->SetActive(false);
    }
}

// Leaves without playing "FadeOut", and does so even when the item is no OrbItemData or has no
// animation.
void Orb::SpawnFX() {
    collectSFX.PlaySound(Vector2(transform->Position()));
    if (const Ref<OrbItemData> orb = ItemData(); orb && orb->collectAnimation) {
        ObjectPool::SpawnPooledObject(orb->collectAnimation, Vector2(transform->Position()));
    }
    Leave();
}

std::string Chest::SaveKey() const { return RoomKey("Chest", chestData ? chestData->name : "NULL CHEST"); }

DropItemSave::DropItemSave(const DropItem& drop)
    : itemDropValue{drop.item, drop.amount}, position(drop.transform->Position()) {}

void Pot::OnCreated() {
    // With three sprites the index has to be 0, 1 or 2, so this relies on Range leaving out its
    // upper bound. An empty list keeps the sprite already set.
    if (spriteRenderer && !potSprites.empty()) {
        spriteRenderer->sprite = potSprites[static_cast<size_t>(Random::Range(0, static_cast<int>(potSprites.size())))];
    }
}

}  // namespace Morvaine::SceneObjects
