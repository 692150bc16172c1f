/*
 * Builds the world grid out of the room plans in the catalogue and answers lookups on it.
 * OnValidate reads and checks each plan, hands the slots to Fill, which sizes and fills the grid,
 * and then checks the doors against the finished grid. Lookups by index go through PlaceOfSlot,
 * which turns a signed index into a place in one flat vector and depends on the current size. A
 * missing template, an overlap or a door onto an empty slot ends the loading with a ContentError.
 */
#include "world/level/map_data.hpp"

#include <algorithm>

#include "engine/content/catalogue.hpp"
#include "engine/engine.hpp"
#include "world/level/room_plan.hpp"

namespace Morvaine::Level {

REGISTER(MapData);

bool MapData::IsValid(SlotIndex index) const {
    // The axes have no row or column 0: with a size of 3 the columns run -3, -2, -1, 1, 2, 3.
    return index.x != 0 && index.y != 0 && index.x >= -size.x && index.x <= size.x && index.y >= -size.y &&
           index.y <= size.y;
}

size_t MapData::PlaceOfSlot(SlotIndex index) const {
    const int quadrant = (index.y < 0 ? 2 : 0) + (index.x < 0 ? 1 : 0);
    // Needs a valid index. With size (3, 2), slot (-2, 1) lies in quadrant 1 and gets (1 * 3 + 2 -
    // 1) * 2 + 1 - 1 = 8; the farthest slot, (-3, -2), gets 23, the last of 24 places.
    return static_cast<size_t>((quadrant * size.x + std::abs(index.x) - 1) * size.y + std::abs(index.y) - 1);
}

const MapSlot& MapData::operator[](SlotIndex index) const {
    if (!IsValid(index)) throw std::out_of_range("The slot " + index.ToString() + " is off the map");
    return slots[PlaceOfSlot(index)];
}

const MapSlot* MapData::FindOccupied(SlotIndex index) const {
    return IsValid(index) && !(*this)[index].IsEmpty() ? &(*this)[index] : nullptr;
}

bool MapData::HasRoom(std::string_view roomAddress) const {
    return std::ranges::any_of(slots,
                               [&](const MapSlot& slot) { return !slot.IsEmpty() && slot.Address == roomAddress; });
}

const MapSlot& MapData::FindRoom(std::string_view roomAddress) const {
    const auto found = std::ranges::find(slots, roomAddress, &MapSlot::Address);
    if (found == slots.end() || found->IsEmpty()) {
        throw NullReferenceError(fmt::format("Cannot find the Room Address {}", roomAddress));
    }
    return *found;
}

SlotIndex MapData::RegularIndexToSlot(Vector2Int regular) const {
    const Vector2Int last = RealSize() - Vector2Int{1, 1};
    // With a size of 2 the regular columns 0 to 3 stand for -2, -1, 1 and 2, so Moved has to step
    // over the missing 0.
    return SlotIndex(-size.x, -size.y).Moved({Clamp(regular.x, 0, last.x), Clamp(regular.y, 0, last.y)});
}

namespace {

/// Every template that the room's map names exists: its base, its ground and each object's.
void CheckTemplates(const RoomPlan& plan, const std::string& file) {
    const auto check = [&](const std::string& address, const std::string& what) {
        if (!address.empty() && !Catalogue::Contains(address))
            throw ContentError(fmt::format("{}: {}: there is no template \"{}\"", file, what, address));
    };
    check(plan.base, "its base");
    check(plan.terrain, "its terrain");
    check(plan.ledge, "its ledges");
    for (const RoomPlan::Item& item : plan.items) {
        if (item.kind != "Terrain" && item.kind != "Ledge") check(item.kind, item.name);
    }
}

}  // namespace

void MapData::OnValidate() {
    std::vector<MapSlot> occupied;
    std::vector<std::pair<std::string, RoomPlan>> plans;
    for (const std::string& room : Catalogue::WithLabel(roomLabel)) {
        const ContentFile& file = *Catalogue::FindFile(room);
        RoomPlan plan = RoomPlan::Read(file);
        CheckTemplates(plan, file.name);
        std::ranges::copy(plan.GridSlots(room), std::back_inserter(occupied));
        plans.emplace_back(file.name, std::move(plan));
    }
    // The door check needs the whole grid filled first, since a door may lead to a room whose plan
    // is read later.
    Fill(occupied);
    // A door must open onto a room: one into an empty slot would drop the hero into nothing.
    for (const auto& [file, plan] : plans) {
        for (const RoomPlan::Slot& slot : plan.slots) {
            for (const RoomPlan::Door& door : slot.doors) {
                // A door at cell (2, 0) of a room with corner (1, 1) sits in slot (3, 1); on the
                // right side, it must find a room at (4, 1).
                const SlotIndex beyond = plan.corner.Moved(slot.cell).Moved(ToOffsetList(door.side).front());
                if (FindOccupied(beyond)) continue;
                throw ContentError(fmt::format("{}: the {} door at ({}, {}) opens onto the empty slot ({})", file,
                                               EnumName(door.side), door.spawnPoint.x, door.spawnPoint.y,
                                               beyond.ToString()));
            }
        }
    }
}

void MapData::Fill(const std::vector<MapSlot>& occupied) {
    size = {1, 1};
    for (const MapSlot& slot : occupied) {
        // One more than the farthest slot leaves the empty ring: a slot at (3, -2) asks for a size
        // of at least (4, 3).
        size = {std::max(size.x, std::abs(slot.SlotIndex.x) + 1), std::max(size.y, std::abs(slot.SlotIndex.y) + 1)};
    }
    // The old cells are replaced, so pointers got from FindOccupied do not outlive a refill.
    slots.assign(static_cast<size_t>(RealSize().x * RealSize().y), {});
    for (int row = 0; row < RealSize().y; ++row) {
        for (int column = 0; column < RealSize().x; ++column) {
            const SlotIndex index = RegularIndexToSlot({column, row});
            slots[PlaceOfSlot(index)].SlotIndex = index;
        }
    }
    for (const MapSlot& slot : occupied) {
        MapSlot& cell = slots[PlaceOfSlot(slot.SlotIndex)];
        if (!cell.IsEmpty()) {
            const auto file = [](const std::string& address) {
                const ContentFile* found = Catalogue::FindFile(address);
                return found ? found->name : address;
            };
            throw ContentError(fmt::format("{} and {} both cover the slot ({})", file(cell.Address), file(slot.Address),
                                           slot.SlotIndex.ToString()));
        }
        cell = slot;
    }
}

}  // namespace Morvaine::Level
