"""Writes the Cave's Tiled maps from short descriptions: units, y up, origin at the room's bottom left."""
import json, sys, os

OUT = sys.argv[1]
T = 100

class Room:
    def __init__(self, number, column, row, slots=(1, 1), name=None, music=None):
        self.music = music
        self.number, self.column, self.row = number, column, row
        self.w, self.h = slots[0] * 12, slots[1] * 8
        self.objects = []
        self.name = name
        self.backdrop = slots == (1, 1)
    def add(self, kind, name, x, y, **extra):
        o = {"id": len(self.objects) + 1, "name": name, "type": kind, "visible": True, "x": x * T, "y": (self.h - y) * T}
        o.update(extra)
        self.objects.append(o)
        return o
    def ground(self, name, points, kind="Terrain"):
        o = self.add(kind, name, 0, 0)
        o["polygon"] = [{"x": px * T, "y": -py * T} for px, py in points]
    def box(self, name, x0, y0, x1, y1, kind="Terrain"):
        self.ground(name, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)], kind)
    def ledge(self, name, x0, x1, y):
        self.ground(name, [(x0, y), (x1, y), (x1 - 0.15, y - 0.25), (x0 + 0.15, y - 0.25)], "Ledge")
    # Markers stand a hair above the ground, so that a ray from their feet finds it.
    def door(self, side, x, y):
        self.add("Door", side + " door", x, y + 0.02, point=True, properties=[{"name": "side", "type": "string", "value": side}])
    def slot(self, name, x, y, marks=None):
        props = [{"name": "marks", "type": "string", "value": marks}] if marks else []
        self.add("Slot", name, x, y + 0.02, point=True, properties=props)
    def thing(self, template, name, x, y, **fields):
        props = []
        for k, v in fields.items():
            if isinstance(v, list): v = json.dumps(v)
            kind = "string" if isinstance(v, str) else ("bool" if isinstance(v, bool) else "float")
            props.append({"name": k, "type": kind, "value": v})
        o = self.add(template, name, x, y, point=True)
        if props: o["properties"] = props
    def write(self):
        props = [
            {"name": "column", "type": "int", "value": self.column},
            {"name": "row", "type": "int", "value": self.row},
            {"name": "area", "type": "string", "value": "Cave"},
            {"name": "terrain", "type": "string", "value": "cave/terrain"},
            {"name": "ledge", "type": "string", "value": "cave/ledge"},
        ]
        if self.name: props.append({"name": "name", "type": "string", "value": self.name})
        if self.music:
            props.append({"name": "base", "type": "string", "value": self.music})
            if not self.backdrop: self.thing("cave/backdrop", "Backdrop", self.w / 2, self.h / 2)
        elif self.backdrop:
            props.append({"name": "base", "type": "string", "value": "chapters/cave/small_room"})
        else:
            props.append({"name": "base", "type": "string", "value": "chapters/cave/room"})
            self.thing("cave/backdrop", "Backdrop", self.w / 2, self.h / 2)
        m = {"type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal", "renderorder": "right-down",
             "width": self.w, "height": self.h, "tilewidth": T, "tileheight": T, "infinite": False,
             "nextlayerid": 2, "nextobjectid": len(self.objects) + 1, "tilesets": [], "properties": props,
             "layers": [{"id": 1, "type": "objectgroup", "name": "Room", "visible": True, "opacity": 1, "x": 0, "y": 0,
                         "draworder": "topdown", "objects": self.objects}]}
        path = os.path.join(OUT, "Room_Cave %02d.tmj" % self.number)
        with open(path, "w") as f:
            json.dump(m, f, indent=1)

rooms = []
def room(*a, **k):
    r = Room(*a, **k); rooms.append(r); return r

# Cave 01: the way in. Two slots. Walk, jump a step, jump a gap.
r = room(1, 10, 1, (2, 1), "cave/room_01")
r.ground("Floor", [(-2, 1), (5, 1), (5.2, 1.2), (7, 1.2), (7.3, 2.1), (10, 2.1), (10, -2), (-2, -2)])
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
r.thing("chapters/cave/prompt_gap", "Gap prompt", 9.4, 2.1)

# Cave 03: the first bat, and a ledge far overhead that only a second jump reaches.
r = room(3, 12, 1, (1, 1), "cave/room_03")
r.ground("Floor", [(-2, 1.4), (12.5, 1.4), (14, 1.4), (14, -2), (-2, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 6.8), (4, 7.2), (6.5, 7.6), (8.2, 7.4), (14, 7), (14, 8.5)])
r.ledge("High shelf", 7.4, 9.6, 5.7)
r.ledge("Step", 3.6, 5.2, 3.2)
r.door("Left", 1.2, 1.4)
r.door("Right", 10.8, 1.4)
r.thing("enemies/cave/bat", "Bat", 6.5, 4.4)
r.thing("world/objects/chest", "Shelf chest", 8.6, 5.7, **{"Chest.chestData": "chapters/cave/chests/lark_hoard"})
r.thing("chapters/cave/prompt_attack", "Attack prompt", 3, 1.4)
r.thing("cave/crystal_small", "Crystal", 11.4, 1.4)

