/*
 * Turns the JSON of a Tiled map into a checked RoomPlan, and a plan into its slots of the world
 * grid. The heading comes first, because it lays out the slots that doors and slot markers are
 * then matched to by position. The layers follow, groups included, and each object becomes a door,
 * the marking of a slot or an item. Slots marked as outside go only after that, and the footprint
 * is checked on what remains.
 */
#include "world/level/room_plan.hpp"

#include <algorithm>

#include "core/utils/collection_utils.hpp"
#include "engine/base/strings.hpp"
#include "engine/content/reader.hpp"
#include "engine/engine.hpp"

namespace Morvaine::Level {
namespace {

constexpr int MostSlotsAcross = 64;
constexpr int FarthestSlot = 500;
/// Far more than any drawn ground needs; the physics would spend its time on what no player sees.
constexpr size_t MostCorners = 1000;

/// Tiled lists properties as records; this makes them the members of one object.
Json PropertiesOf(const Json& owner) {
    Json properties = Json::MakeObject();
    for (const Json& property : owner.Get("properties").Elements()) {
        properties[property.Get("name").AsString()] = property.Get("value");
    }
    return properties;
}

// A missing member gives false, 0 or an empty text; one that is present must still convert to T.
template <class T>
T Optional(const Reader& reader, std::string_view member) {
    return reader.Has(member) ? reader[member].As<T>() : T{};
}

/// One tile is one unit; Tiled counts pixels, with y down.
class PlanReader {
public:
    explicit PlanReader(const Reader& map) : map(map), tile(map["tilewidth"].As<float>()) {
        // Written as a negation so that NaN is refused too; every length is later divided by this
        // number.
        if (!(tile > 0) || map["tileheight"].As<float>() != tile) map["tileheight"].Expected("square tiles");
    }

    // The order matters: an outside slot must still exist while the layers are read, or its own
    // marker would find no slot, and it must be gone before the footprint is judged. The plan is
    // moved out at the end, so a reader serves one call.
    RoomPlan Read() {
        ReadHeading();
        ReadLayers(map["layers"]);
        std::erase_if(plan.slots, [](const RoomPlan::Slot& slot) { return slot.outside; });
        CheckFootprint();
        return std::move(plan);
    }

private:
    int CountSlots(std::string_view member, float slotSize) const {
        const float count = map[member].As<float>() / slotSize;
        // Checked before the cast, which would hide a fraction: 36 tiles at 12 to a slot make 3
        // slots, while 30 make 2.5 and are refused.
        if (count < 1 || count > MostSlotsAcross || count != std::floor(count)) {
            map[member].Expected(
                fmt::format("a whole number of slots of {} tiles, from 1 to {} slots", slotSize, MostSlotsAcross));
        }
        return static_cast<int>(count);
    }

    void ReadHeading() {
        const Json json = PropertiesOf(map.json);
        const Reader properties(json, map, "properties");
        // The grid's axes have no 0: column -1 is next to column 1.
        const auto coordinate = [&](std::string_view member) {
            const int value = properties[member].As<int>();
            if (value == 0 || value < -FarthestSlot || value > FarthestSlot) {
                properties[member].Expected(fmt::format("a number from -{0} to {0} other than 0", FarthestSlot));
            }
            return value;
        };
        plan.corner = {coordinate("column"), coordinate("row")};
        plan.area = properties["area"].As<GameArea>();
        plan.nameTerm = Optional<std::string>(properties, "name");
        plan.base = Optional<std::string>(properties, "base");
        plan.terrain = Optional<std::string>(properties, "terrain");
        plan.ledge = Optional<std::string>(properties, "ledge");
        plan.cells = {CountSlots("width", RoomPlan::SlotSize.x), CountSlots("height", RoomPlan::SlotSize.y)};
        // Doors and slot markers look up their slot here, so the whole rectangle is laid out
        // before any layer is read. A room of 2 by 2 gives (0, 0), (1, 0), (0, 1), (1, 1).
        for (int row = 0; row < plan.cells.y; ++row) {
            for (int column = 0; column < plan.cells.x; ++column) plan.slots.push_back({.cell = {column, row}});
        }
    }

    void ReadLayers(const Reader& layers) {
        for (size_t i = 0; i < layers.Count(); ++i) {
            const Reader layer = layers[i];
            // A group holds layers rather than objects, and may hold further groups.
            if (layer.Has("layers")) {
                ReadLayers(layer["layers"]);
                continue;
            }
            const Reader objects = layer["objects"];
            for (size_t k = 0; k < objects.Count(); ++k) ReadObject(objects[k]);
        }
    }

