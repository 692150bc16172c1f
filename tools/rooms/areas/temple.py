"""The Temple's rooms: units, y up, origin at each room's bottom left. The road runs east along the top, west through
the middle past the Aberration, and east again through the crypts to Sserthris and the Sky Gate."""
import json
import math
import os

from rooms import Area

temple = Area("Temple", terrain="temple/terrain", ledge="temple/ledge", backdrop="temple/backdrop",
              small_base="temple/small_room", large_base="temple/room")

FLOOR = 1.4      # the floor's height in a slot, over its bottom
ROOMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "rooms")


STEP = 1.3       # what one jump climbs from ledge to ledge, with room to spare


def shell(r, doors, floor=FLOOR, roof=7.2, skip_climb=(), drop_in=False, pits=()):
    """Walls, floor and roof round the room, open where its doors are. `doors` are (side, column, row) in slots of
    the room. A door on a higher row stands on a landing by the wall; an Up door on a shelf in a gap of the roof,
    reached by ledges (or, with `drop_in`, by none: the hero only ever drops in through it, from a perch too high to
    climb back to); a Down door over a gap in
    the floor that a one-way ledge bridges. `skip_climb` names the Up columns and (side, row) landings whose ledges
    the room places itself. `pits` are (x0, x1, bed): the floor sinks to the bed between x0 and x1."""
    W, H = r.w, r.h
    for side in ("Left", "Right"):
        x0, x1 = (-2, 0.4) if side == "Left" else (W - 0.4, W + 2)
        inward = 1 if side == "Left" else -1
        y = -2
        for row in sorted(y for s, c, y in doors if s == side):
            bottom = row * 8 + floor
            r.box(f"{side} wall {row}", x0, y, x1, bottom)
            y = bottom + 3.6
            dx = 1.2 if side == "Left" else W - 1.2
            if row:
                lx0, lx1 = (-2, 3.2) if side == "Left" else (W - 3.2, W + 2)
                r.ledge(f"{side} landing {row}", lx0, lx1, bottom)
                if (side, row) not in skip_climb:
                    climb(r, dx + 0.5 * inward, FLOOR, bottom, toward=inward, name=f"{side} {row}")
            r.door(side, dx, bottom)
        r.box(f"{side} wall top", x0, y, x1, H + 2)
    # The floor, with a gap for each Down door and a hollow for each pit.
    x = -2
    gaps = [(c * 12 + 4.6, c * 12 + 7.4, c, None) for s, c, y in doors if s == "Down"]
    gaps += [(x0, x1, None, bed) for x0, x1, bed in pits]
    for g0, g1, c, bed in sorted(gaps):
        if c is None:
            r.box(f"Floor to {g0:g}", x, -2, g0, floor)
            r.box(f"Pit bed {g0:g}", g0, -2, g1, bed)
        else:
            r.box(f"Floor {c}", x, -2, g0, floor)
            r.ledge(f"Drop {c}", g0 - 0.2, g1 + 0.2, floor)
            r.door("Down", (g0 + g1) / 2, floor)
        x = g1
    r.box("Floor", x, -2, W + 2, floor)
    # The roof, with a gap over each Up door.
    x = -2
    top = H - 8 + roof
    for c in sorted(c for s, c, y in doors if s == "Up"):
        g0, g1 = c * 12 + 4.2, c * 12 + 7.8
        r.box(f"Roof {c}", x, top, g0, H + 2)
        shelf = H - 8 + 6.8
        r.ledge(f"Shelf {c}", g0 + 0.2, g1 - 0.2, shelf)
        r.door("Up", (g0 + g1) / 2, shelf)
        if c not in skip_climb and not drop_in:
                climb(r, (g0 + g1) / 2, FLOOR, shelf, name=f"Up {c}")
        x = g1
    r.box("Roof", x, top, W + 2, H + 2)


def climb(r, x, y0, y1, toward=1, name=None, width=2.2):
    """Ledges stacked from y0 up to y1 over x, evenly spaced and none more than a jump above the last, each a little
    to the side of the one below; one-way, so the hero jumps up through them."""
    steps = math.ceil((y1 - y0) / STEP)
    rise = (y1 - y0) / steps
    tag = name or f"{x:.0f}"
    for n in range(1, steps):
        cx = x + (0.3 if n % 2 else -0.3) * toward
        r.ledge(f"Climb {tag} {n}", cx - width / 2, cx + width / 2, round(y0 + n * rise, 2))


