"""The Floating lands' rooms: units, y up, origin at each room's bottom left. Islands hang in open sky: their rock
runs past the foot of the room, and the room's own edges are closed by rock that the camera never shows, but where a
door opens."""
import json
import os

from rooms import Area

ROOMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "rooms")


def join(address, side):
    """How the far side of a join to another area stands: None while its room is not made, else whether its door
    that faces us is kept off the map (as ours then is too, until both sides are there)."""
    path = os.path.join(ROOMS, address + ".tmj")
    if not os.path.exists(path):
        return None
    with open(path) as f:
        objects = json.load(f)["layers"][0]["objects"]
    for o in objects:
        props = {p["name"]: p["value"] for p in o.get("properties", [])}
        if o["type"] == "Door" and props.get("side") == side:
            return bool(props.get("ignoreDoor"))
    return None


def far_door(r, side, x, y, address, facing):
    """A door that joins another area: made once the far room is, and kept off the map while its door is."""
    ignored = join(address, facing)
    if ignored is None:
        r.box("Shaft floor", x - 1.5, -3, x + 1.5, 0.4)
        return
    r.door(side, x, y)
    if ignored:
        r.objects[-1]["properties"].append({"name": "ignoreDoor", "type": "bool", "value": True})


sky = Area("Float", terrain="float/terrain", ledge="float/ledge", backdrop="float/backdrop",
           small_base="float/small_room", large_base="float/area", game_area="FloatLands")
room = sky.room

# The kinds that stand in the rooms.
WARRIOR, WOMAN, WORM = "enemies/float/tribal_warrior", "enemies/float/tribal_woman", "enemies/float/worm_baby"


def closed(r, left=None, right=None, up=None):
    """Rock outside the room's edges, where the camera never looks. `left` and `right` give the floor's height at a
    door on that side, which stays open above it; `up` the stretch (x0, x1) of an open top. A hole in a floor leads
    down through its room's Down door."""
    w, h = r.w, r.h
    for side, floor, x0, x1 in (("West", left, -3, -0.05), ("East", right, w + 0.05, w + 3)):
        if floor is None:
            r.box(side + " edge", x0, -3, x1, h + 3)
        else:
            r.box(side + " edge", x0, floor + 2.8, x1, h + 3)
    spans = [(-3, w + 3)] if up is None else [(-3, up[0]), (up[1], w + 3)]
    for i, (a, b) in enumerate(spans):
        if b > a: r.box("Lid %d" % i, a, h + 0.05, b, h + 3)


def pit(r, name, x0, x1):
    """A gap between islands: a fall into the sky below, with a floor for the kill to stand on."""
    r.box(name + " floor", x0 - 0.5, -3, x1 + 0.5, -1.2)
    r.thing("world/objects/pit", name, (x0 + x1) / 2, -1.2, **{"BoxCollider.size": [x1 - x0 + 1, 0.6]})


def mark(r, name, x, y):
    """A point on the way up a climb, for a script that plays the room by goals."""
    r.thing("float/mark", name, x, y)


def stone(r, x, y):
    r.slot("Rest", x, y, "SavePoint")
    r.thing("world/objects/save_point", "Save point", x, y)


# Float 01: the top of the belfry lift. The hero rises onto its deck; a climb leads up to a hole that Float 12 drops
# through, the shortcut back down to the lift.
r = room(1, 52, 6, (1, 1), "float/room_01")
r.ground("Island", [(-2, 1.6), (4.6, 1.6), (4.6, -2), (-2, -2)])
r.ground("East island", [(7.4, -2), (7.4, 1.6), (14, 1.6), (14, -2)])
r.ledge("Lift deck", 4.4, 7.6, 1.6)
r.ledge("Climb 1", 8.8, 10.8, 3.3)
r.ledge("Climb 2", 8.6, 10.6, 5)
r.ledge("Climb 3", 8.8, 10.8, 6.7)
closed(r, left=1.6, up=(8.6, 11))
far_door(r, "Down", 6, 1.6, "Room_City 14", "Up")
r.door("Left", 1.2, 1.6)
r.door("Up", 9.8, 6.7)
r.thing("float/pillar", "Pillar", 2.6, 1.6)
r.thing("float/coral_small", "Coral", 12.4, 1.6)
r.thing("float/cloud", "Cloud", 3, 5.6, **{"with": {"size": 0.8}})

