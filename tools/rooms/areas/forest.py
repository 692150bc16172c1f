"""The Forest's rooms and Terrakan: units, y up, origin at each room's bottom left.

Side doors stand on ground at y 1.5 (Forest 02's west door at 2, the Cave's floor). A way up is a stair of ledges to
a gap in the crowns at x 3 of its slot; the room above has a one-way ledge over a hole at the same x."""
import math

from rooms import Area


forest = Area("Forest", terrain="forest/terrain", ledge="forest/ledge", backdrop="forest/backdrop",
              small_base="forest/small_room", large_base="forest/room")
room = forest.room

DOOR_Y = 1.5
HOLE = 3  # x of a vertical way within its slot


def land(r, name, pts, gaps=()):
    """Ground under a surface line (x from left to right), cut where a gap lets the hero drop through."""
    pts = [(-2, pts[0][1])] + list(pts) + [(r.w + 2, pts[-1][1])]
    pieces, cur = [], [pts[0]]
    cuts = sorted(gaps)

    def y_at(x):
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            if ax <= x <= bx:
                return ay + (by - ay) * (x - ax) / (bx - ax) if bx != ax else ay
        return pts[-1][1]

    events = sorted([(x, "p", y) for x, y in pts[1:]] + [(g0, "open", None) for g0, _ in cuts] + [(g1, "close", None) for _, g1 in cuts])
    inside = False
    for x, kind, y in events:
        if kind == "p":
            if not inside:
                cur.append((x, y))
        elif kind == "open":
            cur.append((x, y_at(x)))
            pieces.append(cur)
            inside = True
        else:
            cur = [(x, y_at(x))]
            inside = False
    pieces.append(cur)
    for i, piece in enumerate(pieces):
        if len(piece) < 2:
            continue
        poly = piece + [(piece[-1][0], -2), (piece[0][0], -2)]
        r.ground(name if i == 0 else "%s %d" % (name, i + 1), poly)


