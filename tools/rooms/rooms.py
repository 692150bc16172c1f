"""The shared vocabulary of every area's room descriptions: a room is a few lines of ground, doors and things,
written out as a Tiled map. Units are world units, y is up, and the origin is the room's bottom left."""
import json, os

T = 100  # pixels of a Tiled tile, one world unit
# Whoever keeps a shop: the map marks the slot each stands in.
TRADERS = ("npcs/merchant", "npcs/smith", "npcs/alchemist")


class Area:
    """One biome's defaults. `prefix` names its maps ("Room_Cave 04"); `game_area` is its GameArea."""

    def __init__(self, prefix, terrain, ledge, backdrop=None, small_base=None, large_base=None, game_area=None):
        self.prefix, self.terrain, self.ledge, self.backdrop = prefix, terrain, ledge, backdrop
        self.small_base, self.large_base = small_base, large_base
        self.game_area = game_area or prefix
        self.rooms = []

    def room(self, number, column, row, slots=(1, 1), name=None, base=None, **overrides):
        """`number` is the room's number in its area, or a whole name ("Terrakan" makes "Room_Terrakan").
        `base` replaces the area's base; a room of one slot gets the small base, larger ones the large base
        with the area's backdrop placed at their centre."""
        r = Room(self, number, column, row, slots, name, base, **overrides)
        self.rooms.append(r)
        return r


class Room:
    def __init__(self, area, number, column, row, slots, name, base, game_area=None, terrain=None, ledge=None,
                 backdrop=None):
        self.area, self.number, self.column, self.row = area, number, column, row
        self.w, self.h = slots[0] * 12, slots[1] * 8
        self.objects = []
        self.name, self.base = name, base
        self.game_area = game_area or area.game_area
        self.terrain, self.ledge_template = terrain or area.terrain, ledge or area.ledge
        self.backdrop = slots == (1, 1)
        # A room of more than one slot is given this backdrop at its centre: the area's unless it names its own.
        self.scenery = backdrop or area.backdrop

    @property
    def address(self):
        if isinstance(self.number, str):
            return "Room_" + self.number
        return "Room_%s %02d" % (self.area.prefix, self.number)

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
        """A template placed by its feet; `fields` override its fields ("Chest.chestData") or, as `with`, its parameters."""
        props = []
        for k, v in fields.items():
            if isinstance(v, (list, dict)): v = json.dumps(v)
            kind = "string" if isinstance(v, str) else ("bool" if isinstance(v, bool) else "float")
            props.append({"name": k, "type": kind, "value": v})
        o = self.add(template, name, x, y, point=True)
        if props: o["properties"] = props
        return o

    def map(self):
        props = [
            {"name": "column", "type": "int", "value": self.column},
            {"name": "row", "type": "int", "value": self.row},
            {"name": "area", "type": "string", "value": self.game_area},
            {"name": "terrain", "type": "string", "value": self.terrain},
            {"name": "ledge", "type": "string", "value": self.ledge_template},
        ]
        if self.name: props.append({"name": "name", "type": "string", "value": self.name})
        objects = list(self.objects)
        base = self.base or (self.area.small_base if self.backdrop else self.area.large_base)
        if base: props.append({"name": "base", "type": "string", "value": base})
        if not self.backdrop and self.scenery and (self.base or self.area.large_base):
            saved = self.objects
            self.objects = objects
            self.thing(self.scenery, "Backdrop", self.w / 2, self.h / 2)
            self.objects = saved
        objects = self.mark_traders(objects)
        return {"type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal", "renderorder": "right-down",
                "width": self.w, "height": self.h, "tilewidth": T, "tileheight": T, "infinite": False,
                "nextlayerid": 2, "nextobjectid": len(objects) + 1, "tilesets": [], "properties": props,
                "layers": [{"id": 1, "type": "objectgroup", "name": "Room", "visible": True, "opacity": 1, "x": 0, "y": 0,
                            "draworder": "topdown", "objects": objects}]}

    def mark_traders(self, objects):
        """A trader's slot is marked Seller: beside the stone's mark where a stone stands, else by a marker of its own
        at the trader's feet. The markers come last, so that the other objects keep their ids."""
        objects = [dict(o) for o in objects]
        cell = lambda o: (int(o["x"] // (12 * T)), int((self.h * T - o["y"]) // (8 * T)))
        for trader in [o for o in objects if o["type"] in TRADERS]:
            slot = next((o for o in objects if o["type"] == "Slot" and cell(o) == cell(trader)), None)
            if slot is None:
                # Kept clear of the slot's edges, so that it lies in the one anchor.
                left = cell(trader)[0] * 12 * T
                x = min(max(trader["x"], left + T / 2), left + 11.5 * T)
                slot = {"id": len(objects) + 1, "name": trader["name"] + "'s mark", "type": "Slot", "visible": True,
                        "x": x, "y": trader["y"] - 0.02 * T, "point": True, "properties": []}
                objects.append(slot)
            props = [dict(p) for p in slot.get("properties", [])]
            marks = next((p for p in props if p["name"] == "marks"), None)
            if marks is None:
                props.append({"name": "marks", "type": "string", "value": "Seller"})
            elif "Seller" not in [m.strip() for m in marks["value"].split(",")]:
                marks["value"] += ", Seller"
            slot["properties"] = props
        return objects

    def write(self, folder):
        with open(os.path.join(folder, self.address + ".tmj"), "w") as f:
            json.dump(self.map(), f, indent=1)