# Float 02: the first bridge of islands, two warriors on it.
r = room(2, 50, 6, (2, 1), "float/room_02")
r.ground("West island", [(-2, 1.4), (7, 1.4), (7.4, 1), (7.4, -2), (-2, -2)])
r.ground("Middle island", [(9.4, -2), (9.4, 1.8), (15.6, 1.8), (15.6, -2)])
r.ground("East island", [(17.6, -2), (17.6, 1.6), (26, 1.6), (26, -2)])
pit(r, "West gap", 7.4, 9.4)
pit(r, "East gap", 15.6, 17.6)
r.ledge("West bridge", 7.2, 9.6, 1.4)
r.ledge("East bridge", 15.4, 17.8, 1.6)
r.ledge("High rock", 11, 14, 4.2)
closed(r, left=1.4, right=1.6)
r.door("Left", 1.2, 1.4)
r.door("Right", 22.8, 1.6)
r.thing(WARRIOR, "Warrior 1", 12, 1.8)
r.thing(WARRIOR, "Warrior 2", 20.5, 1.6)
r.thing("float/coral", "Coral 1", 4, 1.4)
r.thing("float/pillar", "Pillar", 13.6, 1.8)
r.thing("world/objects/chest", "Chest", 12.5, 4.2, **{"Chest.chestData": "float/chests/high_rock"})
r.thing("float/cloud", "Cloud 1", 8.4, 0.6)
r.thing("float/cloud", "Cloud 2", 16.6, 0.4, **{"with": {"size": 0.7}})

# Float 03: the first resting stone of the sky.
r = room(3, 49, 6, (1, 1), "float/room_03")
r.ground("Island", [(-2, 1.4), (14, 1.4), (14, -2), (-2, -2)])
closed(r, left=1.4, right=1.4)
r.door("Left", 1.2, 1.4)
r.door("Right", 10.8, 1.4)
stone(r, 6, 1.4)
r.thing("float/pillar", "Pillar 1", 3.4, 1.4)
r.thing("float/pillar", "Pillar 2", 8.8, 1.4)
r.thing("float/glow", "Glow", 6, 2.2)

# Float 04: worm babies in the coral sand.
r = room(4, 47, 6, (2, 1), "float/room_04")
r.ground("Sand", [(-2, 1.4), (8, 1.4), (9, 1), (16, 1), (17, 1.4), (26, 1.4), (26, -2), (-2, -2)])
r.ledge("Coral shelf", 10.5, 14.5, 3.4)
closed(r, left=1.4, right=1.4)
r.door("Left", 1.2, 1.4)
r.door("Right", 22.8, 1.4)
r.thing(WORM, "Worm 1", 11, 1)
r.thing(WORM, "Worm 2", 19, 1.4)
r.thing("float/coral", "Coral 1", 6.5, 1.4)
r.thing("float/coral_small", "Coral 2", 15.5, 1)
r.thing("float/coral", "Coral 3", 24, 1.4)
r.thing("world/objects/orb", "Health orb", 12.5, 3.4, **{"Orb.item": "items/orbs/health_orb"})

# Float 05: a floating column to climb, a worm at its foot; the secret island lies a long jump west.
r = room(5, 46, 6, (1, 2), "float/room_05")
r.ground("Foot", [(3, 1.4), (14, 1.4), (14, -2), (3, -2)])
r.ground("West lip", [(-2, 1.4), (0.8, 1.4), (0.8, -2), (-2, -2)])
pit(r, "Gap", 0.8, 3)
r.ledge("Climb 1", 7.6, 9.8, 3.1)
r.ledge("Climb 2", 7.4, 9.6, 4.8)
r.ledge("Climb 3", 7.6, 9.8, 6.5)
r.ledge("Climb 4", 7.4, 9.6, 8.2)
r.ledge("Climb 5", 7.6, 9.8, 9.9)
mark(r, "Climb mark", 8.6, 11.6)
r.ledge("Top", 6.8, 12.4, 11.6)
closed(r, left=1.4, right=11.6)
r.box("East foot", 12.05, 1.4 + 2.8, 15, 11.6)
r.door("Left", 0.5, 1.4)
r.door("Right", 10.8, 1.4)
r.door("Right", 10.8, 11.6)
r.thing(WORM, "Worm", 9, 1.4)
r.thing("float/coral_small", "Coral", 4.2, 1.4)
r.thing("float/cloud", "Cloud", 10, 6, **{"with": {"size": 1.2}})