    // Turning y over leaves positions counted down from the map's top, so ReadObject adds the
    // map's height; corners are relative to their object and need no such shift.
    Vector2 Units(const Reader& point) const { return {point["x"].As<float>() / tile, -point["y"].As<float>() / tile}; }

    std::vector<Vector2> Outline(const Reader& object) const {
        std::vector<Vector2> outline;
        if (object.Has("polygon")) {
            const Reader corners = object["polygon"];
            for (size_t i = 0; i < corners.Count(); ++i) outline.push_back(Units(corners[i]));
        } else if (const float width = Optional<float>(object, "width") / tile; width > 0) {
            const float height = object["height"].As<float>() / tile;
            // Tiled places a rectangle by its top-left corner, so the outline hangs below the
            // position: 5 by 3 tiles give (0, 0), (0, -3), (5, -3), (5, 0).
            outline = {{0, 0}, {0, -height}, {width, -height}, {width, 0}};
        }
        // Tiled turns objects clockwise, hence the minus sign now that y points up.
        for (Vector2& corner : outline) corner = Rotated(corner, -Optional<float>(object, "rotation"));
        return outline;
    }

    void ReadObject(const Reader& object) {
        // With 16-pixel tiles and a map 16 tiles high, an object at pixel (32, 64) becomes (2, -4)
        // and then (2, 12).
        RoomPlan::Item item{
            Optional<std::string>(object, "name"), object[object.Has("class") ? "class" : "type"].As<std::string>(),
            Units(object) + Vector2{0, map["height"].As<float>()}, Outline(object), PropertiesOf(object.json)};
        // An unnamed object takes the last part of its kind and its id: "Props/Crate" with id 12
        // becomes "Crate 12". Without a slash, rfind gives npos, which plus 1 wraps to 0 and keeps
        // the whole kind.
        if (item.name.empty())
            item.name = fmt::format("{} {}", item.kind.substr(item.kind.rfind('/') + 1), object["id"].As<int>());
        const Reader named(object.json, object, item.name);
        // Doors and slot markers leave before the test for a repeated name, so they may share one.
        if (item.kind == "Door" || item.kind == "Slot")
            return ReadMarker(item, Reader(item.properties, named, "properties"));
        if (item.kind == "Terrain" || item.kind == "Ledge") CheckGround(item, named);
        // The template keys its children by item name, so a second item of the same name would
        // overwrite the first.
        if (std::ranges::count(plan.items, item.name, &RoomPlan::Item::name) > 0)
            named.Fail("another object has this name");
        plan.items.push_back(std::move(item));
    }

    /// Ground that the physics can hold: a polygon of a sane number of corners, all of them in or about the room.
    void CheckGround(const RoomPlan::Item& item, const Reader& named) const {
        if (item.outline.size() < 3) named.Fail("ground must be a polygon or a rectangle");
        if (item.outline.size() > MostCorners) {
            named.Fail(fmt::format("ground has {} corners, more than the {} that a piece of ground may have",
                                   item.outline.size(), MostCorners));
        }
        // One slot of margin round the room, for ground that runs on under a door.
        const Vector2 size =
            Vector2{static_cast<float>(plan.cells.x), static_cast<float>(plan.cells.y)} * RoomPlan::SlotSize;
        for (const Vector2 corner : item.outline) {
            const Vector2 at = item.position + corner;
            // For a room of 2 by 1 slots, x may run from -12 to 36 and y from -8 to 16. A NaN
            // fails these comparisons and so counts as outside.
            const bool inside = at.x >= -RoomPlan::SlotSize.x && at.x <= size.x + RoomPlan::SlotSize.x &&
                                at.y >= -RoomPlan::SlotSize.y && at.y <= size.y + RoomPlan::SlotSize.y;
            if (!inside) {
                named.Fail(fmt::format("a corner of the ground lies at ({}, {}), far outside the room", at.x, at.y));
            }
        }
    }