def crowns(r, y, gaps=(), wave=0.5):
    """A roof of leaves at about height y, open where a way leads up."""
    xs = [-2] + [x for x in range(0, r.w + 1, 3)] + [r.w + 2]
    line = [(x, y + (wave if (x // 3) % 2 else 0)) for x in xs]
    pieces, cur = [], []
    for x, yy in line:
        if any(g0 <= x <= g1 for g0, g1 in gaps):
            if cur:
                pieces.append(cur)
            cur = []
            continue
        cur.append((x, yy))
    if cur:
        pieces.append(cur)
    for i, piece in enumerate(pieces):
        if len(piece) < 2:
            continue
        poly = [(piece[0][0], r.h + 0.5)] + piece + [(piece[-1][0], r.h + 0.5)]
        r.ground("Crowns %d" % (i + 1), poly)


def west_wall(r, top=None):
    r.box("West wall", -2, -2, 0.4, (top or r.h) + 0.5)


def east_wall(r, top=None):
    r.box("East wall", r.w - 0.4, -2, r.w + 2, (top or r.h) + 0.5)


def stair(r, x, y0, y1, step=1.32, width=2.2):
    """Ledges zig-zagging up from y0 to y1 about x; the last stands under x itself."""
    n = max(1, math.ceil((y1 - y0) / step - 0.05))
    for i in range(1, n + 1):
        y = y0 + (y1 - y0) * i / n
        cx = x if i == n else x + (0.7 if (n - i) % 2 else -0.7)
        r.ledge("Stair %d" % i, cx - width / 2, cx + width / 2, y)


def way_up(r, slot, floor_y):
    """A stair from the floor to the Up door of this slot, under a gap in the crowns."""
    x = slot * 12 + HOLE
    stair(r, x, floor_y, 6.7)
    r.door("Up", x, 6.7)
    return (x - 1.3, x + 1.3)


def way_down(r, slot, floor_y):
    """A hole in the floor of this slot, covered by a ledge the hero drops through."""
    x = slot * 12 + HOLE
    r.ledge("Drop ledge", x - 1.4, x + 1.4, floor_y)
    r.door("Down", x, floor_y)
    return (x - 1.2, x + 1.2)


def foe(r, kind, name, x, y):
    r.thing("enemies/forest/" + kind, name, x, y)


def stone(r, x, y):
    r.slot("Rest", x, y, "SavePoint")
    r.thing("world/objects/save_point", "Save point", x, y)


def props(r, *items):
    """(template, x, y) triples of the Forest's dressing."""
    for i, (kind, x, y) in enumerate(items):
        r.thing("forest/" + kind, "%s %d" % (kind.capitalize(), i + 1), x, y)


# Forest 02: the way in from the Cave. Two rotters among the first trees.
r = room(2, 25, 1, (2, 1), "forest/room_02")
land(r, "Floor", [(0, 2), (5, 2), (7, 1.5), (14, 1.2), (17, 1.5), (24, 1.5)])
r.door("Left", 1.2, 2)
r.door("Right", 22.8, DOOR_Y)
foe(r, "tongue_zombie", "Rotter 1", 10, 1.4)
foe(r, "tongue_zombie", "Rotter 2", 16, 1.3)
props(r, ("tree", 3.5, 2), ("tree", 13, 1.2), ("fern", 6, 1.7), ("shaft", 8, 8), ("mushroom", 16, 1.4), ("tree", 21, 1.5))
r.thing("npcs/shop_stock", "Pollo", 4, 2, **{"with": {"area": "Forest"}})

# Forest 03: a hex totem on its stump, and shelves up to the nest.
r = room(3, 27, 1, (1, 1), "forest/room_03")
land(r, "Floor", [(0, 1.5), (4, 1.5), (5, 2.3), (7.5, 2.3), (8.5, 1.5), (12, 1.5)])
gap = way_up(r, 0, 1.5)
crowns(r, 7.6, [gap])
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 10.8, DOOR_Y)
foe(r, "magic_totem", "Hex totem", 6.2, 2.3)
props(r, ("stump", 6.2, 2.3), ("fern", 9.5, 1.5), ("vines", 8, 8))

# Forest 04: the first stone, in a ring of birches.
r = room(4, 28, 1, (1, 1), "forest/room_04")
land(r, "Floor", [(0, 1.5), (12, 1.5)])
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 10.8, DOOR_Y)
stone(r, 6, 1.5)
props(r, ("tree", 3, 1.5), ("tree", 9.2, 1.5), ("shaft", 6, 8), ("mushroom", 4.5, 1.5), ("mushroom", 7.8, 1.5), ("fern", 1.8, 1.5))

# Forest 05: a chest in the branches over Forest 03.
r = room(5, 27, 2, (1, 1), "forest/room_05")
land(r, "Floor", [(0, 1), (12, 1)], [way_down(r, 0, 1)])
west_wall(r)
east_wall(r)
r.ledge("Bough", 6.5, 9.5, 3)
r.thing("world/objects/chest", "Nest chest", 8, 3, **{"Chest.chestData": "forest/chests/high_nest"})
r.thing("world/objects/orb", "Health orb", 10, 1, **{"Orb.item": "items/orbs/health_orb"})
props(r, ("vines", 2, 8), ("fern", 10.5, 1))

# Forest 06: a sunken hollow where the rotters gather, and gnats over the fallen log.
r = room(6, 29, 1, (2, 1), "forest/room_06")
land(r, "Floor", [(0, 1.5), (4, 1.5), (6, 0.6), (18, 0.6), (20, 1.5), (24, 1.5)])
r.ledge("Fallen log", 9, 14, 2.6)
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 22.8, DOOR_Y)
foe(r, "tongue_zombie", "Rotter", 8, 0.6)
foe(r, "vomit_zombie", "Bile rotter", 16, 0.6)
foe(r, "small_insect", "Gnat 1", 11, 4)
foe(r, "small_insect", "Gnat 2", 13.5, 4.4)
r.thing("world/objects/pot", "Pot", 12, 0.6, **{"with": {"weight": "Light"}})
props(r, ("tree", 2.5, 1.5), ("tree", 21.5, 1.5), ("mushroom", 11, 0.6), ("shaft", 12, 8), ("fern", 19, 1.5))

# Forest 07: roots and shelves up to the canopy walk; the low way east runs under the hive.
r = room(7, 31, 1, (2, 1), "forest/room_07")
land(r, "Floor", [(0, 1.5), (24, 1.5)])
gap = way_up(r, 0, 1.5)
crowns(r, 7.6, [gap])
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 22.8, DOOR_Y)
r.thing("world/objects/orb", "Stamina orb", 15, 1.5, **{"Orb.item": "items/orbs/stamina_orb"})
props(r, ("tree", 8, 1.5), ("tree", 18, 1.5), ("fern", 11, 1.5), ("vines", 13, 7.6), ("mushroom", 20.5, 1.5))

