// Makes each Tiled map of the content a room template.

#include <algorithm>
#include <filesystem>

#include "engine/base/strings.hpp"
#include "engine/engine.hpp"
#include "world/level/room_plan.hpp"

namespace Morvaine::Level {
namespace {

/// An anchor hears only entries, so the player's sensor must never be in two at once: they stay this far inside
/// their slots, and the doors as far outside.
constexpr float SensorClearance = 0.15f;
/// Deep enough that the fastest fall cannot skip a door.
constexpr float DoorDepth = 3;

constexpr std::pair<const char*, Vector2Int> Links[] = {
    {"up", {0, 1}}, {"right", {1, 0}}, {"down", {0, -1}}, {"left", {-1, 0}}};

Json ToJson(Vector2 v) { return Json::MakeArray({double{v.x}, double{v.y}}); }

Vector2 ToVector(Vector2Int v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

Vector2 CenterOf(Vector2Int cell) { return (ToVector(cell) + Vector2{0.5f, 0.5f}) * RoomPlan::SlotSize; }

std::string AnchorName(Vector2Int cell) { return fmt::format("Anchor {} {}", cell.x, cell.y); }

Json TriggerBox(const char* layer, Vector2 center, Vector2 size) {
    Json object;
    object["layer"] = layer;
    object["position"] = ToJson(center);
    object["BoxCollider"]["isTrigger"] = true;
    object["BoxCollider"]["size"] = ToJson(size);
    return object;
}

Json DoorObject(const RoomPlan::Slot& slot, const RoomPlan::Door& door, Vector2Int step) {
    const Vector2 reach = RoomPlan::SlotSize / 2 + Vector2{1, 1} * (SensorClearance + DoorDepth / 2);
    const Vector2 center = CenterOf(slot.cell) + ToVector(step) * reach;
    const Vector2 span = RoomPlan::SlotSize - Vector2{4, 4} * SensorClearance;
    Json object = TriggerBox("Sensor", center, step.x != 0 ? Vector2{DoorDepth, span.y} : Vector2{span.x, DoorDepth});
    object["children"]["Spawn"]["position"] = ToJson(door.spawnPoint - center);
    object["DoorMap"]["spawnPoint"] = "#Spawn";
    object["DoorMap"]["ignoreDoor"] = door.ignored;
    return object;
}

void AddAnchor(Json& children, const RoomPlan& plan, const RoomPlan::Slot& slot) {
    const Vector2 center = CenterOf(slot.cell);
    Json object = TriggerBox("Sensor", center, RoomPlan::SlotSize - Vector2{2, 2} * SensorClearance);
    Json anchor;
    anchor["referenceType"] = std::string(EnumName(slot.type));
    anchor["forceWall"] = slot.forceWall;
    if (slot.specialPoint) {
        object["children"]["Special point"]["position"] = ToJson(*slot.specialPoint - center);
        anchor["specialPoint"] = "#Special point";
    }
    for (const auto& [link, step] : Links) {
        const auto door = std::ranges::find(slot.doors, ToDoorDirection(step), &RoomPlan::Door::side);
        if (door != slot.doors.end()) {
            const std::string name = fmt::format("Door {} {} {}", slot.cell.x, slot.cell.y, link);
            children[name] = DoorObject(slot, *door, step);
            anchor[link] = "#" + name;
        } else if (plan.Find(slot.cell + step)) {
            anchor[link] = "#" + AnchorName(slot.cell + step);
        }
    }
    object["MapReference"] = std::move(anchor);
    children[AnchorName(slot.cell)] = std::move(object);
}

/// A side of a slot that opens onto neither a door nor another slot of the room is walled just beyond the room's edge,
/// out of the camera's sight: whoever runs, leaps or is thrown past the last of the ground there meets a wall rather
/// than the void under the world.
void AddEdgeWalls(Json& children, const RoomPlan& plan) {
    constexpr float Thickness = 1;
    for (const RoomPlan::Slot& slot : plan.slots) {
        for (const auto& [link, step] : Links) {
            if (step.x == 0 || plan.Find(slot.cell + step)) continue;
            if (std::ranges::find(slot.doors, ToDoorDirection(step), &RoomPlan::Door::side) != slot.doors.end())
                continue;
            Json wall;
            wall["layer"] = "Ground";
            wall["position"] =
                ToJson(CenterOf(slot.cell) + ToVector(step) * (RoomPlan::SlotSize.x / 2 + Thickness / 2));
            wall["BoxCollider"]["size"] = ToJson({Thickness, RoomPlan::SlotSize.y + 2 * Thickness});
            children[fmt::format("Edge {} {} {}", slot.cell.x, slot.cell.y, link)] = std::move(wall);
        }
    }
}

Json GroundObject(const RoomPlan& plan, const RoomPlan::Item& item) {
    const bool ledge = item.kind == "Ledge";
    Json points, object;
    for (const Vector2 corner : item.outline) points.Append(ToJson(corner));
    if (const std::string& look = ledge ? plan.ledge : plan.terrain; !look.empty()) {
        object["extends"] = look;
        object["TerrainRenderer"]["points"] = points;
    }
    object["layer"] = ledge ? "Platform" : "Ground";
    object["PolygonCollider"]["oneWay"] = ledge;
    object["PolygonCollider"]["points"] = std::move(points);
    return object;
}

/// Tiled has no lists or records, so a text that begins like one is read as JSON.
Json PropertyValue(const Json& value, const std::string& where) {
    if (!value.AsString().starts_with('[') && !value.AsString().starts_with("{\"")) return value;
    try {
        return Json::Parse(value.AsString());
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", where, error.what()));
    }
}

Json ItemObject(const RoomPlan& plan, const RoomPlan::Item& item, const std::string& file) {
    Json object;
    if (item.kind == "Terrain" || item.kind == "Ledge") {
        object = GroundObject(plan, item);
    } else if (!item.kind.empty()) {
        object["extends"] = item.kind;
    }
    object["position"] = ToJson(item.position);
    for (const auto& [path, value] : item.properties.Members()) {
        Json* place = &object;
        for (const std::string_view member : Split(path, '.')) place = &(*place)[member];
        *place = PropertyValue(value, fmt::format("{}: {}: {}", file, item.name, path));
    }
    return object;
}

std::shared_ptr<Asset> LoadRoom(const ContentFile& file, const std::string&) {
    const RoomPlan plan = RoomPlan::Read(file);
    Json children;
    const Vector2 size = ToVector(plan.cells) * RoomPlan::SlotSize;
    children["Room bounds"] = TriggerBox("RoomBounds", size / 2, size);
    // Where a backdrop lies true: the camera sees its layers as drawn from the middle of the room.
    children["Room centre"]["position"] = ToJson(size / 2);
    for (const RoomPlan::Slot& slot : plan.slots) AddAnchor(children, plan, slot);
    AddEdgeWalls(children, plan);
    for (const RoomPlan::Item& item : plan.items) children[item.name] = ItemObject(plan, item, file.name);

    Json root;
    if (!plan.base.empty()) root["extends"] = plan.base;
    Json& room = root["RoomController"];
    room["roomArea"] = std::string(EnumName(plan.area));
    room["sceneBounds"] = "#Room bounds";
    room["firstMap"] = "#" + AnchorName(plan.slots.front().cell);
    if (!plan.nameTerm.empty()) room["roomName"] = plan.nameTerm;
    root["children"] = std::move(children);
    return Catalogue::Build(Catalogue::Expand(std::move(root), file.name), file.name,
                            std::filesystem::path(file.name).stem());
}

AT_STARTUP(Catalogue::AddFormat(".tmj", {.load = LoadRoom}));

}  // namespace
}  // namespace Morvaine::Level