def room(number, column, row, slots, doors, base=None, skip_climb=(), drop_in=False, pits=()):
    """A numbered room of the Temple in its shell; its name's term is temple/room_NN."""
    r = temple.room(number, column, row, slots, "temple/room_%02d" % number, base)
    shell(r, doors, skip_climb=skip_climb, drop_in=drop_in, pits=pits)
    return r


def torches(r, *xs, y=FLOOR + 2.2):
    for i, x in enumerate(xs):
        r.thing("temple/torch", f"Torch {i + 1}", x, y)


# Temple 01: the sand fall. The drop from the floating lands ends in a heap of sand; the first hatchet man.
r = room(1, 58, 5, (1, 1), [("Up", 0, 0), ("Right", 0, 0)],
         drop_in=True)
r.ground("Sand heap", [(0.3, FLOOR), (2, 2.3), (4.5, 2.6), (6.5, 2.0), (8, FLOOR)])
r.thing("temple/sandfall", "Sand fall", 6, 8)
r.thing("temple/column", "Column", 9.8, FLOOR)
torches(r, 7.5)
r.thing("enemies/temple/hatchet_man", "Hatchet man", 8.4, FLOOR)

# Temple 02: the hatchet court, throwers up on the colonnade.
r = room(2, 59, 5, (2, 1), [("Left", 0, 0), ("Right", 1, 0)])
r.ledge("Colonnade west", 6, 10, 3.6)
r.ledge("Colonnade east", 14, 18, 3.6)
r.ledge("Lintel", 9.5, 14.5, 5.4)
r.thing("enemies/temple/hatchet_man", "Hatchet man 1", 8, 3.6)
r.thing("enemies/temple/hatchet_man", "Hatchet man 2", 19.5, FLOOR)
r.thing("temple/column", "Column 1", 5, FLOOR)
r.thing("temple/column", "Column 2", 19, FLOOR)
r.thing("temple/urn", "Urn", 12, FLOOR)
r.thing("world/objects/pot", "Pot", 21, FLOOR)
torches(r, 3, 12, 21.5)

# Temple 03: the serpent stair, down from the court to the gallery.
r = room(3, 61, 4, (1, 2), [("Left", 0, 1), ("Right", 0, 0)])
r.ledge("Niche", 2, 5, 11.6)
r.thing("enemies/temple/snake", "Snake 1", 7.6, FLOOR)
r.thing("enemies/temple/snake", "Snake 2", 9.6, FLOOR)
r.thing("temple/vines", "Vines", 9, 16)
r.thing("world/objects/orb", "Health orb", 3.5, 11.6, **{"Orb.item": "items/orbs/health_orb"})
torches(r, 10, y=FLOOR + 9)

# Temple 04: the gallery of wings, dark insects over a floor of spikes. Two stepping stones cross the pit; a fall
# onto the spikes hurts and throws the hero up, and the pit is shallow enough to jump out of.
r = room(4, 62, 4, (2, 1), [("Left", 0, 0), ("Right", 1, 0)], pits=[(8, 16, 0.6)])
r.ledge("Stepping stone 1", 8.8, 10.8, 2.6)
r.ledge("Stepping stone 2", 13.2, 15.2, 2.6)
for i in range(8):
    r.thing("world/objects/spikes", f"Spikes {i + 1}", 8.5 + i, 0.6)
r.thing("enemies/temple/dark_insect", "Insect 1", 12, 4.8)
r.thing("enemies/temple/dark_insect", "Insect 2", 18, 4.6)
r.thing("temple/idol", "Idol", 3, FLOOR)
torches(r, 7, 17)
r.thing("world/objects/orb", "Health orb", 14.2, 2.6, **{"Orb.item": "items/orbs/health_orb"})

# Temple 05: the shrine of the sun, the first resting stone.
r = room(5, 64, 4, (1, 1), [("Left", 0, 0), ("Right", 0, 0)])
r.slot("Rest", 6, FLOOR, "SavePoint")
r.thing("world/objects/save_point", "Save point", 6, FLOOR)
r.thing("temple/brazier", "Brazier 1", 3.5, FLOOR)
r.thing("temple/brazier", "Brazier 2", 8.5, FLOOR)
r.thing("temple/shaft", "Sunlight", 6, 7.2)

# Temple 06: the quarry, two task masters; a shaft drops into the Gullet below.
r = room(6, 65, 4, (2, 1), [("Left", 0, 0), ("Right", 1, 0), ("Down", 1, 0)])
r.ground("Block pile", [(5, FLOOR), (5.3, 2.6), (8, 2.6), (8.3, FLOOR)])
r.ledge("Scaffold", 9, 12.5, 3.8)
r.thing("enemies/temple/task_master", "Task master 1", 8.5, FLOOR)
r.thing("enemies/temple/task_master", "Task master 2", 15, FLOOR)
r.thing("temple/urn", "Urn", 21, FLOOR)
torches(r, 2.5, 10.5, 22)

