"""The Cave's rooms: units, y up, origin at each room's bottom left."""
import math

from rooms import Area

cave = Area("Cave", terrain="cave/terrain", ledge="cave/ledge", backdrop="cave/backdrop",
            small_base="chapters/cave/small_room", large_base="chapters/cave/room")
room = cave.room

# Cave 01: the way in. Two slots. Walk, jump up a stone too high to walk, jump a gap.
r = room(1, 10, 1, (2, 1), "cave/room_01")
r.ground("Floor", [(-2, 1), (5, 1), (5.2, 1.2), (7, 1.2), (7, 2.1), (10, 2.1), (10, -2), (-2, -2)])
r.ground("Far floor", [(12, 2.1), (19, 2.1), (19.4, 1.4), (26, 1.4), (26, -2), (12, -2)])
r.ground("Pit floor", [(9.9, 1.0), (12.1, 1.0), (12.1, -2), (9.9, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 5.5), (3, 6.2), (8, 6.6), (14, 6.8), (19, 6.2), (22, 5.6), (26, 5.8), (26, 8.5)])
r.box("West wall", -2, -2, 0.4, 8.5)
r.slot("Start", 2, 1)
r.door("Right", 22.8, 1.4)
r.thing("cave/crystal", "Crystal 1", 6.2, 1.2)
r.thing("cave/crystal_small", "Crystal 2", 15, 2.1)
r.thing("cave/stalactite", "Stalactite 1", 9, 6.6)
r.thing("cave/shaft", "Shaft", 16, 6.8)
r.thing("chapters/cave/prompt_jump", "Jump prompt", 6.4, 1.2)
r.thing("chapters/cave/prompt_gap", "Gap prompt", 11.2, 2.1)
r.thing("cutscenes/cave_opening_stage", "Opening", 2, 1.02)
r.thing("npcs/hermit", "Old Tobin", 16.5, 2.1)

# Cave 03: the first fight, a bat, a slime and a spiderling; a ledge far overhead that only a second jump reaches.
r = room(3, 12, 1, (1, 1), "cave/room_03")
r.ground("Floor", [(-2, 1.4), (12.5, 1.4), (14, 1.4), (14, -2), (-2, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 6.8), (4, 7.2), (6.5, 7.6), (8.2, 7.4), (14, 7), (14, 8.5)])
r.ledge("High shelf", 7.4, 9.6, 5.7)
r.ledge("Step", 4.6, 6.2, 3.2)
r.door("Left", 1.2, 1.4)
r.door("Right", 10.8, 1.4)
r.thing("enemies/cave/bat", "Bat", 6.5, 4.4)
r.thing("enemies/cave/slime", "Slime", 8.6, 1.4)
r.thing("enemies/cave/small_spider", "Spiderling", 10, 1.4)
r.thing("world/objects/chest", "Shelf chest", 8.6, 5.7, **{"Chest.chestData": "chapters/cave/chests/lark_hoard"})
r.thing("chapters/cave/prompt_attack", "Attack prompt", 2.4, 1.4)
r.thing("cave/crystal_small", "Crystal", 11.4, 1.4)
r.thing("world/objects/orb", "Health orb", 7.9, 5.7, **{"Orb.item": "items/orbs/health_orb"})

# Cave 04: the first rest, the merchant and the alchemist, with no enemy in reach of them; a climb up to the shaft.
r = room(4, 13, 1, (2, 1), "cave/room_04")
r.ground("Floor", [(-2, 1.4), (6, 1.4), (7, 0.8), (13, 0.8), (14, 1.4), (26, 1.4), (26, -2), (-2, -2)])
r.ground("Roof west", [(-2, 8.5), (-2, 7.2), (1.6, 7.4), (1.6, 8.5)])
r.ground("Roof", [(4.4, 8.5), (4.4, 7.3), (6, 6.6), (10, 7.1), (16, 6.6), (22, 6.9), (26, 6.6), (26, 8.5)])
r.ledge("Bridge", 8, 12, 2.6)
r.ledge("Climb 1", 1.4, 3.6, 2.7)
r.ledge("Climb 2", 2.4, 4.6, 4.0)
r.ledge("Climb 3", 1.4, 3.6, 5.3)
r.ledge("Climb 4", 1.9, 4.1, 6.6)
r.door("Up", 3, 1.4)
r.door("Left", 1.2, 1.4)
r.door("Right", 22.8, 1.4)
r.slot("Rest", 18, 1.4, "SavePoint")
r.thing("world/objects/save_point", "Save point", 18, 1.4)
r.thing("cave/crystal", "Crystal 1", 16.2, 1.4)
r.thing("cave/stalagmite", "Stalagmite", 3, 1.4)
r.thing("world/objects/pot", "Pot", 12.4, 0.8)
r.thing("npcs/merchant", "Merchant", 20.6, 1.4)
r.thing("npcs/alchemist", "Alchemist", 15.6, 1.4)

