"""The Cathedral's rooms: units, y up, origin at each room's bottom left.

Every room is listed once in PLAN: its number, slot, size in slots, what it is for, its doors and what stands in it.
The ground follows from the doors: a floor at the foot of each room, a shelf at each door above the foot, a climb of
ledges up to every shelf and every door in the roof, and a drop ledge over every door in the floor. `python3
tools/rooms/areas/cathedral.py` checks that each door meets a door of the room next to it, and prints the table that
docs/world.md shows.
"""
import json
import math
import os
import sys

from rooms import Area

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content")


def temple_opens():
    """Whether the Temple's last room has its door into the porch yet."""
    path = os.path.join(CONTENT, "rooms", "Room_Temple 29.tmj")
    if not os.path.exists(path):
        return False
    with open(path) as f:
        objects = [o for layer in json.load(f)["layers"] for o in layer.get("objects", [])]
    return any(o["type"] == "Door" and any(p["value"] == "Right" for p in o.get("properties", [])) for o in objects)


def made(template):
    """Whether the template is written yet: a kind or a fight still to come leaves its room walkable without it."""
    return os.path.exists(os.path.join(CONTENT, template + ".json"))

cathedral = Area("Cat", terrain="cathedral/terrain", ledge="cathedral/ledge", backdrop="cathedral/backdrop",
                 small_base="cathedral/small_room", large_base="cathedral/room", game_area="Cathedral")

FLOOR = 1.4   # the floor's height above the foot of its slot
ROOF = 6.8    # a door in the roof stands on a ledge this high in its slot
STEP = 1.1    # the rise from one ledge to the next, well within a jump

# The ordinary kinds, by the short names the plan uses.
KIND = {
    "beast": "enemies/cathedral/dark_beast", "deep": "enemies/cathedral/eletric_deep_one",
    "ghost": "enemies/cathedral/flame_ghost", "gargoyle": "enemies/cathedral/gargoyle",
    "sword": "enemies/cathedral/sword_knight", "slime": "enemies/cathedral/spike_slime",
    "lady": "enemies/cathedral/old_lady", "bat": "enemies/cathedral/blood_bat", "bow": "enemies/cathedral/bow_man",
    "spear": "enemies/cathedral/spear_knight", "disc": "enemies/cathedral/disc_knight",
    "cultist": "enemies/cathedral/lazy_cultist", "dead": "enemies/cathedral/dead_lazy_cultist",
    "corruption": "enemies/cathedral/eloria_corruption", "dog": "enemies/cathedral/dog",
    "raven": "enemies/cathedral/raven",
}

