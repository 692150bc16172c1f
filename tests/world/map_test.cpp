/*
 * Checks the arithmetic of slots, then feeds small hand-written maps through the content loader.
 * MapWith wraps a list of objects into a complete map, which a test adds as a room file before it
 * loads the room or the whole world. A sound map is followed as far as single pixels of the drawn
 * map, and bad ones must be refused with an error that names the file and the fault.
 */
#include <fmt/ranges.h>

#include "support/game_test.hpp"
#include "world/level/room.hpp"
#include "world/map/map_texture_drawer.hpp"

namespace Morvaine::Level {
namespace {

using Maps = GameTest;

/// A map of two slots by two, a pixel a unit.
std::string MapWith(const std::string& objects, int column = 40) {
    // Doubled braces are literal ones to fmt. The room starts at row -1 and is two slots high, so
    // its upper row is 1. The default column 40 keeps it clear of the developers' rooms.
    return fmt::format(R"({{"width": 24, "height": 16, "tilewidth": 1, "tileheight": 1, "layers": [{{"objects": [{}]}}],
        "properties": [{{"name": "column", "value": {}}}, {{"name": "row", "value": -1}},
                       {{"name": "area", "value": "Forest"}}]}})",
                       objects, column);
}

TEST(SlotIndices, SkipTheZeroOfEachAxis) {
    const struct {
        SlotIndex from;
        Vector2Int steps;
        SlotIndex to;
    } moves[] = {
        {{3, 1}, {0, -1}, {3, -1}}, {{-1, 4}, {1, 0}, {1, 4}}, {{1, -2}, {-3, 5}, {-3, 4}}, {{3, 3}, {1, 0}, {4, 3}}};
    for (const auto& move : moves) {
        // From (1, -2) by (-3, 5): x goes 1, -1, -2, -3 and y goes -2, -1, 1, 2, 3, 4, which gives
        // (-3, 4). FindOffset must give the same steps back.
        EXPECT_EQ(move.from.Moved(move.steps), move.to);
        EXPECT_EQ(move.to.FindOffset(move.from), move.steps);
    }
    // Floor turns 0.6 into 0, which becomes slot 1, and -0.2 into -1, which stays. Truncate cuts
    // towards zero and keeps the zero.
    EXPECT_EQ(SlotIndex::Floor({0.6f, -0.2f}), SlotIndex(1, -1));
    EXPECT_EQ(SlotIndex::Truncate({2.7f, -0.4f}).ToString(), "2, 0");
    EXPECT_EQ(SlotIndex::Parse("0, -2"), SlotIndex(1, -2));
    for (const char* bad : {"4,-2", "1, 2, 3", ""}) EXPECT_THROW(SlotIndex::Parse(bad), std::invalid_argument);
}