# Cave 05: a pool of biters under a rope ring; the climb to the gallery, and a high way in from the hollow.
r = room(5, 15, 1, (1, 1), "cave/room_05")
r.ground("West bank", [(-2, 1.6), (3.5, 1.6), (3.8, 0.6), (3.8, -2), (-2, -2)])
r.ground("Pool bed", [(3.7, 0.4), (8.3, 0.4), (8.3, -2), (3.7, -2)])
r.ground("East bank", [(8.2, 0.6), (8.5, 1.6), (10, 1.6), (10.2, 5.5), (14, 5.5), (14, -2), (8.2, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 7.2), (0.9, 7.4), (0.9, 8.5)])
r.ground("Roof east", [(3.6, 8.5), (3.6, 7.3), (9, 7.4), (14, 7.3), (14, 8.5)])
r.ledge("Climb 1", 0.8, 3.0, 2.9)
r.ledge("Climb 2", 1.7, 3.6, 4.2)
r.ledge("Climb 3", 0.8, 3.0, 5.5)
r.ledge("Climb 4", 1.3, 3.3, 6.8)
r.door("Left", 1.2, 1.6)
r.door("Right", 11.4, 5.5)
r.door("Up", 2.3, 6.8)
r.thing("world/objects/water", "Pool", 6, 1.45, **{"BoxCollider.size": [4.6, 1.05], "BoxCollider.offset": [0, -0.525], "children.Art.scale": [2.3, 1.75]})
r.thing("world/objects/rope_ring", "Rope ring", 6, 4.4)
r.thing("enemies/cave/small_fish", "Biter 1", 5, 0.75)
r.thing("enemies/cave/small_fish", "Biter 2", 7, 0.8)
r.thing("cave/crystal_small", "Crystal", 9.2, 1.6)
r.thing("enemies/cave/frog", "Frog", 9.6, 1.6)

# Cave 06: the deep ones' gallery, above the pool.
r = room(6, 15, 2, (2, 1), "cave/room_06")
r.ground("Floor", [(-2, 1), (1.2, 1), (1.2, -2), (-2, -2)])
r.ground("Floor east", [(3.2, -2), (3.2, 1), (8, 1), (9, 1.6), (16, 1.6), (17, 1), (26, 1), (26, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 6.6), (6, 6.2), (12, 6.9), (18, 6.3), (26, 6.7), (26, 8.5)])
r.box("West wall", -2, -2, 0.4, 8.5)
r.ledge("Drop ledge", 1, 3.4, 1)
r.door("Down", 2.2, 1)
r.door("Right", 22.8, 1)
r.thing("enemies/cave/deep_one", "Deep one 1", 10, 1.6)
r.thing("enemies/cave/deep_one", "Deep one 2", 19, 1)
r.thing("world/objects/chest", "Chest", 13, 1.6, **{"Chest.chestData": "chapters/cave/chests/gallery"})
r.thing("world/objects/drop", "Miner's letter", 6, 1, **{"DropItem.item": "items/notes/miner_letter"})
r.thing("cave/crystal", "Crystal 1", 15.2, 1.6)
r.thing("cave/shaft", "Shaft", 9, 6.4)
r.thing("npcs/shop_stock", "Pollo", 13, 1.6)
r.thing("enemies/cave/rat", "Rat", 20, 1)

# Cave 07: the spider's vault, with a ceiling to walk on.
r = room(7, 17, 2, (1, 1), "cave/room_07")
r.ground("Floor", [(-2, 1), (7.8, 1), (7.8, -2), (-2, -2)])
r.ground("Floor east", [(9.8, -2), (9.8, 1), (14, 1), (14, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 5.2), (12, 5.2), (12, 5.6), (14, 5.6), (14, 8.5)])
r.box("East wall", 11.6, -2, 14, 8.5)
r.ledge("Drop ledge", 7.6, 10, 1)
r.door("Left", 1.2, 1)
r.door("Down", 8.8, 1)
r.thing("enemies/cave/spider", "Spider", 5, 1)
r.thing("cave/stalactite", "Stalactite", 3, 5.2)
r.thing("cave/crystal_small", "Crystal", 10.8, 1)

# Cave 08: a frost ghost's hollow below the vault; a way back to the pool that only opens from this side.
r = room(8, 16, 1, (2, 1), "cave/room_08")
r.ground("Floor", [(-2, 1.6), (26, 1.6), (26, -2), (-2, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 6.8), (15, 6.6), (15, 8.5)])
r.ground("Roof east", [(22.4, 8.5), (22.4, 7.2), (26, 7.2), (26, 8.5)])
r.ledge("Climb 1", 19.6, 21.8, 2.9)
r.ledge("Climb 2", 20, 22.2, 4.2)
r.ledge("Climb 3", 19.4, 21.4, 5.5)
r.ledge("Climb 4", 19.8, 21.8, 6.8)
r.door("Left", 1.2, 1.6)
r.door("Up", 20.8, 6.8)
r.door("Right", 22.8, 1.6)
r.thing("enemies/cave/frost_ghost", "Frost ghost", 10, 3.4)
r.thing("enemies/cave/small_spider", "Spiderling", 15, 1.6)
r.thing("world/objects/chest", "Chest", 20.4, 5.5, **{"Chest.chestData": "chapters/cave/chests/hollow"})
r.thing("cave/crystal", "Crystal 1", 5, 1.6)
r.thing("cave/crystal", "Crystal 2", 8.5, 1.6)
r.thing("cave/stalactite", "Stalactite", 4, 6.8)
r.thing("enemies/cave/rat", "Rat", 5.5, 1.6)
r.thing("world/objects/orb", "Mana orb", 21.2, 6.8, **{"Orb.item": "items/orbs/mana_orb"})