# number: (column, row, (width, height), purpose, doors, things)
# A door is (side, slot across, slot up); a thing is (kind or template, x, y), x and y in the room's units.
PLAN = {
    1: (73, 1, (1, 1), "the west porch, the way in from the Temple; a sword knight keeps it",
        [("Left", 0, 0), ("Right", 0, 0)], [("sword", 8, FLOOR), ("raven", 4, FLOOR)]),
    2: (74, 1, (2, 1), "the narthex: a fight under a flame ghost, blood bats in the vault",
        [("Left", 0, 0), ("Right", 1, 0)], [("ghost", 9, 3.6), ("bat", 15, 4.4), ("bat", 17, 4.8)]),
    3: (76, 1, (1, 1), "the chapel of the first candle: a stone",
        [("Left", 0, 0), ("Right", 0, 0)], [("stone", 6, FLOOR)]),
    4: (77, 1, (2, 1), "the west nave: spike slimes in the aisle and a sword knight at the far pillar",
        [("Left", 0, 0), ("Right", 1, 0)], [("slime", 9, FLOOR), ("slime", 12, FLOOR), ("sword", 16, FLOOR)]),
    5: (79, 1, (1, 2), "the bell shaft: a climb past blood bats to the triforium; the nave goes on below",
        [("Left", 0, 0), ("Right", 0, 0), ("Right", 0, 1)], [("bat", 6, 4), ("bat", 5, 11)]),
    6: (80, 2, (2, 1), "the triforium: bow men along the gallery over the nave, and a chest at its end",
        [("Left", 0, 0)], [("bow", 10, FLOOR), ("bow", 17, FLOOR), ("chest", 21, FLOOR)]),
    7: (80, 1, (2, 1), "the nave: a spear knight and an old lady with her brazier",
        [("Left", 0, 0), ("Right", 1, 0)], [("spear", 9, FLOOR), ("lady", 17, FLOOR)]),
    8: (82, 1, (1, 1), "the crossing's arch: a disc knight; a stair goes down to the crypts",
        [("Left", 0, 0), ("Right", 0, 0), ("Down", 0, 0)], [("disc", 8, FLOOR)]),
    9: (83, 1, (1, 2), "the crossing: a climb round the font, where an electric deep one waits",
        [("Left", 0, 0), ("Right", 0, 0), ("Up", 0, 1)], [("deep", 7, FLOOR)]),
    10: (84, 1, (2, 1), "the east nave: lazy cultists at their prayers, and one that lies as if dead",
         [("Left", 0, 0), ("Right", 1, 0)], [("cultist", 9, FLOOR), ("dead", 14, FLOOR), ("cultist", 19, FLOOR)]),
    11: (86, 1, (1, 1), "the choir screen: a bow man behind a sword knight",
         [("Left", 0, 0), ("Right", 0, 0)], [("sword", 6, FLOOR), ("bow", 9.5, FLOOR)]),
    12: (87, 1, (2, 1), "the choir: a dark beast among the stalls",
         [("Left", 0, 0), ("Right", 1, 0)], [("beast", 14, FLOOR)]),
    13: (89, 1, (1, 1), "the ambulatory: an old lady and a flame ghost",
         [("Left", 0, 0), ("Right", 0, 0)], [("lady", 7, FLOOR), ("ghost", 5, 4)]),
    15: (90, 1, (1, 2), "the apse stair: a climb past a spike slime to the bishop's gallery",
         [("Left", 0, 0), ("Right", 0, 1)], [("slime", 7, FLOOR)]),
    16: (91, 1, (1, 1), "a sacristy below the gallery: a secret behind a hidden wall, its chest and an orb",
         [("Up", 0, 0)], [("hidden", 7, FLOOR), ("chest", 9, FLOOR), ("orb", 10.2, FLOOR)]),
    17: (91, 2, (1, 1), "the bishop's gallery: a spear knight and a disc knight before his door; a drop to the sacristy",
         [("Left", 0, 0), ("Right", 0, 0), ("Down", 0, 0)], [("spear", 5, FLOOR), ("disc", 8, FLOOR)]),
    18: (92, 2, (1, 1), "the vestry: blood bats and a bow man",
         [("Left", 0, 0), ("Right", 0, 0)], [("bat", 5, 4.5), ("bow", 8, FLOOR)]),
    19: (93, 2, (1, 1), "the bishop's antechamber: an empty room with a chest, the last calm before him",
         [("Left", 0, 0), ("Right", 0, 0)], [("chest", 4, FLOOR)]),
    20: (94, 2, (2, 1), "the bishop's chapel: the bishop",
         [("Left", 0, 0), ("Right", 1, 0)], [("bishop", 15, FLOOR)]),
    21: (83, 3, (1, 1), "the crossing's lantern: a climb from the font, a flame ghost and a way back to the nave",
         [("Down", 0, 0), ("Right", 0, 0)], [("ghost", 7, 4)]),
    22: (84, 3, (2, 1), "the north transept: sword and spear knights; a shortcut back to the crossing",
         [("Left", 0, 0), ("Right", 1, 0)], [("sword", 10, FLOOR), ("spear", 16, FLOOR)]),
    23: (86, 3, (1, 1), "the rose window: electric deep ones under the glass",
         [("Left", 0, 0), ("Right", 0, 0)], [("deep", 3, FLOOR)]),
    24: (87, 3, (2, 1), "the cloister's fountain: a stone, the merchant and the smith",
         [("Left", 0, 0), ("Right", 1, 0)], [("stone", 6, FLOOR), ("merchant", 12, FLOOR), ("smith", 17.5, FLOOR)]),
    25: (89, 3, (1, 1), "the cloister walk: a dog that follows the hero and ravens on the garth",
         [("Left", 0, 0), ("Right", 0, 0)], [("dog", 7, FLOOR), ("raven", 4, FLOOR), ("raven", 9.5, FLOOR)]),
    26: (90, 3, (2, 1), "the cloister's east walk: disc knights and a bow man",
         [("Left", 0, 0), ("Right", 1, 0)], [("disc", 8, FLOOR), ("bow", 15, FLOOR), ("disc", 20, FLOOR)]),
    27: (92, 3, (1, 2), "the chapter stair: a climb past blood bats",
         [("Left", 0, 0), ("Right", 0, 0), ("Right", 0, 1)], [("bat", 6, 6), ("bat", 6, 12)]),
    28: (93, 4, (1, 1), "the chapter house: an old lady at her brazier and a dark beast at the mage's door",
         [("Left", 0, 0), ("Right", 0, 0)], [("lady", 4, FLOOR), ("beast", 8, FLOOR)]),
    29: (93, 3, (1, 1), "a chapter cell off the stair: electric deep ones over a chest",
         [("Left", 0, 0)], [("deep", 6, FLOOR), ("chest", 9.5, FLOOR)]),
    30: (94, 4, (2, 1), "the observatory: the meteor mage",
         [("Left", 0, 0)], [("mage", 15, FLOOR)]),
    31: (82, -1, (1, 1), "the crypt stair: lazy cultists at the foot of the steps from the nave",
         [("Up", 0, 0), ("Right", 0, 0)], [("cultist", 8, FLOOR)]),
    32: (83, -1, (2, 1), "the ossuary: spike slimes among the bones and a dark beast",
         [("Left", 0, 0), ("Right", 1, 0)], [("slime", 8, FLOOR), ("beast", 17, FLOOR)]),
    34: (85, -1, (1, 1), "the drowned crypt: electric deep ones in the wet",
         [("Left", 0, 0), ("Right", 0, 0), ("Down", 0, 0)], [("deep", 7, FLOOR)]),
    35: (85, -2, (1, 1), "the cistern: a secret below the drowned crypt, a chest behind a hidden wall",
         [("Up", 0, 0)], [("hidden", 8, FLOOR), ("chest", 10, FLOOR)]),
    36: (86, -1, (1, 1), "the cultists' vestibule: a sword knight at the ritual's door",
         [("Left", 0, 0), ("Right", 0, 0)], [("sword", 7, FLOOR)]),
    37: (87, -1, (2, 1), "the cultists' chancel: the cultist ritual",
         [("Left", 0, 0), ("Right", 1, 0)], [("ritual", 12, FLOOR)]),
    38: (89, -1, (1, 1), "the crypt chapel: a stone",
         [("Left", 0, 0), ("Right", 0, 0)], [("stone", 6, FLOOR)]),
    39: (90, -1, (2, 1), "the tomb gallery: spear knights between the tombs, a bow man at the end",
         [("Left", 0, 0), ("Right", 1, 0)], [("spear", 10, FLOOR), ("spear", 15, FLOOR), ("bow", 21, FLOOR)]),
    40: (92, -1, (1, 1), "the knights' vault: disc knights guarding the giant's door",
         [("Left", 0, 0), ("Right", 0, 0)], [("disc", 5, FLOOR), ("disc", 8, FLOOR)]),
    41: (93, -1, (2, 1), "the undercroft: the giant knight",
         [("Left", 0, 0), ("Right", 1, 0)], [("giant", 15, FLOOR)]),
    42: (95, -1, (2, 1), "the well of the towers: flame ghosts over the undercroft's east end, and a climb up",
         [("Left", 0, 0), ("Up", 1, 0)], [("ghost", 8, 4), ("ghost", 19.5, 4)]),
    43: (96, 1, (1, 1), "the south tower's foot: a gargoyle perched over the stair",
         [("Down", 0, 0), ("Up", 0, 0)], [("gargoyle", 8, 4.5)]),
    45: (96, 2, (1, 2), "the south tower's stair: a climb past blood bats and a gargoyle; a door back to the bishop",
         [("Down", 0, 0), ("Left", 0, 0), ("Up", 0, 1)], [("bat", 7, 6), ("gargoyle", 7, 12)]),
    46: (96, 4, (1, 1), "the south belfry: a bow man and a gargoyle",
         [("Down", 0, 0), ("Up", 0, 0)], [("bow", 8, FLOOR), ("gargoyle", 5, 4.5)]),
    47: (96, 5, (1, 1), "the roof walk: wind, ravens and a dark beast",
         [("Down", 0, 0), ("Left", 0, 0)], [("beast", 6, FLOOR), ("raven", 9.5, FLOOR)]),
    48: (95, 5, (1, 1), "the leads between the towers: sword knights on the ridge",
         [("Left", 0, 0), ("Right", 0, 0)], [("sword", 6, FLOOR)]),
    49: (93, 5, (2, 1), "the hall of three tanks: the triple gargoyle",
         [("Left", 0, 0), ("Right", 1, 0)], [("tanks", 12, FLOOR)]),
    50: (92, 5, (1, 1), "the north tower's landing: an old lady and a disc knight",
         [("Left", 0, 0), ("Right", 0, 0)], [("lady", 8, FLOOR), ("disc", 10, FLOOR)]),
    51: (91, 5, (1, 1), "the bell chamber: a stone",
         [("Left", 0, 0), ("Right", 0, 0), ("Up", 0, 0)], [("stone", 6, FLOOR)]),
    52: (89, 5, (2, 1), "the black chapel: Black Virtue, and the Ember Seal",
         [("Right", 1, 0)], [("virtue", 8, FLOOR)]),
    53: (91, 6, (1, 2), "the north spire: a climb past gargoyles and blood bats",
         [("Down", 0, 0), ("Left", 0, 1)], [("bat", 6, 10), ("gargoyle", 6, 13)]),
    54: (89, 7, (2, 1), "the high nave: electric deep ones and spear knights along the clerestory",
         [("Right", 1, 0), ("Left", 0, 0)], [("spear", 7, FLOOR), ("deep", 16, FLOOR)]),
    56: (88, 7, (1, 1), "the clerestory's end: a dark beast and a bow man",
         [("Right", 0, 0), ("Left", 0, 0)], [("beast", 9, FLOOR), ("bow", 10.5, FLOOR)]),
    57: (87, 7, (1, 1), "the last chapel: the stone before the two last doors",
         [("Right", 0, 0), ("Left", 0, 0)], [("stone", 6, FLOOR)]),
    58: (85, 7, (2, 1), "the garden's gate: Danu; the two last doors open behind",
         [("Left", 0, 0), ("Right", 1, 0), ("Up", 0, 0), ("Up", 1, 0)], [("danu", 12, FLOOR + 1.9)]),
    59: (84, 7, (1, 1), "the corrupted garden's edge: Eloria's corruption, circling",
         [("Right", 0, 0), ("Left", 0, 0)], [("corruption", 6, 2.8)]),
    60: (83, 7, (1, 1), "the lady chapel: a secret, the corruption's last knot; an orb and a chest",
         [("Right", 0, 0)], [("corruption", 6, 2.8), ("chest", 3, FLOOR), ("orb", 9.5, FLOOR)]),
    61: (85, 8, (1, 1), "the left door's stair: the way to Amon's throne",
         [("Down", 0, 0), ("Up", 0, 0)], []),
    62: (85, 9, (1, 1), "Amon's throne: Amon, and the ending that leaves Eloria bound",
         [("Down", 0, 0)], [("amon", 7, FLOOR), ("throne", 8.8, FLOOR)]),
    63: (86, 8, (1, 2), "Eloria's garden, through the right door",
         [("Down", 0, 0)], [("garden", 6, FLOOR)]),
}