# Float 06: a far island with a chest and an orb: a secret a long jump west of the column's foot.
r = room(6, 44, 6, (2, 1), "float/room_06")
r.ground("Far island", [(8, -2), (8, 1.6), (18.3, 1.6), (18.6, 1.2), (18.6, -2)])
r.ground("East lip", [(20.6, -2), (20.6, 1.4), (26, 1.4), (26, -2)])
pit(r, "Gap", 18.6, 20.6)
r.ledge("Step", 11, 13, 3.4)
closed(r, right=1.4)
r.box("West sky", -2, -2, 8.05, 0.2)
r.door("Right", 22.8, 1.4)
r.thing("world/objects/chest", "Chest", 10, 1.6, **{"Chest.chestData": "float/chests/far_island"})
r.thing("world/objects/orb", "Stamina orb", 12, 3.4, **{"Orb.item": "items/orbs/stamina_orb"})
r.thing("float/coral", "Coral", 16, 1.6)
r.thing("float/pillar", "Pillar", 19, 1.6)
r.thing("float/cloud", "Cloud 1", 4, 2.5, **{"with": {"size": 1.3}})
r.thing("float/cloud", "Cloud 2", 19.6, 0.5, **{"with": {"size": 0.6}})

# Float 07: warriors and a tribal woman on the upper islands.
r = room(7, 47, 7, (2, 1), "float/room_07")
r.ground("Island", [(-2, 3.4), (9, 3.4), (9, -2), (-2, -2)])
r.ground("East island", [(11, -2), (11, 2.6), (26, 2.6), (26, -2)])
pit(r, "Gap", 9, 11)
r.ledge("Rope bridge", 8.8, 11.2, 2.6)
r.ledge("Perch", 15, 18, 5)
closed(r, left=3.4, right=2.6)
r.door("Left", 1.2, 3.4)
r.door("Right", 22.8, 2.6)
r.thing(WARRIOR, "Warrior 1", 6, 3.4)
r.thing(WARRIOR, "Warrior 2", 20, 2.6)
r.thing(WOMAN, "Woman", 16.5, 5)
r.thing("float/coral", "Coral", 13, 2.6)
r.thing("float/pillar", "Pillar", 2.8, 3.4)

# Float 09: the climb to the merchant's rock; nobody fights near a trader.
r = room(9, 49, 7, (1, 1), "float/room_09")
r.ground("Island", [(-2, 2.6), (14, 2.6), (14, -2), (-2, -2)])
r.ledge("Climb 1", 7, 9, 4.1)
r.ledge("Climb 2", 6.8, 8.8, 5.6)
r.ledge("Climb 3", 7, 9, 7)
closed(r, left=2.6, right=2.6, up=(6.6, 9.6))
r.door("Left", 1.2, 2.6)
r.door("Right", 10.8, 2.6)
r.door("Up", 8, 7)
r.thing("float/coral_small", "Coral", 2.4, 2.6)
r.thing("float/cloud", "Cloud", 3, 6, **{"with": {"size": 0.9}})

# Float 10: the merchant's rock.
r = room(10, 49, 8, (1, 1), "float/room_10")
r.ground("Rock", [(-2, 1.4), (6.6, 1.4), (6.6, -2), (-2, -2)])
r.ground("East rock", [(9.4, -2), (9.4, 1.4), (14, 1.4), (14, -2)])
r.ledge("Drop ledge", 6.4, 9.6, 1.4)
closed(r)
r.door("Down", 8, 1.4)
r.thing("npcs/merchant", "Merchant", 3.6, 1.4)
r.thing("npcs/shop_stock", "Pollo", 5, 1.4, **{"with": {"area": "FloatLands"}})
r.thing("float/coral", "Coral", 11.6, 1.4)
r.thing("float/pillar", "Pillar", 1.4, 1.4)