# Forest 08: a thorn wasp over the canopy walk.
r = room(8, 31, 2, (2, 1), "forest/room_08")
land(r, "Floor", [(0, 1), (10, 1), (11, 1.5), (24, 1.5)], [way_down(r, 0, 1)])
west_wall(r)
r.ledge("Branch", 12, 16, 3.4)
r.door("Right", 22.8, DOOR_Y)
foe(r, "big_insect", "Thorn wasp", 14, 4.5)
props(r, ("tree", 7, 1), ("vines", 18, 8), ("fern", 20, 1.5), ("shaft", 16, 8))

# Forest 09: a hive on a dead trunk; the drop to the low way.
r = room(9, 33, 2, (1, 1), "forest/room_09")
land(r, "Floor", [(0, 1.5), (12, 1.5)], [way_down(r, 0, 1.5)])
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 10.8, DOOR_Y)
foe(r, "insect_hive", "Hive", 6.5, 1.5)
props(r, ("stump", 6.5, 1.5), ("fern", 10.5, 1.5))

# Forest 10: under the hive, a cache, and the low way back west to the root stair.
r = room(10, 33, 1, (1, 1), "forest/room_10")
land(r, "Floor", [(0, 1.5), (12, 1.5)])
gap = way_up(r, 0, 1.5)
crowns(r, 7.6, [gap])
east_wall(r)
r.door("Left", 1.2, DOOR_Y)
r.thing("world/objects/chest", "Root chest", 9, 1.5, **{"Chest.chestData": "forest/chests/under_hive"})
props(r, ("mushroom", 7, 1.5), ("mushroom", 7.6, 1.5), ("fern", 10.6, 1.5))

# Forest 11: a hex totem and a flame totem guard the log bridge.
r = room(11, 34, 2, (1, 1), "forest/room_11")
land(r, "Floor", [(0, 1.5), (3, 1.5), (3.3, 0.2), (8.7, 0.2), (9, 1.5), (12, 1.5)])
r.ledge("Log bridge", 3, 9, 1.5)
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 10.8, DOOR_Y)
foe(r, "magic_totem", "Hex totem", 4.8, 1.5)
foe(r, "flame_totem", "Flame totem", 7.2, 1.5)
props(r, ("fern", 5, 0.2), ("fern", 7, 0.2), ("vines", 6, 8))

# Forest 12: the merchant's camp in a hollow stump.
r = room(12, 35, 2, (1, 1), "forest/room_12")
land(r, "Floor", [(0, 1.5), (12, 1.5)])
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 10.8, DOOR_Y)
r.thing("npcs/merchant", "Merchant", 6.8, 1.5)
props(r, ("stump", 4.6, 1.5), ("tree", 9.6, 1.5), ("mushroom", 3, 1.5), ("shaft", 6, 8))