# Cave 04: slimes and spiderlings, the first rest and the merchant.
r = room(4, 13, 1, (2, 1), "cave/room_04")
r.ground("Floor", [(-2, 1.4), (6, 1.4), (7, 0.8), (13, 0.8), (14, 1.4), (26, 1.4), (26, -2), (-2, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 6.9), (5, 6.4), (10, 7.1), (16, 6.6), (22, 6.9), (26, 6.6), (26, 8.5)])
r.ledge("Bridge", 8, 12, 3.2)
r.door("Left", 1.2, 1.4)
r.door("Right", 22.8, 1.4)
r.slot("Rest", 18, 1.4, "SavePoint")
r.thing("world/objects/save_point", "Save point", 18, 1.4)
r.thing("enemies/cave/slime", "Slime 1", 9, 0.8)
r.thing("enemies/cave/slime", "Slime 2", 11.5, 0.8)
r.thing("enemies/cave/small_spider", "Spiderling 1", 5, 1.4)
r.thing("enemies/cave/small_spider", "Spiderling 2", 10, 3.2)
r.thing("cave/crystal", "Crystal 1", 16.2, 1.4)
r.thing("cave/stalagmite", "Stalagmite", 3, 1.4)
r.thing("world/objects/pot", "Pot", 13.5, 1.2)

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
r.thing("world/objects/water", "Pool", 6, 1.2, **{"BoxCollider.size": [4.6, 0.8]})
r.thing("world/objects/rope_ring", "Rope ring", 6, 4.4)
r.thing("enemies/cave/small_fish", "Biter 1", 5, 0.75)
r.thing("enemies/cave/small_fish", "Biter 2", 7, 0.8)
r.thing("cave/crystal_small", "Crystal", 9.2, 1.6)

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

# Cave 09: the ghost lord's hall, the second rest, the smith and the alchemist.
r = room(9, 18, 1, (2, 1), "cave/room_09")
r.ground("Floor", [(-2, 1.6), (9, 1.6), (9.5, 1.1), (15, 1.1), (15.5, 1.6), (26, 1.6), (26, -2), (-2, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 6.8), (6, 7.4), (12, 7.6), (18, 7.2), (26, 6.8), (26, 8.5)])
r.ledge("Gallery", 10, 14, 3.8)
r.door("Left", 1.2, 1.6)
r.door("Right", 22.8, 1.6)
r.thing("enemies/cave/lord_frost_ghost", "Ghost lord", 12, 4.6)
r.thing("enemies/cave/small_spider", "Spiderling 1", 10.5, 1.1)
r.thing("enemies/cave/small_spider", "Spiderling 2", 13.5, 1.1)
r.slot("Rest", 19, 1.6, "SavePoint")
r.thing("world/objects/save_point", "Save point", 19, 1.6)
r.thing("cave/crystal", "Crystal 1", 3, 1.6)
r.thing("cave/crystal_small", "Crystal 2", 16, 1.6)
r.thing("cave/shaft", "Shaft", 12, 7.6)

# Cave 10: the sump, where the serpent lives; rings carry the hero over.
r = room(10, 20, 1, (1, 1), "cave/room_10")
r.ground("West bank", [(-2, 2), (2.4, 2), (2.7, 0.6), (2.7, -2), (-2, -2)])
r.ground("Sump bed", [(2.6, -1), (9.4, -1), (9.4, -2), (2.6, -2)])
r.ground("East bank", [(9.3, 0.6), (9.6, 2), (14, 2), (14, -2), (9.3, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 7), (6, 7.4), (14, 7), (14, 8.5)])
r.door("Left", 1.2, 2)
r.door("Right", 10.8, 2)
r.thing("world/objects/water", "Sump", 6, 0.8, **{"BoxCollider.size": [6.8, 1.8]})
r.thing("world/objects/rope_ring", "Rope ring 1", 4.3, 4.6)
r.thing("world/objects/rope_ring", "Rope ring 2", 7.7, 4.6)
r.thing("enemies/cave/sea_serpent", "Serpent", 6, 0.2)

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
r.thing("world/objects/chest", "Chest", 11.6, 2, **{"Chest.chestData": "chapters/cave/chests/nest_cache"})
r.thing("cave/crystal_small", "Crystal", 1.5, 2)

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

# Cave 13: quiet, behind the nest. The road ends here for now.
r = room(13, 24, 1, (1, 1), "cave/room_13", "chapters/cave/quiet_room")
r.ground("Floor", [(-2, 2), (14, 2), (14, -2), (-2, -2)])
r.ground("Roof", [(-2, 8.5), (-2, 6.6), (6, 7.2), (14, 6.6), (14, 8.5)])
r.box("East wall", 11.6, -2, 14, 8.5)
r.door("Left", 1.2, 2)
r.slot("End", 8, 2)
r.thing("cave/crystal", "Crystal 1", 7, 2)
r.thing("cave/crystal", "Crystal 2", 9.4, 2)
r.thing("cave/crystal_small", "Crystal 3", 5.5, 2)
r.thing("cave/shaft", "Shaft", 8, 6.9)
r.thing("chapters/cave/road_end", "Road end", 8.3, 2)

for room_ in rooms:
    room_.write()