# Cave 09: the ghost lord's hall; the second rest and the smith at its east end, out of his reach.
r = room(9, 18, 1, (2, 1), "cave/room_09")
r.ground("Floor", [(-2, 1.6), (4, 1.6), (4, -2), (-2, -2)])
r.ground("Floor east", [(6, -2), (6, 1.6), (9, 1.6), (9.5, 1.1), (15, 1.1), (15.5, 1.6), (26, 1.6), (26, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 6.8), (6, 7.4), (12, 7.6), (18, 7.2), (26, 6.8), (26, 8.5)])
r.ledge("Drop ledge", 3.8, 6.2, 1.6)
r.door("Down", 5, 1.6)
r.ledge("Gallery", 7.4, 11.2, 3.8)
r.door("Left", 1.2, 1.6)
r.door("Right", 22.8, 1.6)
r.thing("enemies/cave/lord_frost_ghost", "Ghost lord", 9.3, 4.6)
r.thing("enemies/cave/small_spider", "Spiderling", 8.8, 1.6)
r.slot("Rest", 21.5, 1.6, "SavePoint")
r.thing("world/objects/save_point", "Save point", 21.5, 1.6)
r.thing("cave/crystal", "Crystal 1", 3, 1.6)
r.thing("cave/crystal_small", "Crystal 2", 16, 1.6)
r.thing("cave/shaft", "Shaft", 9.3, 7.6)
r.thing("npcs/smith", "Smith", 23.4, 1.6)

# Cave 10: the sump, where the serpent lives; rings carry the hero over.
r = room(10, 20, 1, (1, 1), "cave/room_10")
r.ground("West bank", [(-2, 2), (2.4, 2), (2.7, 0.6), (2.7, -2), (-2, -2)])
r.ground("Sump bed", [(2.6, -1), (9.4, -1), (9.4, -2), (2.6, -2)])
r.ground("East bank", [(9.3, 0.6), (9.6, 2), (14, 2), (14, -2), (9.3, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 7), (6, 7.4), (14, 7), (14, 8.5)])
r.door("Left", 1.2, 2)
r.door("Right", 10.8, 2)
r.thing("world/objects/water", "Sump", 6, 1.5, **{"BoxCollider.size": [6.8, 2.5], "BoxCollider.offset": [0, -1.25], "children.Art.scale": [3.4, 4.17]})
r.thing("world/objects/rope_ring", "Rope ring 1", 4.3, 4.6)
r.thing("world/objects/rope_ring", "Rope ring 2", 7.7, 4.6)
r.thing("enemies/cave/sea_serpent", "Serpent", 6, 0.2)
r.thing("enemies/cave/frog", "Frog", 1.4, 2)

# Cave 11: the last stretch before the nest: spikes, a spider, and a cache.
r = room(11, 21, 1, (1, 1), "cave/room_11")
r.ground("Floor", [(-2, 2), (3, 2), (3.3, 1), (6.7, 1), (7, 2), (14, 2), (14, -2), (-2, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 5.6), (14, 5.6), (14, 8.5)])
r.ledge("Over the spikes", 3.6, 6.4, 3.2)
r.door("Left", 1.2, 2)
r.door("Right", 10.8, 2)
r.thing("world/objects/spikes", "Spikes 1", 4, 1)
r.thing("world/objects/spikes", "Spikes 2", 5, 1)
r.thing("world/objects/spikes", "Spikes 3", 6, 1)
r.thing("enemies/cave/spider", "Spider", 9, 2)
r.thing("world/objects/chest", "Chest", 9.6, 2, **{"Chest.chestData": "chapters/cave/chests/nest_cache"})
r.thing("cave/crystal_small", "Crystal", 1.5, 2)
r.thing("world/objects/orb", "Stamina orb", 5, 3.2, **{"Orb.item": "items/orbs/stamina_orb"})

# Cave 12: Shakna's nest. The way in closes behind the hero until she falls.
r = room(12, 22, 1, (2, 1), "cave/room_12", "chapters/cave/boss_room")
r.ground("Floor", [(-2, 2), (26, 2), (26, -2), (-2, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 7.4), (6, 7.8), (18, 7.8), (26, 7.4), (26, 8.5)])
r.door("Left", 1.2, 2)
r.door("Right", 22.8, 2)
r.thing("chapters/cave/nest", "Nest", 12, 2, **{"BossArena.boss": "#Shakna/Enemy"})
r.thing("enemies/cave/shakna", "Shakna", 15, 2)
r.thing("cave/stalactite_front", "Stalactite", 7, 7.8)
r.thing("cave/crystal", "Crystal 1", 3.5, 2)
r.thing("cave/crystal", "Crystal 2", 20.5, 2)

# Cave 13: quiet, behind the nest; daylight and the Forest beyond its east mouth.
r = room(13, 24, 1, (1, 1), "cave/room_13", "chapters/cave/quiet_room")
r.ground("Floor", [(-2, 2), (14, 2), (14, -2), (-2, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 6.6), (6, 7.2), (14, 6.6), (14, 8.5)])
r.door("Left", 1.2, 2)
r.door("Right", 10.8, 2)
r.slot("End", 8, 2)
r.thing("cave/crystal", "Crystal 1", 7, 2)
r.thing("cave/crystal", "Crystal 2", 9.4, 2)
r.thing("cave/crystal_small", "Crystal 3", 5.5, 2)
r.thing("cave/shaft", "Shaft", 8, 6.9)
r.thing("enemies/cave/rat", "Rat", 4, 2)
r.thing("enemies/cave/frog", "Frog", 10.2, 2)