# Forest 13: the Hollow Oak: a bramble maiden and a bile rotter; up into the oak's crown.
r = room(13, 36, 2, (2, 1), "forest/room_13")
land(r, "Floor", [(0, 1.5), (9, 1.5), (10, 1), (16, 1), (17, 1.5), (24, 1.5)])
gap = way_up(r, 0, 1.5)
crowns(r, 7.6, [gap])
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 22.8, DOOR_Y)
foe(r, "plant_woman", "Bramble maiden", 14, 1)
foe(r, "vomit_zombie", "Bile rotter", 18, 1.5)
props(r, ("tree", 6, 1.5), ("fern", 11, 1), ("mushroom", 17.5, 1.5), ("vines", 10, 7.6))

# Forest 14: a canopy eye over the still pond, and its chest at the far end.
r = room(14, 38, 2, (2, 1), "forest/room_14")
land(r, "Floor", [(0, 1.5), (5, 1.5), (5.3, 0.2), (15.7, 0.2), (16, 1.5), (24, 1.5)])
east_wall(r)
r.ledge("Lily 1", 7, 9, 1.3)
r.ledge("Lily 2", 11.5, 13.5, 1.3)
r.door("Left", 1.2, DOOR_Y)
r.thing("world/objects/water", "Pond", 10.5, 1.1, **{"BoxCollider.size": [10.4, 0.9], "BoxCollider.offset": [0, -0.45], "children.Art.scale": [5.2, 1.5]})
foe(r, "big_eye", "Canopy eye", 10.5, 4)
r.thing("world/objects/chest", "Pond chest", 21, 1.5, **{"Chest.chestData": "forest/chests/still_pond"})
props(r, ("tree", 3, 1.5), ("tree", 18.5, 1.5), ("shaft", 10, 8), ("fern", 16.8, 1.5))

# Forest 15: the second stone, in the oak's crown.
r = room(15, 36, 3, (1, 1), "forest/room_15")
land(r, "Floor", [(0, 1), (12, 1)], [way_down(r, 0, 1)])
east_wall(r)
r.door("Left", 1.2, 1)
stone(r, 8, 1)
props(r, ("mushroom", 6.4, 1), ("mushroom", 9.8, 1), ("shaft", 8, 8), ("vines", 11, 8))

# Forest 16: a thorn wasp and its brood in the crowns.
r = room(16, 35, 3, (1, 1), "forest/room_16")
land(r, "Floor", [(0, 1), (12, 1)])
r.ledge("Bough", 3.5, 8.5, 3.4)
r.door("Left", 1.2, 1)
r.door("Right", 10.8, 1)
foe(r, "big_insect", "Thorn wasp", 6, 4.8)
foe(r, "small_insect", "Gnat", 4, 2.6)
props(r, ("vines", 2, 8), ("fern", 9, 1))

# Forest 17: the wheel's clearing, and the way up to the Old Ladder.
r = room(17, 33, 3, (2, 1), "forest/room_17")
land(r, "Floor", [(0, 1), (24, 1)])
gap = way_up(r, 0, 1)
crowns(r, 7.6, [gap])
r.door("Left", 1.2, 1)
r.door("Right", 22.8, 1)
r.thing("forest/wheel", "Wheel", 15, 1)
props(r, ("tree", 8, 1), ("tree", 21.5, 1), ("shaft", 15, 7.6), ("mushroom", 11, 1), ("mushroom", 19, 1))

# Forest 18: a second hive, west of the clearing; shelves up to the coin nest.
r = room(18, 32, 3, (1, 1), "forest/room_18")
land(r, "Floor", [(0, 1), (12, 1)])
gap = way_up(r, 0, 1)
crowns(r, 7.6, [gap])
west_wall(r)
r.door("Right", 10.8, 1)
foe(r, "insect_hive", "Hive", 7, 1)
props(r, ("stump", 7, 1), ("fern", 10, 1))

# Forest 19: a nest of coins above the hive, and a way east to the ladder.
r = room(19, 32, 4, (1, 1), "forest/room_19")
land(r, "Floor", [(0, 1), (12, 1)], [way_down(r, 0, 1)])
west_wall(r)
r.door("Right", 10.8, 1)
for i, x in enumerate((6, 7, 8)):
    r.thing("world/objects/coins/silver", "Silver %d" % (i + 1), x, 1.2)
