#pragma once

#include <algorithm>

#include "core/assets/asset_serialize.hpp"
#include "engine/text/localization.hpp"

namespace Morvaine {

inline namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

/// Anything that the player can own. Items are the same when their names are, so names must be unique.
struct ItemData : Record, IAssetSerialize {
    LocalizedString itemName, description;

    virtual Ref<Sprite> IconSprite() const = 0;
    virtual Ref<Sprite> MenuSprite() const = 0;
    /// As it lies in the world.
    virtual Ref<Sprite> GameSprite() const = 0;

    std::vector<std::string> AssetLabels() const override { return {"Item"}; }
    bool operator==(const ItemData& other) const { return name == other.name; }

    FIELDS(ItemData, Record, itemName, description)
};

/// Two absent items are the same too.
inline bool SameItem(const ItemData* a, const ItemData* b) { return a && b ? *a == *b : a == b; }

/// An item that is counted. Of any other, the player owns at most one.
class IQuantifiable {
public:
    /// How many may be carried: x normally, y with the relic that raises the limit.
    virtual Vector2Int Limit() const = 0;

protected:
    ~IQuantifiable() = default;
};

inline bool IsCounted(const ItemData* item) { return dynamic_cast<const IQuantifiable*>(item) != nullptr; }

/// An item with pictures of its own.
struct BasicItemData : ItemData {
    Ref<Sprite> iconSprite, menuSprite, gameSprite;

    Ref<Sprite> IconSprite() const override { return iconSprite; }
    Ref<Sprite> MenuSprite() const override { return menuSprite; }
    Ref<Sprite> GameSprite() const override { return gameSprite; }

    FIELDS(BasicItemData, ItemData, iconSprite, menuSprite, gameSprite)
};

/// A material for the blacksmith or the alchemist.
struct CraftItemData : BasicItemData, IQuantifiable {
    Vector2Int Limit() const override;
};

enum class OrbType { Health, Mana, Stamina, LENGTH };

/// Raises a meter for good.
struct OrbItemData : BasicItemData {
    OrbType orbType = OrbType::Health;
    Ref<Transform> collectAnimation;

    FIELDS(OrbItemData, BasicItemData, orbType, collectAnimation)
};

struct RelicItemData : BasicItemData {
    LocalizedString relicPower;

    FIELDS(RelicItemData, BasicItemData, relicPower)
};

/// Every note looks the same: its pictures are the item settings'.
struct NoteItemData : ItemData {
    Ref<Sprite> IconSprite() const override;
    Ref<Sprite> MenuSprite() const override { return GameSprite(); }
    Ref<Sprite> GameSprite() const override;
};

/// Searches of lists and dictionaries of items, by name.
namespace ItemDataExtension {

/// Throws std::out_of_range with the item's name.
[[noreturn]] void ThrowNotFound(const ItemData* item);

template <class T>
bool ContainsItem(const std::vector<Ref<T>>& items, const ItemData* item) {
    return std::ranges::any_of(items, [&](const Ref<T>& held) { return SameItem(held, item); });
}

/// Null when the item is not a key.
template <class Dictionary>
auto* FindEntry(Dictionary& dictionary, const ItemData* item) {
    const auto found = std::ranges::find_if(dictionary, [&](const auto& entry) { return SameItem(entry.first, item); });
    return found == dictionary.end() ? nullptr : &*found;
}

template <class Dictionary>
bool ContainsKeyItem(const Dictionary& dictionary, const ItemData* item) {
    return FindEntry(dictionary, item) != nullptr;
}

// These throw when the item is not a key.
template <class Dictionary>
auto& GetEntry(Dictionary& dictionary, const ItemData* item) {
    auto* entry = FindEntry(dictionary, item);
    if (!entry) ThrowNotFound(item);
    return *entry;
}
template <class T, class U>
Ref<T> GetKey(const OrderedMap<Ref<T>, U>& dictionary, const ItemData* item) {
    return GetEntry(dictionary, item).first;
}
template <class T, class U>
U GetValue(const OrderedMap<Ref<T>, U>& dictionary, const ItemData* item) {
    return GetEntry(dictionary, item).second;
}
template <class T, class U>
void SetValue(OrderedMap<Ref<T>, U>& dictionary, const ItemData* item, U value) {
    GetEntry(dictionary, item).second = std::move(value);
}

}  // namespace ItemDataExtension

}  // namespace Morvaine
