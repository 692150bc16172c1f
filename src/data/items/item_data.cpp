/*
 * Takes the limit of craft items and the pictures of notes from the item settings, so they are not
 * stored per item.
 */
#include "data/items/item_data.hpp"

#include "data/settings/item_settings.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/transform.hpp"

namespace Morvaine {

REGISTER(CraftItemData);
REGISTER(OrbItemData);
REGISTER(RelicItemData);
REGISTER(NoteItemData);

Vector2Int CraftItemData::Limit() const { return GameSettings::Item().CraftingLimit(); }

Ref<Sprite> NoteItemData::IconSprite() const { return GameSettings::Item().noteIconSprite; }

Ref<Sprite> NoteItemData::GameSprite() const { return GameSettings::Item().noteGameSprite; }

// Accepts null, since the searches may be given an absent item.
void ItemDataExtension::ThrowNotFound(const ItemData* item) { throw std::out_of_range(item ? item->name : "null"); }

}  // namespace Morvaine
