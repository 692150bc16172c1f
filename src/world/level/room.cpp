/*
 * Treats a room as a graph of anchors and doors, one slot apart, and turns touches of their
 * triggers into slot changes and room loads. The searches over a room share one depth-first walk
 * from firstMap, which works out each node's offset in slots. On creation the room stores these
 * offsets in its nodes and each anchor tells its doors their side; the triggers rely on both. A
 * door's offset is the slot beyond its anchor, so it already points at the next room.
 */
#include "world/level/room.hpp"

#include <algorithm>

#include "data/player_model/player_reference.hpp"
#include "engine/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Level {

REGISTER(NodeMap);
REGISTER(DoorMap);
REGISTER(MapReference);
REGISTER(Room);

namespace {

struct PlacedNode {
    Ref<NodeMap> node;
    Vector2Int offset;
};

void Walk(NodeMap* node, Vector2Int offset, std::vector<PlacedNode>& visited) {
    // Anchors can link back to each other, so without the test for visited nodes the walk would
    // not end. A node reached by two paths keeps the offset of the first.
    if (!node || std::ranges::any_of(visited, [&](const PlacedNode& seen) { return seen.node == node; })) return;
    visited.push_back({node, offset});
    if (const auto* anchor = dynamic_cast<MapReference*>(node)) {
        for (const auto& [neighbour, step] : anchor->Nodes()) Walk(neighbour, offset + step, visited);
    }
}

/// Depth first.
std::vector<PlacedNode> NodesOf(const Room& room) {
    std::vector<PlacedNode> nodes;
    Walk(room.firstMap, {}, nodes);
    return nodes;
}

}  // namespace

void DoorMap::OnTriggerEnter(Collider&) {
    // A hole in the floor takes whoever falls into it: refused there, a thrown hero would fall out of the world.
    if (PlayerReference::Thrown && doorDirection != DoorDirection::Down) {
        refused = true;
        return;
    }
    Open();
}

void DoorMap::OnTriggerStay(Collider& other) {
    // Once the hero is no longer thrown, a door that refused him can still open without his
    // leaving the trigger and coming back.
    if (!refused || PlayerReference::Thrown) return;
    const Ref<Rigidbody> body = other.AttachedBody();
    if (!body) return;
    const Vector2 side = doorDirection == DoorDirection::Left    ? Vector2{-1, 0}
                         : doorDirection == DoorDirection::Right ? Vector2{1, 0}
                         : doorDirection == DoorDirection::Up    ? Vector2{0, 1}
                                                                 : Vector2{0, -1};
    // Just a hero moving outward goes through. At a right door the velocity (3, -5) gives 3 and
    // opens it; (-2, 0) gives -2 and leaves it shut.
    if (Dot(body->velocity, side) <= 0.1f) return;
    // Cleared first, so that the next stay does not open the door again.
    refused = false;
    Open();
}

void DoorMap::OnTriggerExit(Collider&) { refused = false; }

void DoorMap::Open() {
    // Both setters must run before the load: CurrentIndex reads the offset, and the placement may
    // use the door position. From a room at (3, 1), a right door with offset (2, 0) leads to slot
    // (5, 1), entered from the left.
    LevelPositionController::SetLocalOffset(Offset);
    LevelPositionController::SetDoorPosition(transform->Position());
    LevelManager::LoadRoomAsync(LevelManager::CurrentIndex(), Reverse(doorDirection));
}

std::array<MapReference::Link, 4> MapReference::Nodes() const {
    return {{{up, {0, 1}}, {right, {1, 0}}, {down, {0, -1}}, {left, {-1, 0}}}};
}

DoorDirection MapReference::GetDoorDirectionsEnum(bool includeIgnored) const {
    DoorDirection sides = DoorDirection::None;
    for (const auto& [node, step] : Nodes()) {
        const Ref<DoorMap> door = node.As<DoorMap>();
        if (door && (includeIgnored || !door->ignoreDoor)) sides = sides | ToDoorDirection(step);
    }
    return sides;
}

Vector3 MapReference::GetPosition(DoorDirection side) const {
    for (const auto& [node, step] : Nodes()) {
        if (ToDoorDirection(step) != side) continue;
        if (const Ref<DoorMap> door = node.As<DoorMap>()) return door->spawnPoint->Position();
        // An anchor on that side means the room goes on there, so the search follows the row or
        // column to its outer door. The links in one direction must come to an end.
        if (const Ref<MapReference> anchor = node.As<MapReference>()) return anchor->GetPosition(side);
    }
    // Coming in through a side that has no door means the map and the room it leads to disagree.
    if (side != DoorDirection::None)
        Log::Warning("{} has no door {}: the hero comes in elsewhere", Name(), EnumName(side));
    return GetSpecialPosition();
}

Vector3 MapReference::GetSpecialPosition() const {
    if (specialPoint) return specialPoint->Position();
    for (const auto& [node, step] : Nodes()) {
        const Ref<DoorMap> door = node.As<DoorMap>();
        if (door && !door->ignoreDoor) return door->spawnPoint->Position();
    }
    return transform->Position();
}

void MapReference::OnCreated() {
    for (const auto& [node, step] : Nodes()) {
        if (const Ref<DoorMap> door = node.As<DoorMap>()) door->doorDirection = ToDoorDirection(step);
    }
}

void MapReference::OnTriggerEnter(Collider&) {
    LevelPositionController::SetLocalOffset(Offset);
    referenceIndex = LevelManager::CurrentIndex();
}

void Room::OnCreated() {
    for (const auto& [node, offset] : NodesOf(*this)) node->Offset = offset;
}

Ref<MapReference> Room::FindReferenceByOffset(Vector2Int wanted) const {
    for (const auto& [node, offset] : NodesOf(*this)) {
        if (const Ref<MapReference> anchor = node.As<MapReference>(); anchor && offset == wanted) return anchor;
    }
    return nullptr;
}

std::pair<Ref<MapReference>, Vector2Int> Room::FindSpecialMap(ReferenceType type) const {
    for (const auto& [node, offset] : NodesOf(*this)) {
        const Ref<MapReference> anchor = node.As<MapReference>();
        if (anchor && anchor->referenceType == type) return {anchor, offset};
    }
    return {};
}

std::vector<Ref<DoorMap>> Room::GetAllDoors() const {
    std::vector<Ref<DoorMap>> doors;
    for (const PlacedNode& placed : NodesOf(*this)) {
        if (const Ref<DoorMap> door = placed.node.As<DoorMap>()) doors.push_back(door);
    }
    return doors;
}

}  // namespace Morvaine::Level