r.thing("world/objects/coins/sack", "Sack", 9.2, 1.2)
props(r, ("vines", 5, 8), ("fern", 10, 1))

# Forest 20: the Old Ladder, two slots of shelves; its top opens up to Terrakan and east to the crowns.
r = room(20, 33, 4, (1, 2), "forest/room_20")
land(r, "Floor", [(0, 1), (12, 1)], [way_down(r, 0, 1)])
shelves = [1 + 1.36 * i for i in range(1, 11)]
top = shelves[5]
for i, y in enumerate(shelves[:-1]):
    x0 = HOLE + (0.6 if i % 2 == 0 else -0.4)
    if y != top:
        r.ledge("Shelf %d" % (i + 1), x0 - 1.1, x0 + 1.1, y)
# The landing of the ladder's top slot runs east to the crowns; the ladder goes on through it.
r.ledge("Landing", HOLE - 1.5, 12.3, top)
r.door("Left", 1.2, 1)
r.door("Right", 10.8, top)
r.ledge("Up ledge", HOLE - 1.2, HOLE + 1.8, shelves[-1])
r.door("Up", HOLE, shelves[-1])
r.box("East wall", 11.6, -2, 14, top - 0.3)
props(r, ("vines", 10, 16), ("tree", 9, 1), ("shaft", 5, 16))

# Terrakan: the old stone shrine above the forest; a flame totem keeps it.
t = room("Terrakan", 33, 6, (1, 1), "forest/terrakan", "forest/terrakan_room", game_area="Terrakan", terrain="forest/stone_terrain")
land(t, "Floor", [(0, 1), (12, 1)], [way_down(t, 0, 1)])
west_wall(t)
east_wall(t)
t.ledge("Altar step", 7, 10, 2.4)
foe(t, "flame_totem", "Flame totem", 10.6, 1)
t.thing("world/objects/chest", "Shrine chest", 8.5, 2.4, **{"Chest.chestData": "forest/chests/terrakan"})
props(t, ("ruin", 6, 1), ("ruin", 1.6, 1), ("shaft", 8.5, 8), ("mushroom", 5.5, 1))

# Forest 21: the crown walk, a thorn wasp over its hollows.
r = room(21, 34, 5, (2, 1), "forest/room_21")
land(r, "Floor", [(0, 1.5), (5.8, 1.5), (6.1, 0.1), (7.9, 0.1), (8.2, 1.5), (14.8, 1.5), (15.1, 0.1), (16.9, 0.1), (17.2, 1.5), (24, 1.5)])
r.ledge("Twig 1", 6.2, 7.8, 2.4)
r.ledge("Twig 2", 15.2, 16.8, 2.4)
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 22.8, DOOR_Y)
foe(r, "big_insect", "Thorn wasp", 12, 4)
props(r, ("shaft", 11, 8), ("vines", 20, 8), ("fern", 3, 1.5))

# Forest 22: a hex totem on a high bough.
r = room(22, 36, 5, (1, 1), "forest/room_22")
land(r, "Floor", [(0, 1.5), (12, 1.5)])
r.ledge("High bough", 5, 10, 3.2)
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 10.8, DOOR_Y)
foe(r, "magic_totem", "Hex totem", 7, 3.2)
props(r, ("fern", 3, 1.5), ("vines", 6, 8))

# Forest 23: a hive in the crowns.
r = room(23, 37, 5, (1, 1), "forest/room_23")
land(r, "Floor", [(0, 1.5), (12, 1.5)])
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 10.8, DOOR_Y)
foe(r, "insect_hive", "Hive", 7, 1.5)
props(r, ("stump", 7, 1.5), ("mushroom", 10, 1.5))

# Forest 24: a canopy eye at the crowns' east end, away from the way back; the way down.
r = room(24, 38, 5, (2, 1), "forest/room_24")
land(r, "Floor", [(0, 1.5), (24, 1.5)], [way_down(r, 1, 1.5)])
east_wall(r)
r.door("Left", 1.2, DOOR_Y)
foe(r, "big_eye", "Canopy eye", 19, 4)
props(r, ("tree", 4, 1.5), ("shaft", 9, 8), ("fern", 20, 1.5))