# Float 11: warriors and worm babies among the coral groves.
r = room(11, 50, 7, (2, 1), "float/room_11")
r.ground("Groves", [(-2, 2.6), (9, 2.6), (10, 2), (17, 2), (18, 2.6), (26, 2.6), (26, -2), (-2, -2)])
r.ledge("Coral bough", 11, 16, 4.4)
closed(r, left=2.6, right=2.6)
r.door("Left", 1.2, 2.6)
r.door("Right", 22.8, 2.6)
r.thing(WARRIOR, "Warrior", 7, 2.6)
r.thing(WORM, "Worm 1", 12, 2)
r.thing(WORM, "Worm 2", 21, 2.6)
r.thing("float/coral", "Coral 1", 4, 2.6)
r.thing("float/coral", "Coral 2", 17.6, 2.6)
r.thing("float/coral_small", "Coral 3", 13.5, 4.4)

# Float 12: a hole in the island drops to the lift; a tribal woman guards it.
r = room(12, 52, 7, (1, 1), "float/room_12")
r.ground("West", [(-2, 2.6), (8.6, 2.6), (8.6, -2), (-2, -2)])
r.ground("East", [(11, -2), (11, 2.6), (14, 2.6), (14, -2)])
r.ledge("Drop ledge", 8.4, 11.2, 2.6)
closed(r, left=2.6, right=2.6)
r.door("Left", 1.2, 2.6)
r.door("Right", 10.8, 2.6)
r.door("Down", 9.8, 2.6)
r.thing(WOMAN, "Woman", 5, 2.6)
r.thing("float/pillar", "Pillar", 2.4, 2.6)

# Float 13: the arena.
r = room(13, 53, 7, (2, 1), "float/room_13", "float/arena_room")
r.ground("Floor", [(-2, 2.6), (26, 2.6), (26, -2), (-2, -2)])
r.ledge("West gallery", 5, 8, 5)
r.ledge("East gallery", 16, 19, 5)
closed(r, left=2.6, right=2.6)
r.door("Left", 1.2, 2.6)
r.door("Right", 22.8, 2.6)
r.thing("float/arena", "Arena", 12, 2.6)

# Float 14: the second stone, above the arena's noise.
r = room(14, 55, 7, (1, 1), "float/room_14")
r.ground("Island", [(-2, 2.6), (14, 2.6), (14, -2), (-2, -2)])
closed(r, left=2.6, right=2.6)
r.door("Left", 1.2, 2.6)
r.door("Right", 10.8, 2.6)
stone(r, 6, 2.6)
r.thing("float/coral", "Coral", 9, 2.6)
r.thing("float/glow", "Glow", 6, 3.4)

# Float 15: the great rock: warriors and a woman on its ledges, the way up to the high bridge.
r = room(15, 56, 7, (2, 2), "float/room_15")
r.ground("Foot", [(-2, 2.6), (24, 2.6), (24, 3.4), (26, 3.4), (26, -2), (-2, -2)])
r.ledge("Perch", 14, 17, 4.3)
r.ledge("Climb 1", 3.6, 5.8, 4.3)
r.ledge("Climb 2", 3.4, 5.6, 6)
r.ledge("Climb 3", 3.6, 5.8, 7.7)
r.ledge("Climb 4", 3.4, 5.6, 9.2)
r.ledge("Top", -2, 10, 10.6)
mark(r, "Climb mark", 4.6, 10.6)
closed(r, left=10.6)
r.box("West foot", -3, 2.6 + 2.8, -0.05, 10.6)
r.door("Left", 1.2, 10.6)
r.door("Left", 1.2, 2.6)
r.thing(WARRIOR, "Warrior 1", 12, 2.6)
r.thing(WARRIOR, "Warrior 2", 20, 3.4)
r.thing(WOMAN, "Woman", 8.5, 2.6)
r.thing("float/coral", "Coral 1", 22, 3.4)
r.thing("float/pillar", "Pillar", 7.5, 10.6)
r.thing("float/cloud", "Cloud 1", 5, 6, **{"with": {"size": 1.3}})
r.thing("float/cloud", "Cloud 2", 21, 13, **{"with": {"size": 1.1}})
r.thing("world/objects/orb", "Mana orb", 15.5, 4.3, **{"Orb.item": "items/orbs/mana_orb"})

