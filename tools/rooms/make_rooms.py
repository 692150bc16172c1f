"""Writes the Tiled maps of the areas named (all of them when none is) from their descriptions in areas/.

    python3 tools/rooms/make_rooms.py content/rooms [cave forest ...]
"""
import importlib, os, sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from rooms import Area


def main():
    out, names = sys.argv[1], sys.argv[2:]
    if not names:
        names = sorted(f[:-3] for f in os.listdir(os.path.join(here, "areas")) if f.endswith(".py") and not f.startswith("_"))
    for name in names:
        module = importlib.import_module("areas." + name)
        areas = [v for v in vars(module).values() if isinstance(v, Area)]
        for area in areas:
            for room in area.rooms:
                room.write(out)


if __name__ == "__main__":
    main()