# Forest 25: rotters on the way down.
r = room(25, 39, 4, (1, 1), "forest/room_25")
land(r, "Floor", [(0, 1.5), (12, 1.5)])
gap = way_up(r, 0, 1.5)
crowns(r, 7.6, [gap])
east_wall(r)
r.door("Left", 1.2, DOOR_Y)
foe(r, "tongue_zombie", "Rotter", 8.5, 1.5)
props(r, ("mushroom", 10, 1.5), ("fern", 6, 1.5))

# Forest 26: a bile rotter in a root tunnel.
r = room(26, 38, 4, (1, 1), "forest/room_26")
land(r, "Floor", [(0, 1.5), (12, 1.5)])
r.ground("Roof", [(-2, 8.5), (-2, 5.4), (4, 5.8), (8, 5.4), (14, 5.8), (14, 8.5)])
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 10.8, DOOR_Y)
foe(r, "vomit_zombie", "Bile rotter", 6, 1.5)
props(r, ("vines", 3, 5.6), ("vines", 9, 5.6), ("mushroom", 7, 1.5))

# Forest 27: the bramble maiden's bower; down to the last stone.
r = room(27, 36, 4, (2, 1), "forest/room_27")
land(r, "Floor", [(0, 1.5), (24, 1.5)], [way_down(r, 1, 1.5)])
west_wall(r)
r.door("Right", 22.8, DOOR_Y)
foe(r, "plant_woman", "Bramble maiden", 6, 1.5)
props(r, ("tree", 3, 1.5), ("mushroom", 11, 1.5), ("shaft", 8, 8), ("fern", 19, 1.5))

# Forest 28: the last stone before the Golem.
r = room(28, 37, 3, (1, 1), "forest/room_28")
land(r, "Floor", [(0, 1.5), (12, 1.5)])
gap = way_up(r, 0, 1.5)
crowns(r, 7.6, [gap])
west_wall(r)
r.door("Right", 10.8, DOOR_Y)
stone(r, 8, 1.5)
props(r, ("mushroom", 6.4, 1.5), ("mushroom", 9.8, 1.5), ("shaft", 8, 7.6))

# Forest 29: a bramble maiden and a flame totem at the Golem's door.
r = room(29, 38, 3, (1, 1), "forest/room_29")
land(r, "Floor", [(0, 1.5), (12, 1.5)])
crowns(r, 7.6)
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 10.8, DOOR_Y)
foe(r, "flame_totem", "Flame totem", 5, 1.5)
foe(r, "plant_woman", "Bramble maiden", 7.5, 1.5)
props(r, ("fern", 4.6, 1.5), ("vines", 6, 7.6))

# Forest 30: the Golem's hall. The way in closes behind the hero until it falls.
r = room(30, 39, 3, (2, 1), "forest/room_30", "forest/boss_room")
land(r, "Floor", [(0, 1.5), (24, 1.5)])
crowns(r, 7.8)
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 22.8, DOOR_Y)
r.thing("forest/golem_hall", "Hall", 12, 1.5, **{"BossArena.boss": "#Golem/Enemy"})
foe(r, "golem", "Golem", 14.5, 1.5)
props(r, ("tree", 3, 1.5), ("tree", 21, 1.5), ("shaft", 12, 7.8))

# Forest 31: the eastern edge, quiet once the Golem falls; the road goes on to the City.
r = room(31, 41, 3, (1, 1), "forest/room_31")
land(r, "Floor", [(0, 1.5), (12, 1.5)])
r.door("Left", 1.2, DOOR_Y)
r.door("Right", 10.8, DOOR_Y)
props(r, ("tree", 5, 1.5), ("shaft", 7, 8), ("fern", 9, 1.5), ("mushroom", 3, 1.5))