# Float 17: worm babies and warriors on the high bridge.
r = room(17, 54, 8, (2, 1), "float/room_17")
r.ground("Bridge", [(-2, 2.4), (26, 2.4), (26, -2), (-2, -2)])
r.ledge("Arch", 9, 15, 4.8)
closed(r, left=2.4, right=2.4)
r.door("Left", 1.2, 2.4)
r.door("Right", 22.8, 2.4)
r.thing(WORM, "Worm 1", 8, 2.4)
r.thing(WORM, "Worm 2", 16, 2.4)
r.thing(WARRIOR, "Warrior", 12, 4.8)
r.thing("float/pillar", "Pillar 1", 4, 2.4)
r.thing("float/pillar", "Pillar 2", 20, 2.4)

# Float 18: the climb under the nest, and the way aside to Eran's village.
r = room(18, 53, 8, (1, 2), "float/room_18")
r.ground("Foot", [(-2, 2.4), (14, 2.4), (14, -2), (-2, -2)])
r.ledge("Climb 1", 5, 7.2, 4.1)
r.ledge("Climb 2", 5.1, 7.3, 5.8)
r.ledge("Climb 3", 5, 7.2, 7.5)
r.ledge("Climb 4", 5.1, 7.3, 9.2)
r.ledge("Village path", -2, 7.2, 10.9)
r.ledge("Climb 5", 5.1, 7.3, 12.6)
r.ledge("Climb 6", 5, 7.2, 14.3)
mark(r, "Climb mark", 6.1, 10.9)
closed(r, left=10.9, right=2.4, up=(4.6, 7.8))
r.box("West foot", -3, -3, -0.05, 10.2)
r.door("Right", 10.8, 2.4)
r.door("Left", 1.2, 10.9)
r.door("Up", 6.2, 14.3)
r.thing("float/coral_small", "Coral", 2.4, 2.4)
r.thing("float/cloud", "Cloud", 10, 9.6, **{"with": {"size": 1.1}})

# Float 19: the bird's nest.
r = room(19, 52, 10, (2, 1), "float/room_19", "float/boss_room")
r.ground("Nest west", [(-2, -2), (-2, 1.8), (16.6, 1.8), (16.6, -2)])
r.ledge("Drop ledge", 16.4, 19.6, 1.8)
r.ground("Nest east", [(19.4, -2), (19.4, 1.8), (26, 1.8), (26, -2)])
r.ledge("Perch west", 4, 7, 4.2)
r.ledge("Perch east", 16, 19, 4.6)
closed(r, right=1.8)
r.door("Down", 18, 1.8)
r.door("Right", 22.8, 1.8)
r.thing("float/nest", "Nest", 12, 1.8, **{"BossArena.boss": "#Bird/Enemy"})
r.thing("enemies/float/bird", "Bird", 9, 4.5)
r.thing("float/coral", "Coral", 2.4, 1.8)

# Float 21: Eran's village, where the warriors hold him once the Cathedral's lord is beaten.
r = room(21, 51, 9, (2, 1), "float/room_21")
r.ground("Village", [(-2, 2), (26, 2), (26, -2), (-2, -2)])
r.ledge("Hut roof", 5, 9, 4.6)
closed(r, right=2)
r.door("Right", 22.8, 2)
r.thing("float/rescue", "Rescue", 12, 2)
r.thing("float/pillar", "Pillar 1", 3, 2)
r.thing("float/coral", "Coral", 19.5, 2)