# Temple 07: the totem stair, up past the guardian.
r = room(7, 67, 4, (1, 2), [("Left", 0, 0), ("Right", 0, 1)])
r.thing("enemies/temple/hakkug", "Guardian totem", 4.5, FLOOR)
r.thing("temple/idol", "Idol", 2, FLOOR)
torches(r, 6, 6, y=FLOOR + 8)

# Temple 08: the upper terrace, under the open sky; snakes, a thrower and a chest on the parapet.
r = room(8, 68, 5, (2, 1), [("Left", 0, 0), ("Right", 1, 0)])
r.ledge("Parapet", 15, 19, 3.8)
r.thing("enemies/temple/snake", "Snake 1", 6, FLOOR)
r.thing("enemies/temple/snake", "Snake 2", 11, FLOOR)
r.thing("enemies/temple/hatchet_man", "Hatchet man", 17, 3.8)
r.thing("world/objects/chest", "Chest", 18.2, 3.8, **{"Chest.chestData": "temple/chests/terrace"})
r.thing("temple/shaft", "Sunlight 1", 8, 7.2)
r.thing("temple/shaft", "Sunlight 2", 16, 7.2)
torches(r, 3, 13)

# Temple 09: the cistern, a climb down its ledges past a dark insect.
r = room(9, 70, 4, (1, 2), [("Left", 0, 1), ("Down", 0, 0)])
r.ledge("Cistern step 1", 6.5, 9.5, 5.2)
r.ledge("Cistern step 2", 2, 5, 3.2)
r.thing("enemies/temple/dark_insect", "Insect", 8.5, 3.8)
r.thing("temple/vines", "Vines 1", 3, 16)
r.thing("temple/vines", "Vines 2", 10, 16)
torches(r, 10.5, y=FLOOR + 9)

# Temple 10: the rat warren; a hidden wall in its high east corner hides the Idol's Cache.
r = room(10, 70, 2, (2, 2), [("Up", 0, 1), ("Left", 0, 0), ("Right", 1, 1)])
r.ground("Burrow mound", [(10, FLOOR), (11, 2.2), (14, 2.2), (15, FLOOR)])
r.thing("world/objects/hidden_wall", "Hidden wall", 22.2, 9.4)
r.thing("enemies/temple/giant_rat", "Giant rat", 12.5, 2.2)
r.thing("temple/urn", "Urn", 3, FLOOR)
torches(r, 5, 19)

# Temple 11: the Idol's Cache.
r = room(11, 72, 2, (1, 2), [("Left", 0, 1)])
r.thing("world/objects/chest", "Chest", 6, 9.4, **{"Chest.chestData": "temple/chests/idols_cache"})
r.ground("Dais", [(3, 8.4), (9, 8.4), (9, 9.4), (3, 9.4)])
r.ledge("Cache floor", 0, 12, 8.4)
r.thing("temple/idol", "Idol", 9.5, 9.4)
r.thing("world/objects/orb", "Stamina orb", 4, 9.4, **{"Orb.item": "items/orbs/stamina_orb"})
r.thing("temple/brazier", "Brazier", 2, 9.4)

# Temple 12: the slave pens, a task master and a thrower.
r = room(12, 68, 2, (2, 1), [("Right", 1, 0), ("Left", 0, 0)])
r.ledge("Pen roof", 3, 8, 3.8)
r.thing("enemies/temple/task_master", "Task master", 14, FLOOR)
r.thing("enemies/temple/hatchet_man", "Hatchet man", 8.4, FLOOR)
r.thing("temple/column", "Column", 11, FLOOR)
torches(r, 9, 19)

# Temple 13: the gullet; the quarry's shaft comes down here, a shortcut back up to the first stone.
r = room(13, 66, 2, (2, 2), [("Right", 1, 0), ("Up", 0, 1), ("Left", 0, 0)])
r.thing("enemies/temple/dark_insect", "Insect 1", 14, 5)
r.thing("enemies/temple/dark_insect", "Insect 2", 18, 5.5)
r.thing("enemies/temple/snake", "Snake", 12, FLOOR)
r.thing("temple/sandfall", "Sand fall", 6, 16)
torches(r, 3, 21)