# The plan's traders and stones.
PROPS = {
    "stone": "world/objects/save_point", "merchant": "npcs/merchant", "smith": "npcs/smith",
    "chest": "world/objects/chest", "orb": "world/objects/orb", "hidden": "world/objects/hidden_wall",
    "throne": "enemies/bosses/amon_throne",
}
# The rooms whose bosses and scripted fights stand on their own templates; until a room has its fight, its marker
# names nothing and the room is walked through.
FIGHTS = {
    "bishop": "enemies/cathedral/bishop", "mage": "enemies/cathedral/meteor_mage",
    "giant": "enemies/cathedral/giant_knight", "tanks": "cathedral/triple_gargoyle",
    "ritual": "cathedral/cultist_ritual",
    "virtue": "enemies/bosses/black_virtue",
    "amon": "enemies/bosses/amon",
    "danu": "enemies/bosses/danu",
    "garden": "cathedral/eloria_garden",
}
# The bosses whose arena is the boss of a second body: Danu's mask breaks, and the one behind it is the boss to beat.
BOSS_BODY = {"danu": "Unmasked/Enemy"}
# The rooms of the garden, whose fights play the garden's own music.
GARDEN = {58, 63}

# The bosses whose rooms close behind the hero until they fall: their titles.
BOSSES = {"bishop": ("cathedral/bishop_title", "cathedral/bishop_defeated"),
          "mage": ("cathedral/meteor_mage_title", "cathedral/meteor_mage_defeated"),
          "giant": ("cathedral/giant_knight_title", "cathedral/giant_knight_defeated"),
          "virtue": ("bosses/black_virtue_title", "bosses/black_virtue_defeated"),
          "amon": ("bosses/amon_title", "bosses/amon_defeated"),
          "danu": ("garden/danu_title", "garden/danu_defeated")}
