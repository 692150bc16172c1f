#pragma once

#include "core/shared/date_time.hpp"
#include "data/player_model/build_data.hpp"

// Save files hold these records: their members' names and order are the file format.

namespace Morvaine {

struct PlayerStatusData {
    /// Of one kind: far more than the world holds, and far from what would overflow the meters they add to.
    static constexpr int MaxOrbs = 9999;

    int level = 1;
    int currentXP = 0;
    int attributePoints = 0;
    /// By OrbType. The live attributes count on this same list.
    std::shared_ptr<std::vector<int>> orbs = std::make_shared<std::vector<int>>(static_cast<size_t>(OrbType::LENGTH));
    int vitalityPoints = 0, strengthPoints = 0, dexterityPoints = 0, wisdomPoints = 0;

    /// Brings what was read from a file inside what play can reach: a level the road has, no negative experience,
    /// points or orbs, no attribute above its most, and a list of orbs of every kind.
    void Repair();

    FIELDS(PlayerStatusData, void, level, currentXP, attributePoints, orbs, vitalityPoints, strengthPoints,
           dexterityPoints, wisdomPoints)
};

/// The player's look, as indices into the lists of PlayerVisualSettings.
struct PlayerCharacteristicData {
    int appearenceIndex = 0, skinIndex = 0, hairIndex = 0;

    /// Sends an index that its list does not have back to the first entry.
    void Repair();

    FIELDS(PlayerCharacteristicData, void, appearenceIndex, skinIndex, hairIndex)
};

struct PlayerInventoryData {
    std::vector<Ref<RelicItemData>> RelicItems;
    std::vector<Ref<NoteItemData>> NoteItems;
    std::vector<Ref<CombatItemData>> CombatItems;
    OrderedMap<Ref<ItemData>, int> RefinableItemsRank;
    OrderedMap<Ref<CraftItemData>, int> CraftItems;
    OrderedMap<Ref<ConsumableItemData>, int> ConsumableItems;
    std::shared_ptr<PlayerBuildData> PrimaryBuild, SecondaryBuild;
    bool UsingPrimaryBuild = true;
    int Gold = 0;

    PlayerInventoryData() = default;
    /// The inventory of a new game.
    PlayerInventoryData(const DefaultInventory& start);

    /// Makes what was read from a file safe to use: both builds are there, items that the game no longer has are
    /// gone, and every refinable item has a rank that exists.
    void Repair();

    FIELDS(PlayerInventoryData, void, RelicItems, NoteItems, CombatItems, RefinableItemsRank, CraftItems,
           ConsumableItems, PrimaryBuild, SecondaryBuild, UsingPrimaryBuild, Gold)
};

/// The slot's key for the name of the ending that finished its journey ("DefeatAmon"), beside its GameSlotData, so
/// that the record keeps its form; missing while the journey goes on.
inline constexpr const char* JourneyEndingKey = "JourneyEnding";

/// What a slot keeps of the game and the player.
struct GameSlotData {
    /// Seconds; 0 in a slot that has not begun.
    float timePlayed = 0;
    DateTime lastTimePlayed;
    std::string roomAddress;
    /// The DoorDirection by which the player came in; None at a save point.
    int doorDirection = 0;
    Vector2 slotIndex;
    /// Percent.
    float explorationRate = 0;
    GameArea gameArea = GameArea::Cave;
    /// -1 easy, 0 normal, 1 hard.
    int difficultyMode = 0;
    /// Reserved.
    bool pad = false;
    OrderedMap<GameArea, float> timePerArea;
    /// The map appends to this same list.
    std::shared_ptr<std::vector<Vector2>> discoveredSlots = std::make_shared<std::vector<Vector2>>();
    std::shared_ptr<PlayerStatusData> playerStatus = std::make_shared<PlayerStatusData>();
    std::shared_ptr<PlayerCharacteristicData> playerCharacteristic;
    std::shared_ptr<PlayerInventoryData> playerInventory;

    GameSlotData();
    /// Without a look it has the first.
    GameSlotData(std::shared_ptr<PlayerInventoryData> inventoryData,
                 std::shared_ptr<PlayerCharacteristicData> characteristics);

    /// The current slot's record, repaired. In a slot without one: a new game's, with the look that the hub holds.
    static std::shared_ptr<GameSlotData> LoadCurrent();
    /// Fills in whatever a file left out, as a new game has it, and repairs the look and the inventory.
    void Repair();

    FIELDS(GameSlotData, void, timePlayed, lastTimePlayed, roomAddress, doorDirection, slotIndex, explorationRate,
           gameArea, difficultyMode, pad, timePerArea, discoveredSlots, playerStatus, playerCharacteristic,
           playerInventory)
};

}  // namespace Morvaine