# Temple 14: the Aberration's maw. The hero drops in from the east; the way on west opens when it falls.
r = room(14, 64, 1, (2, 2), [("Right", 1, 1), ("Left", 0, 0)], base="temple/boss_room", skip_climb=[("Right", 1)])
r.ledge("East shelf", 16, 20, 6)
r.ledge("West shelf", 4, 8, 6)
r.thing("temple/maw", "Maw", 12, FLOOR, **{"BossArena.boss": "#Aberration/Enemy"})
r.thing("enemies/temple/aberration", "Aberration", 12, FLOOR)
torches(r, 2.5, 21.5)

# Temple 15: the hall of the fallen, a giant rat among the Aberration's leavings.
r = room(15, 63, 1, (1, 1), [("Right", 0, 0), ("Left", 0, 0)])
r.ground("Rubble", [(3, FLOOR), (3.5, 2), (5.5, 2.2), (6, FLOOR)])
r.thing("enemies/temple/giant_rat", "Giant rat", 8, FLOOR)
torches(r, 2, 10)

# Temple 16: the jade spring, the second resting stone and the alchemist.
r = room(16, 62, 1, (1, 1), [("Right", 0, 0), ("Left", 0, 0)])
r.slot("Rest", 7.5, FLOOR, "SavePoint")
r.thing("world/objects/save_point", "Save point", 7.5, FLOOR)
r.thing("npcs/alchemist", "Alchemist", 4, FLOOR)
r.thing("temple/brazier", "Brazier", 10, FLOOR)
r.thing("temple/idol", "Idol", 2.2, FLOOR)

# Temple 17: the great stair, a totem and insects; a high door to the library, a shaft down to the crypts.
r = room(17, 60, 1, (2, 2), [("Right", 1, 0), ("Left", 0, 1), ("Down", 0, 0)])
r.thing("enemies/temple/hakkug", "Guardian totem", 15, FLOOR)
r.thing("enemies/temple/dark_insect", "Insect", 10, 5)
r.thing("temple/column", "Column", 20, FLOOR)
torches(r, 12, 21)

# Temple 18: the sealed library, a secret.
r = room(18, 58, 2, (2, 2), [("Right", 1, 0)])
r.ledge("Shelf 1", 7, 11, 4.2)
r.ledge("Shelf 2", 2, 6, 6.8)
climb(r, 4.5, FLOOR, 6.8, name="Stacks", width=1.8)
r.thing("world/objects/chest", "Chest", 4, 6.8, **{"Chest.chestData": "temple/chests/library"})
r.thing("world/objects/orb", "Mana orb", 9, 4.2, **{"Orb.item": "items/orbs/mana_orb"})
r.thing("temple/idol", "Idol", 14, FLOOR)
r.thing("temple/brazier", "Brazier", 18, FLOOR)
torches(r, 12)

# Temple 19: the crypt of serpents, at the foot of the shaft.
r = room(19, 59, -2, (2, 2), [("Up", 1, 1), ("Right", 1, 0)])
r.thing("enemies/temple/snake", "Snake 1", 5, FLOOR)
r.thing("enemies/temple/snake", "Snake 2", 9, FLOOR)
r.thing("enemies/temple/hakkug", "Guardian totem", 14, FLOOR)
r.thing("temple/urn", "Urn 1", 2, FLOOR)
r.thing("temple/urn", "Urn 2", 3, FLOOR)
torches(r, 7, 12)

# Temple 20: the bridge of sand, over a pit.
r = room(20, 61, -2, (2, 1), [("Left", 0, 0), ("Right", 1, 0)], pits=[(7, 17, 0.2)])
r.ledge("Bridge", 6.8, 17.2, FLOOR)
r.thing("enemies/temple/hatchet_man", "Hatchet man", 19.5, FLOOR)
r.thing("enemies/temple/dark_insect", "Insect 1", 12, 4)
r.thing("enemies/temple/dark_insect", "Insect 2", 15.5, 4.6)
torches(r, 4, 21)

# Temple 21: the sand chute, a stair that falls away, worms in the sand.
r = room(21, 63, -3, (1, 2), [("Left", 0, 1), ("Right", 0, 0)])
r.thing("enemies/temple/aberration_worm", "Worm 1", 5, FLOOR)
r.thing("enemies/temple/aberration_worm", "Worm 2", 8, FLOOR)
r.thing("temple/sandfall", "Sand fall", 8, 16)
torches(r, 9.5, y=FLOOR + 8)