    void ReadMarker(const RoomPlan::Item& item, const Reader& properties) {
        const Vector2 at = item.position / RoomPlan::SlotSize;
        // Rounded down, not toward zero, so that a marker just left of the map falls in column -1
        // and is refused. Position (30, 5) gives (2.5, 0.625), which is cell (2, 0).
        const auto slot =
            std::ranges::find(plan.slots, Vector2Int{FloorToInt(at.x), FloorToInt(at.y)}, &RoomPlan::Slot::cell);
        if (slot == plan.slots.end()) properties.Fail("it lies outside the map");
        // The marker's own position becomes the special point. A second marker in the same slot
        // replaces what the first one set.
        if (item.kind == "Slot") {
            ReadMarks(*slot, properties);
            slot->forceWall = Optional<bool>(properties, "forceWall");
            slot->outside = Optional<bool>(properties, "outside");
            slot->specialPoint = item.position;
            return;
        }
        const auto side = properties["side"].As<DoorDirection>();
        // Reverse knows only the four single sides, so None and combined sides are both refused
        // here.
        if (Reverse(side) == DoorDirection::None) properties["side"].Expected("Up, Down, Left or Right");
        if (std::ranges::count(slot->doors, side, &RoomPlan::Door::side) > 0) {
            properties.Fail("its slot already has a door on that side");
        }
        // The marker lies inside the slot, where the player is to stand; the template works out
        // the trigger's place from the slot and the side.
        slot->doors.push_back({side, item.position, Optional<bool>(properties, "ignoreDoor")});
    }

    /// One mark, or several with commas between: the first is the anchor's, which travel and loading look for.
    static void ReadMarks(RoomPlan::Slot& slot, const Reader& properties) {
        slot.marks.clear();
        slot.type = ReferenceType::MapReference;
        if (!properties.Has("marks")) return;
        const Reader marks = properties["marks"];
        const std::string list = marks.As<std::string>();
        // "SavePoint, Seller" gives both marks in that order and makes SavePoint the type.
        for (const std::string_view piece : Split(list, ',')) {
            const Json word{std::string(Trim(piece))};
            const auto mark = Reader(word, properties, "marks").As<ReferenceType>();
            if (std::ranges::count(slot.marks, mark) > 0) marks.Fail(fmt::format("{} is marked twice", EnumName(mark)));
            slot.marks.push_back(mark);
        }
        slot.type = slot.marks.front();
    }

    /// Every slot must be reachable from the first, and a door must lead out of the room.
    void CheckFootprint() const {
        // The search below starts from the first slot, so there must be one.
        if (plan.slots.empty()) map.Fail("the room covers no slot");
        std::vector<const RoomPlan::Slot*> reached{&plan.slots.front()};
        // The list grows while it is walked, so it is indexed afresh each time; adding each slot
        // only once ends the loop.
        for (size_t i = 0; i < reached.size(); ++i) {
            const RoomPlan::Slot& slot = *reached[i];
            for (const Vector2Int step : CollectionUtils::IntSides) {
                const RoomPlan::Slot* next = plan.Find(slot.cell + step);
                // The template links a side to its door before its neighbour, so such a door would
                // cut the two anchors apart. A door toward a dropped outside slot is allowed.
                if (next && std::ranges::count(slot.doors, ToDoorDirection(step), &RoomPlan::Door::side) > 0) {
                    map.Fail(fmt::format("a {} door leads into its own room", EnumName(ToDoorDirection(step))));
                }
                if (next && std::ranges::count(reached, next) == 0) reached.push_back(next);
            }
        }
        if (reached.size() != plan.slots.size()) map.Fail("the room's slots do not hang together");
    }

    // Held by reference: the Reader must outlive this object.
    const Reader& map;
    float tile;
    RoomPlan plan;
};

}  // namespace

RoomPlan RoomPlan::Read(const ContentFile& file) {
    Json json;
    try {
        json = Json::Parse(file.Bytes());
    } catch (const ContentError& error) {
        // The parser is given only bytes, so the file's name is added here.
        throw ContentError(fmt::format("{}: {}", file.name, error.what()));
    }
    const ReadContext context{file.name};
    const Reader map(json, context);
    return PlanReader(map).Read();
}

// The pointer leads into slots and holds only while that vector is unchanged.
const RoomPlan::Slot* RoomPlan::Find(Vector2Int cell) const {
    const auto found = std::ranges::find(slots, cell, &Slot::cell);
    return found == slots.end() ? nullptr : &*found;
}

// The first slot is entered as the Room and the rest as References, all carrying the first slot's
// index. Ignored doors are left out of the sides.
std::vector<MapSlot> RoomPlan::GridSlots(const std::string& address) const {
    std::vector<MapSlot> grid;
    for (const Slot& slot : slots) {
        DoorDirection sides = DoorDirection::None;
        for (const Door& door : slot.doors) {
            if (!door.ignored) sides = sides | door.side;
        }
        grid.push_back({corner.Moved(slots.front().cell), corner.Moved(slot.cell), area,
                        grid.empty() ? SlotType::Room : SlotType::Reference, sides, slot.type, slot.forceWall, address,
                        nameTerm, slot.marks});
    }
    return grid;
}

}  // namespace Morvaine::Level