TEST_F(Maps, AnLShapedRoomGivesAnchorsObjectsAndWalls) {
    AddContent("props/post.json", R"({"BoxCollider": {"size": 2}})");
    // Heights are counted from the top, so y = 4 of 16 is 12 in the world. With slots of 12 by 8,
    // the point (18, 12) falls in the right column and the upper row, and that slot is left out.
    AddContent("rooms/Room_Corner.tmj", MapWith(R"(
        {"name": "Rock", "type": "Slot", "x": 18, "y": 4, "properties": [{"name": "outside", "value": true}]},
        {"name": "Post", "type": "props/post", "x": 3, "y": 15,
         "properties": [{"name": "BoxCollider.offset", "value": "[0, 4]"}]})"));
    const Ref<Room> room = Catalogue::Load<Room>("Room_Corner");
    EXPECT_TRUE(room->FindReferenceByOffset({0, 1}));
    EXPECT_FALSE(room->FindReferenceByOffset({1, 1}));
    // The post stands at (3, 16 - 15) = (3, 1); the offset of 4 lifts the box's centre to 5.
    // Bounds take half the size, hence 1 for a box of 2.
    EXPECT_EQ(room->transform->Find("Post")->GetComponent<Collider>()->GetBounds(), (Bounds{{3, 5}, {1, 1}}));

    MapSettings& settings = *Catalogue::Load<MapSettings>("world/map");
    settings.wallSizePercentage = 30;  // walls three pixels thick
    settings.doorSizePercentage = 40;
    // Ten pixels a slot, so the percentages above are tenths. The order matters: walls go over the
    // fill, and doors are then opened in the walls.
    MapTextureDrawer drawer(*settings.mapData, settings, 10);
    drawer.DrawRooms();
    drawer.DrawWalls();
    drawer.DrawDoors();
    // Pixels are counted within their slot. A right-hand wall three thick covers x = 7 to 9, so 7
    // is its innermost column. Slot (40, -1) has no wall on its right because the room goes on
    // there, but its upper right corner meets the slot left out.
    const struct {
        const char* what;
        SlotIndex slot;
        Vector2Int pixel;
        Color color;
    } pixels[] = {
        {"no wall inside a room", {40, -1}, {9, 5}, settings.forestFill},
        {"an outer wall", {41, -1}, {7, 5}, settings.wallDefault},
        {"the inner corner", {40, -1}, {8, 8}, settings.wallDefault},
        {"the slot left out", {41, 1}, {5, 5}, settings.background},
        {"a door's stub", {-1, 1}, {0, 3}, settings.wallDefault},
        {"a door's opening", {-1, 1}, {0, 4}, settings.caveFill},
        {"a door's other stub", {-1, 1}, {0, 6}, settings.wallDefault},
    };
    for (const auto& p : pixels) {
        // Slot numbers skip zero, so they are first turned into plain grid cells before being
        // multiplied into pixels.
        const Vector2Int cell = settings.mapData->SlotIndexToRegular(p.slot);
        EXPECT_EQ(drawer.Texture.GetPixel(cell.x * 10 + p.pixel.x, cell.y * 10 + p.pixel.y).ToHex(), p.color.ToHex())
            << p.what;
    }
}

TEST_F(Maps, ABadMapNamesItsFileAndItsFault) {
    // A height of 15 puts the door in the lower row. There x = 30 is beyond the width of 24, a
    // Right door at x = 1 faces the room's other column, and x = 1 and x = 2 share one slot.
    const auto door = [](int x, const char* side) {
        return fmt::format(R"({{"name": "Way", "type": "Door", "x": {}, "y": 15,
            "properties": [{{"name": "side", "value": "{}"}}]}})",
                           x, side);
    };
    const std::pair<std::string, const char*> maps[] = {
        {MapWith(door(30, "Left")), "outside the map"},
        {MapWith(door(1, "Sideways")), "Way"},
        {MapWith(door(1, "Right")), "into its own room"},
        {MapWith(door(1, "Left") + "," + door(2, "Left")), "already has a door"},
        {MapWith(R"({"name": "Dot", "type": "Terrain", "x": 1, "y": 1})"), "polygon"},
        // The physics would abort on the first, and take a minute over the second while the hero fell through it.
        {MapWith(R"({"name": "Far", "type": "Terrain", "x": 1, "y": 1,
                     "polygon": [{"x": 0, "y": 0}, {"x": 1e30, "y": 0}, {"x": 0, "y": 1}]})"),
         "Far: a corner of the ground lies at (1e+30"},
        {MapWith(fmt::format(R"({{"name": "Fine", "type": "Ledge", "x": 1, "y": 1, "polygon": [{}]}})",
                             fmt::join(std::vector<std::string>(100000, R"({"x": 0.5, "y": 0.5})"), ", "))),
         "Fine: ground has 100000 corners"},
        {MapWith(R"({"name": "Rest", "type": "Slot", "x": 3, "y": 15,
                     "properties": [{"name": "marks", "value": "SavePoint, Seller, Seller"}]})"),
         "Seller is marked twice"},
        {MapWith(R"({"name": "Rest", "type": "Slot", "x": 3, "y": 15,
                     "properties": [{"name": "marks", "value": "SavePoint, Shop"}]})"),
         "Shop"},
        {MapWith("", 0), "column"},
        {MapWith("", 1), "both cover"},
        {"{", ""},
    };
    for (const auto& [map, fault] : maps) {
        AddContent("rooms/Room_Bad.tmj", map);
        // Stays empty if the load succeeds. The search for the file's name then fails, so a bad
        // map that is accepted fails the test too.
        std::string message;
        try {
            Catalogue::Load("world/map");
        } catch (const ContentError& error) {
            message = error.what();
        }
        EXPECT_TRUE(message.find("Room_Bad") != message.npos && message.find(fault) != message.npos)
            << fault << " in: " << message;
    }
}

}  // namespace
}  // namespace Morvaine::Level