# The bosses whose rooms need an arena of their own shape: Amon's throne is closed over the stair in its floor.
ARENAS = {"amon": "enemies/bosses/amon_arena"}

OPPOSITE = {"Left": "Right", "Right": "Left", "Up": "Down", "Down": "Up"}
STEP_OF = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, 1), "Down": (0, -1)}


def slot_row(row, up):
    """The row `up` slots above `row`, on a grid without a row 0."""
    r = row + up
    if row < 0 <= r or (row > 0 and r <= 0):
        r += 1 if up > 0 else -1
    return r


def slots_of(number):
    column, row, (w, h), *_ = PLAN[number]
    return {(column + i, slot_row(row, j)): (i, j) for i in range(w) for j in range(h)}


def check():
    """Every door meets the opposite door of the room next to it; no two rooms share a slot."""
    owner, problems = {}, []
    for n in PLAN:
        for s in slots_of(n):
            if s in owner: problems.append("Cat %02d and Cat %02d share %s" % (n, owner[s], s))
            owner[s] = n
    for n, (column, row, size, purpose, doors, things) in PLAN.items():
        for side, i, j in doors:
            if n == 1 and side == "Left": continue  # the Temple's last room
            dx, dy = STEP_OF[side]
            there = (column + i + dx, slot_row(slot_row(row, j), dy) if dy else slot_row(row, j))
            other = owner.get(there)
            if other is None:
                problems.append("Cat %02d: its %s door at %s leads nowhere" % (n, side, (i, j)))
                continue
            local = slots_of(other)[there]
            if (OPPOSITE[side], local[0], local[1]) not in PLAN[other][4]:
                problems.append("Cat %02d: its %s door meets no %s door of Cat %02d" % (n, side, OPPOSITE[side], other))
    return problems