# Temple 22: the hall of relics; behind a hidden wall a climb leads up to Kandor's reliquary.
r = room(22, 64, -3, (2, 1), [("Left", 0, 0), ("Up", 0, 0), ("Right", 1, 0)], skip_climb=[0])
climb(r, 6, FLOOR, 6.8, name="Hidden")
r.thing("world/objects/hidden_wall", "Hidden wall", 6, FLOOR, **{"BoxCollider.size": [4, 6], "BoxCollider.offset": [0, 3]})
r.thing("enemies/temple/task_master", "Task master", 15, FLOOR)
r.thing("enemies/temple/giant_rat", "Giant rat", 19, FLOOR)
r.thing("temple/idol", "Idol", 12, FLOOR)
torches(r, 11, 21)

# Room_KandorRoom: Kandor's reliquary and the stone ritual.
r = temple.room("KandorRoom", 64, -2, (1, 1), "temple/kandor_room")
shell(r, [("Down", 0, 0)])
r.thing("temple/stone_ritual", "Stone ritual", 8.6, FLOOR)
r.thing("temple/brazier", "Brazier 1", 2, FLOOR)
r.thing("temple/brazier", "Brazier 2", 10.8, FLOOR)

# Temple 23: the drowned ossuary, a giant rat and worms.
r = room(23, 66, -3, (2, 1), [("Left", 0, 0), ("Right", 1, 0)])
r.ground("Bone heap", [(9, FLOOR), (10, 2.2), (13, 2.4), (14, FLOOR)])
r.thing("enemies/temple/giant_rat", "Giant rat", 15.5, FLOOR)
r.thing("enemies/temple/aberration_worm", "Worm 1", 6, FLOOR)
r.thing("enemies/temple/aberration_worm", "Worm 2", 11.5, 2.3)
torches(r, 3, 20)

# Temple 24: the bone well, a climb up past dark insects.
r = room(24, 68, -3, (1, 2), [("Left", 0, 0), ("Up", 0, 1)])
r.thing("enemies/temple/dark_insect", "Insect 1", 10, 4)
r.thing("enemies/temple/dark_insect", "Insect 2", 9.5, 6)
torches(r, 2, y=FLOOR + 8)

# Temple 25: the guardians' door.
r = room(25, 68, -1, (1, 1), [("Down", 0, 0), ("Right", 0, 0)])
r.thing("enemies/temple/hakkug", "Guardian totem", 9, FLOOR)
r.thing("enemies/temple/snake", "Snake", 2.5, FLOOR)
torches(r, 4, 11)

# Temple 26: the antechamber, a thrower and a task master.
r = room(26, 69, -1, (1, 1), [("Left", 0, 0), ("Right", 0, 0)])
r.ledge("Balcony", 3.6, 7, 3.8)
r.thing("enemies/temple/hatchet_man", "Hatchet man", 5.6, 3.8)
r.thing("enemies/temple/task_master", "Task master", 4.5, FLOOR)
torches(r, 8)

# Temple 27: last light, the third resting stone, before the throne.
r = room(27, 70, -1, (1, 1), [("Left", 0, 0), ("Right", 0, 0)])
r.slot("Rest", 6, FLOOR, "SavePoint")
r.thing("world/objects/save_point", "Save point", 6, FLOOR)
r.thing("temple/brazier", "Brazier 1", 3, FLOOR)
r.thing("temple/brazier", "Brazier 2", 9, FLOOR)

# Temple 28: the throne of Sserthris. Once he falls the stair behind the throne climbs to the Sky Gate.
r = room(28, 71, -2, (2, 2), [("Left", 0, 1), ("Up", 1, 1)], base="temple/boss_room", skip_climb=[1, ("Left", 1)])
r.ground("Throne dais", [(18, FLOOR), (18.4, 2.2), (22, 2.2), (22, FLOOR)])
r.ledge("Entry stair 1", 3, 6, 8.2)
r.ledge("Entry stair 2", 5, 8, 5)
r.ledge("Entry stair 3", 3, 6, 2.6)
climb(r, 18, 2.2, 14.8, name="Throne")
r.thing("temple/throne", "Throne", 12, FLOOR, **{"BossArena.boss": "#Sserthris/Enemy"})
r.thing("enemies/temple/sserthris", "Sserthris", 13, FLOOR)
torches(r, 9, 16)

# Temple 29: the sky gate, the way up to the Cathedral.
r = room(29, 72, 1, (1, 1), [("Down", 0, 0), ("Right", 0, 0)])
r.thing("world/objects/chest", "Chest", 3, FLOOR, **{"Chest.chestData": "temple/chests/sky_gate"})
r.thing("temple/column", "Column 1", 8, FLOOR)
r.thing("temple/shaft", "Sunlight", 9, 7.2)
torches(r, 5.5)