# Float 22: warriors, a woman and worms over the wide gap, past the nest.
r = room(22, 54, 10, (2, 1), "float/room_22")
r.ground("West island", [(-2, 1.8), (9, 1.8), (9, -2), (-2, -2)])
r.ground("East island", [(11.2, -2), (11.2, 1.8), (26, 1.8), (26, 2.6), (26, -2)])
pit(r, "Gap", 9, 11.2)
r.ledge("Rope bridge", 8.8, 11.4, 1.8)
r.ledge("Stepping stone", 9.2, 11, 3.8)
closed(r, left=1.8, right=1.8)
r.door("Left", 1.2, 1.8)
r.door("Right", 22.8, 1.8)
r.thing(WARRIOR, "Warrior", 6, 1.8)
r.thing(WOMAN, "Woman", 18, 1.8)
r.thing(WORM, "Worm", 14, 1.8)
r.thing("float/coral", "Coral", 21, 1.8)

# Float 23: down the cliff, worm babies in its sand.
r = room(23, 56, 9, (1, 2), "float/room_23")
r.ground("Top", [(-2, 9.8), (5, 9.8), (5, 9), (-2, 9)])
r.ledge("Down 1", 5, 7.4, 8)
r.ledge("Down 2", 8.4, 10.8, 6.2)
r.ledge("Down 3", 4.6, 7, 4.4)
r.ground("Foot", [(-2, 2.4), (14, 2.4), (14, -2), (-2, -2)])
closed(r, left=9.8, right=2.4)
r.box("West foot", -3, -3, -0.05, 9)
r.door("Left", 1.2, 9.8)
r.door("Right", 10.8, 2.4)
r.thing(WORM, "Worm 1", 4, 2.4)
r.thing(WORM, "Worm 2", 8, 2.4)
r.thing("float/coral", "Coral", 12.4, 2.4)
r.thing("float/cloud", "Cloud", 10, 11, **{"with": {"size": 1.2}})

# Float 24: the last stone of the sky.
r = room(24, 57, 9, (1, 1), "float/room_24")
r.ground("Island", [(-2, 2.4), (14, 2.4), (14, -2), (-2, -2)])
closed(r, left=2.4, right=2.4)
r.door("Left", 1.2, 2.4)
r.door("Right", 10.8, 2.4)
stone(r, 6, 2.4)
r.thing("float/pillar", "Pillar", 9.4, 2.4)
r.thing("float/glow", "Glow", 6, 3.2)

# Float 25: the long fall. From the top the hero drops past the islands' undersides to the foot, where the giant's
# island lies west and a hole drops on into the Temple.
r = room(25, 58, 6, (1, 4), "float/room_25")
r.ground("Top", [(-2, 26.4), (3.4, 26.4), (3, 25.4), (2, 24.8), (-2, 24.6)])
mark(r, "Fall mark", 9, 1.6)
r.ground("Foot", [(-2, 1.6), (4.6, 1.6), (4.6, -2), (-2, -2)])
r.ground("Foot east", [(7.4, -2), (7.4, 1.6), (14, 1.6), (14, -2)])
r.ledge("Drop ledge", 4.4, 7.6, 1.6)
closed(r, left=1.6)
r.box("West high", -3, 4.4, -0.05, 24.6)
r.door("Left", 1.2, 26.4)
r.door("Left", 1.2, 1.6)
far_door(r, "Down", 6, 1.6, "Room_Temple 01", "Up")
r.thing("float/cloud", "Cloud 1", 8, 22, **{"with": {"size": 1.4}})
r.thing("float/cloud", "Cloud 2", 4, 16, **{"with": {"size": 1.1}})
r.thing("float/cloud", "Cloud 3", 9, 10, **{"with": {"size": 1.3}})
r.thing("float/coral_small", "Coral", 12, 1.6)

# Float 26: the giant's island: a cutscene once, then the fight.
r = room(26, 56, 6, (2, 1), "float/room_26", "float/boss_room")
r.ground("Island", [(-2, 1.6), (26, 1.6), (26, -2), (-2, -2)])
r.ledge("Altar", 3, 7, 4)
closed(r, right=1.6)
r.door("Right", 22.8, 1.6)
r.thing("float/giant_stage", "Giant stage", 12, 1.6)
r.thing("float/pillar", "Pillar 1", 2, 1.6)
r.thing("float/pillar", "Pillar 2", 8, 1.6)