def build(number):
    column, row, (w, h), purpose, doors, things = PLAN[number]
    if number == 1 and not temple_opens():
        doors = [d for d in doors if d[0] != "Left"]  # walled until the Temple's last room opens into it
    bosses = [what for what, x, y in things if what in BOSSES and made(FIGHTS[what])]
    if number in GARDEN:
        base = "cathedral/garden_room" if any(what in FIGHTS and made(FIGHTS[what]) for what, x, y in things) else None
    else:
        base = "cathedral/boss_room" if bosses else None
    r = cathedral.room(number, column, row, (w, h), "cathedral/room_%02d" % number, base)
    W, H = w * 12, h * 8
    down = sorted(i for side, i, j in doors if side == "Down")
    up = sorted(i for side, i, j in doors if side == "Up")

    # The floor, broken where a door leads down.
    x = -2
    for k, i in enumerate(down):
        r.box("Floor %d" % (k + 1), x, -2, i * 12 + 1.2, FLOOR)
        x = i * 12 + 3.2
    r.box("Floor", x, -2, W + 2, FLOOR)
    for i in down:
        r.ledge("Drop ledge %d" % (i + 1), i * 12 + 1, i * 12 + 3.4, FLOOR)
        r.door("Down", i * 12 + 2.2, FLOOR)

    # The roof, broken where a door leads up. A door in the roof stands at the left of its slot, or at the right
    # where a door on the floor below stands at the left, so that the climb up does not pass through it.
    def up_at(i):
        return i * 12 + (9.7 if i == 0 and ("Left", 0, 0) in doors else 2.3)
    top = H - 8 + ROOF + 0.6
    x = -2
    for k, i in enumerate(up):
        r.box("Roof %d" % (k + 1), x, top, up_at(i) - 1.4, H + 0.5)
        x = up_at(i) + 1.4
    r.box("Roof", x, top, W + 2, H + 0.5)

    # The walls, open at each side door of a row, with a lintel over it.
    for side, x0, x1 in (("Left", -2, 0.4), ("Right", W - 0.4, W + 2)):
        for j in range(h):
            base = j * 8
            if (side, 0 if side == "Left" else w - 1, j) in doors:
                if j > 0:
                    # A shelf at the door, and a climb up to it from the floor below.
                    # A ledge to jump up through, over a climb whose every step lies under the door.
                    sx0, sx1 = (-2, 3.6) if side == "Left" else (W - 3.6, W + 2)
                    r.ledge("%s shelf %d" % (side, j), sx0, sx1, base + FLOOR)
                    climb(r, (1.2 if side == "Left" else W - 1.2), base - 8 + FLOOR, base + FLOOR, "%s climb %d" % (side, j),
                          mirror=side == "Right", swing=0.8, half=1.6)
                r.box("%s lintel %d" % (side, j), x0, base + 5, x1, base + 8.5)
                r.door(side, 1.2 if side == "Left" else W - 1.2, base + FLOOR)
            else:
                r.box("%s wall %d" % (side, j), x0, base - 2 if j == 0 else base, x1, base + 8.5)

    # A climb to each door in the roof, from the floor of the room's foot: a zigzag whose every step also lies under
    # the door, so that a hero who jumps straight up beneath it lands on each in turn.
    for i in up:
        y, xc = H - 8 + ROOF, up_at(i)
        r.ledge("Roof door ledge %d" % (i + 1), xc - 1.1, xc + 1.1, y)
        climb(r, xc, FLOOR, y, "Roof climb %d" % (i + 1), mirror=xc % 12 < 6, swing=0.7, half=1.3)
        r.door("Up", xc, y)
        if number == 58 and made(FIGHTS["danu"]):
            # The two last doors: briars over the top of each climb until Danu has fallen.
            r.thing("cathedral/last_door", "Last door %d" % (i + 1), xc, y)

    for k, (what, x, y) in enumerate(things):
        name = "%s %d" % (what.capitalize(), k + 1)
        if what == "stone":
            r.slot("Rest", x, y, "SavePoint")
            r.thing(PROPS[what], "Save point", x, y)
        elif what == "chest":
            r.thing(PROPS[what], name, x, y, **{"Chest.chestData": "cathedral/chests/room_%02d" % number})
        elif what == "orb":
            r.thing(PROPS[what], name, x, y, **{"Orb.item": "items/orbs/health_orb"})
        elif what in PROPS:
            r.thing(PROPS[what], name, x, y)
        elif what in KIND and made(KIND[what]):
            r.thing(KIND[what], name, x, y)
        elif what in FIGHTS and made(FIGHTS[what]):
            r.thing(FIGHTS[what], name, x, y)
            if what in BOSSES:
                title, defeated = BOSSES[what]
                body = BOSS_BODY.get(what, "Enemy")
                r.thing(ARENAS.get(what, "cathedral/boss_arena"), "Arena", W / 2, FLOOR,
                        **{"BossArena.boss": "#%s/%s" % (name, body), "with": {"title": title, "defeated": defeated}})
    return r


def climb(r, xc, y0, y1, name, mirror=False, swing=1.4, half=1.3):
    """Ledges from a floor at y0 up to y1, swinging from side to side about xc."""
    # Evenly spaced, so that no rise, the last onto y1 included, is more than a step.
    rises = math.ceil((y1 - y0) / STEP - 1e-6)
    for k in range(rises - 1):
        off = (swing if k % 2 == 0 else -swing) * (-1 if mirror else 1)
        y = y0 + (y1 - y0) * (k + 1) / rises
        r.ledge("%s %d" % (name, k + 1), xc + off - half, xc + off + half, y)


def table():
    lines = ["| Room | Slot | Size | What it is for |", "|---|---|---|---|"]
    for n, (column, row, (w, h), purpose, doors, things) in sorted(PLAN.items()):
        lines.append("| Cat %02d | %d,%d | %dx%d | %s |" % (n, column, row, w, h, purpose[0].upper() + purpose[1:]))
    return "\n".join(lines)


for number in PLAN:
    build(number)

if __name__ == "__main__":
    trouble = check()
    print("\n".join(trouble) if trouble else table())
    sys.exit(1 if trouble else 0)