# The deeper Cave. Its rooms are built from a floor and a roof with holes in them, shafts of ledges that climb to an
# Up door, and drops through a one-way ledge to a Down door, the same steps as the pool's climb above.

def floor(r, y, holes=(), name="Floor", depth=-2):
    """Ground across the room at height `y`, broken by `holes` (pairs of x), running past both edges."""
    edges = [-2] + [x for hole in holes for x in hole] + [r.w + 2]
    for i in range(0, len(edges), 2):
        a, b = edges[i], edges[i + 1]
        r.ground(name if i == 0 else "%s %d" % (name, i // 2 + 1), [(a, y), (b, y), (b, depth), (a, depth)])


def roof(r, y, holes=(), name="Roof", sway=0.5):
    """A ragged ceiling whose lowest point is about `y`, open over `holes`."""
    edges = [-2] + [x for hole in holes for x in hole] + [r.w + 2]
    for i in range(0, len(edges), 2):
        a, b = edges[i], edges[i + 1]
        points = [(a, 8.5), (a, y + sway)]
        x, n = a + 2.5, 0
        while x < b - 1:
            points.append((x, y + (sway if n % 2 else 0) + (n % 3) * 0.15))
            x, n = x + 3, n + 1
        points += [(b, y + sway), (b, 8.5)]
        r.ground(name if i == 0 else "%s %d" % (name, i // 2 + 1), points)


def climb(r, x, y, top=6.8, name="Climb"):
    """Ledges in even steps of at most 1.3 up from a floor at `y` to `top`, swaying left and right about `x`."""
    steps = math.ceil((top - y) / 1.3)
    for n in range(1, steps + 1):
        dx = 0 if n == steps else (-0.5 if n % 2 else 0.5)
        r.ledge("%s %d" % (name, n), x + dx - 1.1, x + dx + 1.1, round(y + (top - y) * n / steps, 2))
    return top


def up_door(r, x, y, top=6.8):
    """A climb to an Up door at `x`: the roof above must leave a hole from x - 1.4 to x + 1.4. One who comes down
    the hole from above lands at its foot, on the floor at `y`, rather than on the top ledge, from which a step
    aside would be a jump back up through the hole."""
    climb(r, x, y, top)
    r.door("Up", x, y)


def down_door(r, x, y):
    """A Down door over a hole in the floor from x - 1 to x + 1 (which `floor` must leave), on a one-way ledge."""
    r.ledge("Drop ledge", x - 1.2, x + 1.2, y)
    r.door("Down", x, y)


def stone(r, x, y):
    r.slot("Rest", x, y, "SavePoint")
    r.thing("world/objects/save_point", "Save point", x, y)


# Cave 14: the crystal shaft above the first rest; its climb starts in the hollow below.
r = room(14, 13, 2, (1, 1), "cave/room_14")
floor(r, 1.2, holes=[(2, 4)])
roof(r, 7.2)
r.box("East wall", 11.6, -2, 14, 8.5)
down_door(r, 3, 1.2)
r.ledge("Shelf 1", 5.5, 8, 2.6)
r.ledge("Shelf 2", 7.5, 10, 4)
r.ledge("Shelf 3", 4.5, 7, 5.3)
r.door("Left", 1.2, 1.2)
r.thing("cave/crystal", "Crystal 1", 9, 4)
r.thing("cave/crystal_small", "Crystal 2", 6, 5.3)
r.thing("world/objects/orb", "Health orb", 5.6, 5.3, **{"Orb.item": "items/orbs/health_orb"})
r.thing("enemies/cave/bat", "Bat", 8, 5.6)

# Cave 15: the bats' roost, a long hall under a roof of hanging stone.
r = room(15, 11, 2, (2, 1), "cave/room_15")
floor(r, 1.2)
r.ground("Mound", [(8, 1.2), (9, 1.9), (13, 1.9), (14, 1.2)])
roof(r, 6.6, sway=0.7)
r.door("Left", 1.2, 1.2)
r.door("Right", 22.8, 1.2)
r.thing("enemies/cave/bat", "Bat 1", 6, 4.2)
r.thing("enemies/cave/bat", "Bat 2", 15, 4.2)
r.thing("cave/stalactite", "Stalactite 1", 5, 6.6)
r.thing("cave/stalactite", "Stalactite 2", 17.5, 6.8)
r.thing("cave/crystal", "Crystal", 11, 1.9)
r.thing("world/objects/pot", "Pot 1", 19.5, 1.2)
r.thing("world/objects/pot", "Pot 2", 20.3, 1.2)

# Cave 16: a cache behind a false wall of rock, where the roost narrows.
r = room(16, 10, 2, (1, 1), "cave/room_16")
floor(r, 1.2)
roof(r, 5.8)
r.box("Pillar", 7, 3.6, 8.2, 8.5)
r.door("Left", 1.2, 1.2)
r.door("Right", 10.8, 1.2)
r.thing("world/objects/hidden_wall", "False wall", 4, 1.2, **{"BoxCollider.size": [2.6, 3.4]})
r.thing("world/objects/chest", "Hidden chest", 4, 1.2, **{"Chest.chestData": "chapters/cave/chests/false_wall"})
r.thing("enemies/cave/rat", "Rat", 9, 1.2)
r.thing("cave/crystal_small", "Crystal", 10, 1.2)

# Cave 17: the frost chapel, two ghosts over a sunken floor.
r = room(17, 8, 2, (2, 1), "cave/room_17")
floor(r, 1.4, holes=[(1, 3)])
r.ground("Nave", [(6, 1.4), (7, 0.8), (17, 0.8), (18, 1.4)])
roof(r, 7)
r.box("West wall", -2, 1.3, 0.4, 8.5)
down_door(r, 2, 1.4)
r.door("Right", 22.8, 1.4)
r.ledge("Altar step", 10, 14, 2.6)
r.thing("enemies/cave/frost_ghost", "Frost ghost 1", 9, 3.6)
r.thing("enemies/cave/frost_ghost", "Frost ghost 2", 16, 3.8)
r.thing("cave/crystal", "Crystal 1", 12, 2.6)
r.thing("cave/shaft", "Shaft", 12, 7)
r.thing("world/objects/orb", "Mana orb", 12.8, 2.6, **{"Orb.item": "items/orbs/mana_orb"})

# Cave 18: the western stone, in a quiet well; a shaft climbs to the chapel and a hole drops to the deep.
r = room(18, 8, 1, (2, 1), "cave/room_18")
floor(r, 1.2, holes=[(14, 16)])
roof(r, 7.2, holes=[(0.6, 3.4)])
r.box("West wall", -2, -2, 0.4, 8.5)
up_door(r, 2, 1.2)
down_door(r, 15, 1.2)
stone(r, 8, 1.2)
r.thing("cave/crystal", "Crystal 1", 6, 1.2)
r.thing("cave/crystal", "Crystal 2", 10.5, 1.2)
r.thing("cave/stalagmite", "Stalagmite", 20, 1.2)
r.thing("cave/shaft", "Shaft", 8, 7.2)

# Cave 19: the well's foot, where the drop from the stone lands; rock hides a way west.
r = room(19, 9, -1, (1, 1), "cave/room_19")
floor(r, 1.4)
roof(r, 7.2, holes=[(1.6, 4.4)])
up_door(r, 3, 1.4)
r.door("Left", 1.2, 1.4)
r.door("Right", 10.8, 1.4)
r.thing("world/objects/hidden_wall", "False wall", 0.9, 1.4, **{"BoxCollider.size": [1.8, 3.4]})
r.thing("enemies/cave/slime", "Slime", 8, 1.4)
r.thing("cave/crystal_small", "Crystal", 6, 1.4)

# Cave 20: the miners' cache, a dead end of pots and a purse left on a hook.
r = room(20, 8, -1, (1, 1), "cave/room_20")
floor(r, 1.4)
r.ground("Spoil heap", [(2.5, 1.4), (3.5, 2.2), (6, 2.2), (7, 1.4)])
roof(r, 6.4)
r.box("West wall", -2, -2, 0.4, 8.5)
r.door("Right", 10.8, 1.4)
r.thing("world/objects/pot", "Pot 1", 1.6, 1.4)
r.thing("world/objects/pot", "Pot 2", 3.9, 2.2)
r.thing("world/objects/pot", "Pot 3", 5.2, 2.2, **{"with": {"weight": "Heavy"}})
r.thing("world/objects/hanging_sack", "Purse", 8, 4.6, **{"with": {"gold": 40}})
r.thing("world/objects/drop", "Miner's map", 4.5, 2.2, **{"DropItem.item": "items/notes/miner_letter"})

# Cave 21: the slime pools, two basins of slimes and spiderlings.
r = room(21, 10, -1, (2, 1), "cave/room_21")
r.ground("Floor", [(-2, 1.4), (4, 1.4), (4.4, 0.6), (9.6, 0.6), (10, 1.4), (14, 1.4), (14.4, 0.6), (19.6, 0.6),
                   (20, 1.4), (26, 1.4), (26, -2), (-2, -2)])
roof(r, 6.9)
r.door("Left", 1.2, 1.4)
r.door("Right", 22.8, 1.4)
r.thing("enemies/cave/slime", "Slime 1", 6, 0.6)
r.thing("enemies/cave/slime", "Slime 2", 8.5, 0.6)
r.thing("enemies/cave/slime", "Slime 3", 17, 0.6)
r.thing("enemies/cave/small_spider", "Spiderling 1", 12, 1.4)
r.thing("enemies/cave/small_spider", "Spiderling 2", 19, 0.6)
r.thing("cave/crystal", "Crystal 1", 12, 1.4)
r.thing("cave/crystal_small", "Crystal 2", 2.5, 1.4)
r.thing("cave/stalactite", "Stalactite", 16, 6.9)

# Cave 22: the spiders' warren, a web-hung hall on two floors.
r = room(22, 12, -1, (2, 1), "cave/room_22")
floor(r, 1.4)
roof(r, 7.2)
r.ledge("Web walk 1", 5, 10, 3.2)
r.ledge("Web walk 2", 13, 18, 3.2)
r.ledge("High walk", 8.5, 14.5, 4.9)
r.door("Left", 1.2, 1.4)
r.door("Right", 22.8, 1.4)
r.thing("enemies/cave/spider", "Spider", 11, 1.4)
r.thing("enemies/cave/small_spider", "Spiderling 1", 7, 3.2)
r.thing("enemies/cave/small_spider", "Spiderling 2", 16, 3.2)
r.thing("world/objects/chest", "Chest", 11.5, 4.9, **{"Chest.chestData": "chapters/cave/chests/warren"})
r.thing("world/objects/cocoon", "Cocoon 1", 4, 6.6)
r.thing("world/objects/cocoon", "Cocoon 2", 19, 6.5)
r.thing("cave/crystal_small", "Crystal", 20.5, 1.4)

# Cave 23: the split, where the deep road forks: on east, or down through the floor to the bone hall.
r = room(23, 14, -1, (1, 1), "cave/room_23")
floor(r, 1.4, holes=[(3, 5)])
roof(r, 6.8)
down_door(r, 4, 1.4)
r.door("Left", 1.2, 1.4)
r.door("Right", 10.8, 1.4)
r.thing("enemies/cave/deep_one", "Deep one", 8.5, 1.4)
r.thing("cave/crystal", "Crystal", 6.5, 1.4)
r.thing("cave/stalactite", "Stalactite", 4, 6.8)

# Cave 24: the rail tunnel, where an old cart still runs.
r = room(24, 15, -1, (2, 1), "cave/room_24")
floor(r, 1.4)
roof(r, 6.4)
r.ledge("Refuge 1", 6, 8.4, 3.2)
r.ledge("Refuge 2", 15, 17.4, 3.2)
r.door("Left", 1.2, 1.4)
r.door("Right", 22.8, 1.4)
r.thing("world/objects/trolley", "Mine cart", 12, 1.4, **{"with": {"from": -4, "to": 4, "speed": 3, "rail": 9}})
r.thing("enemies/cave/rat", "Rat 1", 11, 1.4)
r.thing("enemies/cave/rat", "Rat 2", 19, 1.4)
r.thing("world/objects/boxes/small", "Crate", 20.5, 1.4)
r.thing("cave/crystal_small", "Crystal", 7.2, 3.2)

# Cave 25: the spike run, a low crawl of spikes under a ledge.
r = room(25, 17, -1, (1, 1), "cave/room_25")
r.ground("Floor", [(-2, 1.6), (2.6, 1.6), (2.9, 0.8), (9.1, 0.8), (9.4, 1.6), (14, 1.6), (14, -2), (-2, -2)])
roof(r, 6.2)
r.ledge("Over the spikes 1", 3.2, 5.6, 3)
r.ledge("Over the spikes 2", 6.4, 8.8, 3.4)
r.door("Left", 1.2, 1.6)
r.door("Right", 10.8, 1.6)
for i, x in enumerate((3.5, 4.5, 5.5, 6.5, 7.5, 8.5)):
    r.thing("world/objects/spikes", "Spikes %d" % (i + 1), x, 0.8)
r.thing("world/objects/orb", "Stamina orb", 7.6, 3.4, **{"Orb.item": "items/orbs/stamina_orb"})
r.thing("enemies/cave/bat", "Bat", 6, 5)

# Cave 26: the cellar under the ghost lord's hall: a climb up to his floor, a drop down to the deep stone.
r = room(26, 18, -1, (2, 1), "cave/room_26")
floor(r, 1.4, holes=[(8, 10)])
roof(r, 7.2, holes=[(3.6, 6.4)])
up_door(r, 5, 1.4)
down_door(r, 9, 1.4)
r.door("Left", 1.2, 1.4)
r.thing("enemies/cave/frost_ghost", "Frost ghost", 10, 3.4)
r.thing("enemies/cave/slime", "Slime", 20, 1.4)
r.thing("cave/crystal", "Crystal 1", 9, 1.4)
r.thing("cave/crystal_small", "Crystal 2", 21, 1.4)
r.thing("cave/stalactite", "Stalactite", 12, 7.2)

# Cave 27: the blood shrine, sealed off behind false rock at the bone hall's west end. It asks a share of the
# hero's blood once, and gives back a ring.
r = room(27, 13, -2, (1, 1), "cave/room_27")
floor(r, 1.4)
r.ground("Dais", [(3, 1.4), (3.6, 2), (8.4, 2), (9, 1.4)])
roof(r, 6.6)
r.box("West wall", -2, -2, 0.4, 8.5)
r.door("Right", 10.8, 1.4)
r.thing("cave/blood_shrine", "Blood shrine", 6, 2)
r.thing("cave/crystal", "Crystal 1", 2, 1.4, **{"with": {"tint": "#ff4050"}})
r.thing("cave/crystal", "Crystal 2", 10, 1.4, **{"with": {"tint": "#ff4050"}})
r.thing("cave/shaft", "Shaft", 6, 6.6)

# Cave 28: the bone hall of the deep ones, below the split; a hole drops further, to the ember stair.
r = room(28, 14, -2, (2, 1), "cave/room_28")
floor(r, 1.4, holes=[(17, 19)])
roof(r, 7.2, holes=[(2.6, 5.4)])
up_door(r, 4, 1.4)
down_door(r, 18, 1.4)
r.door("Left", 1.2, 1.4)
r.door("Right", 22.8, 1.4)
r.thing("world/objects/hidden_wall", "False wall", 0.9, 1.4, **{"BoxCollider.size": [1.8, 3.4]})
r.thing("enemies/cave/deep_one", "Deep one 1", 10, 1.4)
r.thing("enemies/cave/deep_one", "Deep one 2", 14, 1.4)
r.thing("enemies/cave/deep_one", "Deep one 3", 21, 1.4)
r.thing("cave/stalagmite", "Stalagmite", 8, 1.4)
r.thing("cave/crystal", "Crystal", 12, 1.4)

# Cave 29: the flooded gallery, a long pool of biters crossed on rings.
r = room(29, 16, -2, (2, 1), "cave/room_29")
r.ground("West bank", [(-2, 1.8), (4, 1.8), (4.3, 0.4), (4.3, -2), (-2, -2)])
r.ground("Pool bed", [(4.2, -0.6), (19.8, -0.6), (19.8, -2), (4.2, -2)])
r.ground("Islet", [(10.6, -0.6), (11, 1.6), (13, 1.6), (13.4, -0.6)])
r.ground("East bank", [(19.7, 0.4), (20, 1.8), (26, 1.8), (26, -2), (19.7, -2)])
roof(r, 7.2)
r.door("Left", 1.2, 1.8)
r.door("Right", 22.8, 1.8)
r.thing("world/objects/water", "Pool west", 7.5, 1.3, **{"BoxCollider.size": [6.4, 1.9], "BoxCollider.offset": [0, -0.95], "children.Art.scale": [3.2, 3.2]})
r.thing("world/objects/water", "Pool east", 16.5, 1.3, **{"BoxCollider.size": [6.4, 1.9], "BoxCollider.offset": [0, -0.95], "children.Art.scale": [3.2, 3.2]})
r.thing("world/objects/rope_ring", "Rope ring 1", 7.5, 4.6)
r.thing("world/objects/rope_ring", "Rope ring 2", 16.5, 4.6)
r.thing("enemies/cave/small_fish", "Biter 1", 6.5, 0)
r.thing("enemies/cave/small_fish", "Biter 2", 16, 0)
r.thing("enemies/cave/small_fish", "Biter 3", 18, 0)
r.thing("enemies/cave/frog", "Frog", 12, 1.6)

# Cave 30: the deep stone, under the ghost lord's cellar.
r = room(30, 18, -2, (1, 1), "cave/room_30")
floor(r, 1.4)
roof(r, 7.2, holes=[(7.6, 10.4)])
up_door(r, 9, 1.4)
r.door("Left", 1.2, 1.4)
r.door("Right", 10.8, 1.4)
stone(r, 4.5, 1.4)
r.thing("cave/crystal", "Crystal 1", 2.6, 1.4)
r.thing("cave/crystal_small", "Crystal 2", 6.5, 1.4)

# Cave 31: the web hall, where the big spiders hang over a broken floor.
r = room(31, 19, -2, (2, 1), "cave/room_31")
r.ground("Floor", [(-2, 1.4), (9, 1.4), (9.3, 0.4), (14.7, 0.4), (15, 1.4), (26, 1.4), (26, -2), (-2, -2)])
roof(r, 6.4)
r.ledge("Web bridge", 9, 15, 2.8)
r.door("Left", 1.2, 1.4)
r.door("Right", 22.8, 1.4)
r.thing("enemies/cave/spider", "Spider 1", 12, 0.4)
r.thing("enemies/cave/spider", "Spider 2", 19, 1.4)
r.thing("enemies/cave/small_spider", "Spiderling", 16.5, 1.4)
r.thing("world/objects/cocoon", "Cocoon", 6, 5.8)
r.thing("cave/stalactite", "Stalactite", 21, 6.4)

# Cave 32: the cold shaft, a fork: on east to the echo hall, or down the shaft to the frozen lake.
r = room(32, 21, -2, (1, 1), "cave/room_32")
floor(r, 1.4, holes=[(7, 9)])
roof(r, 6.8)
down_door(r, 8, 1.4)
r.door("Left", 1.2, 1.4)
r.door("Right", 10.8, 1.4)
r.thing("enemies/cave/bat", "Bat", 5, 4.4)
r.thing("cave/crystal_small", "Crystal", 3.5, 1.4, **{"with": {"tint": "#a0e8ff"}})

# Cave 33: the frozen lake, where the frost ghosts drift.
r = room(33, 21, -3, (2, 1), "cave/room_33")
floor(r, 1.2)
r.ground("Ice shelf", [(12, 1.2), (12.6, 2), (18, 2), (18.6, 1.2)])
roof(r, 7.2, holes=[(6.6, 9.4)])
up_door(r, 8, 1.2)
r.door("Right", 22.8, 1.2)
r.box("West wall", -2, -2, 0.4, 8.5)
r.thing("enemies/cave/frost_ghost", "Frost ghost 1", 4, 3.6)
r.thing("enemies/cave/frost_ghost", "Frost ghost 2", 15, 4)
r.thing("enemies/cave/frost_ghost", "Frost ghost 3", 20, 3.2)
r.thing("cave/crystal", "Crystal 1", 13.5, 2, **{"with": {"tint": "#a0e8ff"}})
r.thing("cave/crystal", "Crystal 2", 17, 2, **{"with": {"tint": "#a0e8ff"}})

# Cave 34: the far grotto past the lake: a heavy chest for whoever crosses it.
r = room(34, 23, -3, (1, 1), "cave/room_34")
floor(r, 1.2)
r.ground("Step", [(5, 1.2), (5.5, 2.2), (12, 2.2), (12, 1.2)])
roof(r, 6.2)
r.box("East wall", 11.6, -2, 14, 8.5)
r.door("Left", 1.2, 1.2)
r.thing("world/objects/chest", "Chest", 8.5, 2.2, **{"Chest.chestData": "chapters/cave/chests/far_grotto"})
r.thing("cave/crystal", "Crystal 1", 6.5, 2.2)
r.thing("cave/crystal", "Crystal 2", 10.4, 2.2)

# Cave 35: the echo hall, a climb of broken galleries.
r = room(35, 22, -2, (2, 1), "cave/room_35")
floor(r, 1.4)
roof(r, 7.4)
r.ledge("Gallery 1", 4, 8, 2.8)
r.ledge("Gallery 2", 8.5, 12.5, 4.2)
r.ledge("Gallery 3", 13, 17, 5.6)
r.ledge("Gallery 4", 17.5, 21, 4.2)
r.door("Left", 1.2, 1.4)
r.door("Right", 22.8, 1.4)
r.thing("enemies/cave/deep_one", "Deep one", 9, 1.4)
r.thing("enemies/cave/spider", "Spider", 17, 1.4)
r.thing("world/objects/orb", "Health orb", 15, 5.6, **{"Orb.item": "items/orbs/health_orb"})
r.thing("cave/crystal_small", "Crystal", 6, 2.8)

# Cave 36: the serpent's drain, a second sump, and the long way on.
r = room(36, 24, -2, (2, 1), "cave/room_36")
r.ground("West bank", [(-2, 2), (6.4, 2), (6.7, 0.6), (8.4, 0.6), (8.8, 0.1), (8.8, -2), (-2, -2)])
r.ground("Sump bed", [(6.6, -1), (17.4, -1), (17.4, -2), (6.6, -2)])
r.ground("East bank", [(15.2, -2), (15.2, 0.1), (15.6, 0.6), (17.3, 0.6), (17.6, 2), (26, 2), (26, -2)])
roof(r, 7.2)
r.door("Left", 1.2, 2)
r.door("Right", 22.8, 2)
r.thing("world/objects/water", "Sump", 12, 1.5, **{"BoxCollider.size": [10.8, 2.5], "BoxCollider.offset": [0, -1.25], "children.Art.scale": [5.4, 4.17]})
r.thing("world/objects/rope_ring", "Rope ring 1", 9, 4.6)
r.thing("world/objects/rope_ring", "Rope ring 2", 12, 4.9)
r.thing("world/objects/rope_ring", "Rope ring 3", 15, 4.6)
r.thing("enemies/cave/sea_serpent", "Serpent", 12, 0.2)
r.thing("enemies/cave/rat", "Rat", 21, 2)

# Cave 37: the crystal heart at the Cave's eastern end, and its hoard.
r = room(37, 26, -2, (2, 1), "cave/room_37")
floor(r, 1.4)
r.ground("Heart", [(9, 1.4), (10, 2.4), (14, 2.4), (15, 1.4)])
roof(r, 7.4)
r.box("East wall", 23.6, -2, 26, 8.5)
r.door("Left", 1.2, 1.4)
r.thing("enemies/cave/deep_one", "Deep one 1", 6, 1.4)
r.thing("enemies/cave/deep_one", "Deep one 2", 18, 1.4)
r.thing("enemies/cave/slime", "Slime", 20, 1.4)
r.thing("world/objects/chest", "Chest", 12, 2.4, **{"Chest.chestData": "chapters/cave/chests/crystal_heart"})
for i, x in enumerate((10.5, 13.5, 16, 8)):
    r.thing("cave/crystal", "Crystal %d" % (i + 1), x, 2.4 if 10 <= x <= 14 else 1.4)
r.thing("cave/shaft", "Shaft", 12, 7.4)

# Cave 38: the ember stair, warm rock leading west to the sealed door.
r = room(38, 13, -3, (2, 1), "cave/room_38")
r.ground("Floor", [(-2, 1.2), (8, 1.2), (9, 1.8), (13, 1.8), (14, 2.4), (26, 2.4), (26, -2), (-2, -2)])
roof(r, 7.2)
r.door("Left", 1.2, 1.2)
r.door("Right", 22.8, 2.4)
r.thing("enemies/cave/slime", "Slime 1", 17, 2.4)
r.thing("enemies/cave/small_spider", "Spiderling", 11, 1.8)
r.thing("enemies/cave/slime", "Slime 2", 6, 1.2)
r.thing("cave/crystal", "Crystal 1", 4, 1.2, **{"with": {"tint": "#ff8040"}})
r.thing("cave/crystal", "Crystal 2", 15, 2.4, **{"with": {"tint": "#ff8040"}})

# Cave 39: the landing under the bone hall, where the drop from above comes down.
r = room(39, 15, -3, (2, 1), "cave/room_39")
floor(r, 2.4)
roof(r, 7.2, holes=[(4.6, 7.4)])
up_door(r, 6, 2.4)
r.box("East wall", 23.6, -2, 26, 8.5)
r.door("Left", 1.2, 2.4)
r.thing("enemies/cave/frost_ghost", "Frost ghost", 14, 4.4)
r.thing("enemies/cave/rat", "Rat", 18, 2.4)
r.thing("world/objects/pot", "Pot", 21, 2.4)
r.thing("cave/crystal", "Crystal", 10, 2.4)

# Cave 41: the sealed door. Warm air rises through a seal in the floor, over the way down to Vyr.
r = room(41, 12, -3, (1, 1), "cave/room_41")
floor(r, 1.2, holes=[(5, 7)])
roof(r, 6.8)
r.box("West wall", -2, -2, 0.4, 8.5)
down_door(r, 6, 1.2)
r.door("Right", 10.8, 1.2)
r.thing("cave/ember_seal", "Ember seal", 6, 1.2)
r.thing("cave/crystal", "Crystal 1", 3, 1.2, **{"with": {"tint": "#ff8040"}})
r.thing("cave/crystal", "Crystal 2", 9, 1.2, **{"with": {"tint": "#ff8040"}})
