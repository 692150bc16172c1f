/*
 * Loads the record of the current slot and brings it, part by part, to a state the game can run
 * on. GameSlotData::LoadCurrent makes a default record when the load gives none, and its Repair
 * then fills the gaps and hands status, look and inventory to their own Repair. A missing part is
 * created before it is repaired, because the nested Repair runs on the object itself. A new game's
 * inventory passes through the same Repair as a loaded one, so both keep the same rules.
 */
#include "data/player_model/slot_data.hpp"

#include "core/persistence/persistence_manager.hpp"
#include "core/utils/collection_utils.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/player_settings.hpp"

namespace Morvaine {

REGISTER_SAVED(GameSlotData, "Morvaine.Player.References.GameSlotData, Morvaine.Player.References");
REGISTER_SAVED(PlayerStatusData, "Morvaine.Player.References.PlayerStatusData, Morvaine.Player.References");
REGISTER_SAVED(PlayerCharacteristicData,
               "Morvaine.Player.References.PlayerCharacteristicData, Morvaine.Player.References");
REGISTER_SAVED(PlayerInventoryData, "Morvaine.Player.References.PlayerInventoryData, Morvaine.Player.References");

namespace {

// Keeps the first of each item, in the old order: {A, null, B, A} becomes {A, B}.
template <class T>
void DropAbsentAndRepeated(std::vector<Ref<T>>& items) {
    std::vector<Ref<T>> kept;
    for (const Ref<T>& item : items) {
        if (item && !ItemDataExtension::ContainsItem(kept, item)) kept.push_back(item);
    }
    items = std::move(kept);
}

template <class T>
void EnsurePresent(std::shared_ptr<T>& record) {
    if (!record) record = std::make_shared<T>();
}

/// Seconds of play that can be counted on and shown: none for what is not a number, below zero or past any life.
float PlayingTime(float seconds) {
    constexpr float longest = 1e11f;  // some 3,000 years
    // The finite test comes first because a NaN fails every comparison and could slip through a
    // clamp. Infinity also gives 0, while a finite 1e12 is cut to 1e11.
    return std::isfinite(seconds) ? Clamp(seconds, 0.f, longest) : 0;
}

std::shared_ptr<PlayerInventoryData> NewGameInventory() {
    return std::make_shared<PlayerInventoryData>(GameSettings::Player().defaultInventory);
}

}  // namespace

void PlayerStatusData::Repair() {
    const PlayerStatusSettings& settings = GameSettings::Player().status;
    // The inner max keeps the upper bound from falling below the lower one if the settings hold a
    // maxLevel under 1.
    level = Clamp(level, 1, std::max(settings.maxLevel, 1));
    currentXP = std::max(currentXP, 0);
    attributePoints = Clamp(attributePoints, 0, std::max(settings.maxLevel, 1));
    // Points come on top of the base, so their limit is the room left: with a base of 10 and a
    // maxAttributeLevel of 50, at most 40. A base above the maximum leaves 0.
    const auto spendable = [&](int& points, int base) {
        points = Clamp(points, 0, std::max(settings.maxAttributeLevel - base, 0));
    };
    spendable(vitalityPoints, settings.baseVitality);
    spendable(strengthPoints, settings.baseStrength);
    spendable(dexterityPoints, settings.baseDexterity);
    spendable(wisdomPoints, settings.baseWisdom);
    EnsurePresent(orbs);
    // A short list gains zeros for the kinds it lacks and a long one loses its tail. The list is
    // changed in place, so whoever shares it sees the repaired counts.
    orbs->resize(static_cast<size_t>(OrbType::LENGTH));
    for (int& count : *orbs) count = Clamp(count, 0, MaxOrbs);
}

void PlayerCharacteristicData::Repair() {
    // In a list of 3, the index 2 stays, while 3 and -1 become 0.
    const auto keepInside = [](int& index, const auto& list) {
        if (index < 0 || index >= std::ssize(list)) index = 0;
    };
    const PlayerVisualSettings& visual = GameSettings::Player().visual;
    keepInside(appearenceIndex, visual.appearences);
    keepInside(skinIndex, visual.skinColors);
    keepInside(hairIndex, visual.hairColors);
}

PlayerInventoryData::PlayerInventoryData(const DefaultInventory& start)
    : CombatItems{start.Weapon, start.Armor, start.Shield, start.PrimaryAcessory, start.SecondaryAcessory},
      PrimaryBuild(std::make_shared<PlayerBuildData>(start)),
      Gold(start.Gold) {
    for (const Ref<ItemData>& item : start.Items) {
        if (const auto relic = item.As<RelicItemData>()) RelicItems.push_back(relic);
        if (const auto note = item.As<NoteItemData>()) NoteItems.push_back(note);
        if (const auto gear = item.As<CombatItemData>()) CombatItems.push_back(gear);
        // Amounts add up over repeated entries: a material whose Limit().x is 5, listed twice,
        // starts at 10.
        if (const auto material = item.As<CraftItemData>()) CraftItems[material] += material->Limit().x;
        if (const auto consumable = item.As<ConsumableItemData>()) ConsumableItems[consumable] += 1;
    }
    const Ref<ConsumableItemData> stocked[] = {start.Arrow, start.SubWeapon, start.PrimaryPotion,
                                               start.SecondaryPotion};
    for (const auto& consumable : stocked) {
        if (consumable) ConsumableItems[consumable] += consumable->Limit().x;
    }
    // Clears empty equipment slots and repeats from CombatItems, adds the secondary build, which
    // is not made above, and gives refinable gear its first rank.
    Repair();
}

void PlayerInventoryData::Repair() {
    EnsurePresent(PrimaryBuild);
    EnsurePresent(SecondaryBuild);
    DropAbsentAndRepeated(RelicItems);
    DropAbsentAndRepeated(NoteItems);
    DropAbsentAndRepeated(CombatItems);
    // Runs after the absent items are gone. The loop variable is a Ref to the base type because
    // that is the key of RefinableItemsRank.
    for (const Ref<ItemData> item : CombatItems) {
        if (IsRefinable(item) && !ItemDataExtension::ContainsKeyItem(RefinableItemsRank, item))
            RefinableItemsRank[item] = 1;
    }
    // Covers ranks read from the file too, including those of items no longer in CombatItems.
    for (auto& [item, rank] : RefinableItemsRank) rank = Clamp(rank, 1, RefinementRecipe::MaxRefinement);
}

GameSlotData::GameSlotData() : timePerArea(CollectionExtensions::GenerateEnumDictionary<GameArea>(0.0f)) {}

// A null inventory stays null here; Repair later puts a new game's in its place.
GameSlotData::GameSlotData(std::shared_ptr<PlayerInventoryData> inventoryData,
                           std::shared_ptr<PlayerCharacteristicData> characteristics)
    : GameSlotData() {
    playerInventory = std::move(inventoryData);
    playerCharacteristic = std::move(characteristics);
    EnsurePresent(playerCharacteristic);
}

std::shared_ptr<GameSlotData> GameSlotData::LoadCurrent() {
    auto slot = PersistenceManager::Load<std::shared_ptr<GameSlotData>>();
    EnsurePresent(slot);
    slot->Repair();
    return slot;
}

void GameSlotData::Repair() {
    // A loaded map may lack some areas, so they are added before the times are checked.
    for (GameArea area : EnumUtils::CastEnum<GameArea>()) {
        if (!timePerArea.Contains(area)) timePerArea[area] = 0;
    }
    for (auto& [area, seconds] : timePerArea) seconds = PlayingTime(seconds);
    timePlayed = PlayingTime(timePlayed);
    explorationRate = std::isfinite(explorationRate) ? Clamp(explorationRate, 0.f, 100.f) : 0;
    // A value that has no name in the enum falls back to the first area of a default record.
    if (EnumName(gameArea).empty()) gameArea = GameArea::Cave;
    EnsurePresent(discoveredSlots);
    EnsurePresent(playerStatus);
    playerStatus->Repair();
    // This shares the hub's object instead of copying it, so the repair below also corrects the
    // look that PlayerReference holds. Only when the hub has none is a default look made.
    if (!playerCharacteristic) playerCharacteristic = PlayerReference::PlayerCharacteristic;
    EnsurePresent(playerCharacteristic);
    playerCharacteristic->Repair();
    if (!playerInventory) playerInventory = NewGameInventory();
    playerInventory->Repair();
}

}  // namespace Morvaine
