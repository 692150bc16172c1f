#!/usr/bin/env python3
"""Writes the scenes of tests/play/hero_poses.play: every state of the hero, in both facings, with a weapon.

Each copy plays its state at a speed that brings it to a quarter, a half and three quarters of its length at the
script's three pictures (1, 2 and 3 seconds in).
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from hero_clips import LOOPS, REQUESTED, build_body  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENES = ROOT / "tests" / "play" / "content" / "scenes"
COLUMNS, ROWS, STEP = 8, 2, 1.9


def length_of(states, name):
    state = states[name]
    if "blend" in state:
        return max(length_of(states, clip) for clip in state["blend"] if clip != "parameter")
    return state.get("length", state.get("loop", 1))


def page(names, states, weapon_for):
    children = {
        "Camera": {"Camera": {"backgroundColor": "#16302f"}, "CameraBrain": {}},
        "View": {"VirtualCamera": {"orthographicSize": 4.4}},
    }
    for i, (name, blend) in enumerate(names):
        column, row = i % COLUMNS, i // COLUMNS
        x = (column - (COLUMNS - 1) / 2) * STEP
        for facing in range(2):
            y = 2.4 - (row * 2 + facing) * 2.15
            key = f"{name} {blend} {facing}".replace(" ", "_")
            speed = length_of(states, name) / 12 / 4
            children[f"Floor_{key}"] = {
                "position": [x, y - 0.04], "scale": [1.5, 0.08],
                "SpriteRenderer": {"sprite": "art/shapes/square", "color": "#0b1414", "sortingLayer": "Terrain"},
            }
            children[key] = {
                "position": [x, y], "rotation": [0, 180 * facing, 0],
                "Rigidbody": {"bodyType": "Kinematic"},
                "children": {"Body": {
                    "extends": "animation/hero/Body",
                    "Animator": {"controller": {"base": "animation/hero/body", "default": name,
                                                "floats": {"SpeedMultiplier": speed, "StandAirBlend": blend}}},
                    "children": {
                        "WeaponHand/weaponPivot/Weapon": {"Animator": {"controller": {
                            "base": weapon_for(name), "default": name,
                            "floats": {"SpeedMultiplier": speed, "StandAirBlend": blend}}}},
                        "BackMount/backPivot/BackWeapon": {
                            "SpriteRenderer": {"sprite": f"art/weapons/{weapon_for(name).split('/')[-1]}"},
                            "Animator": {"controller": {"base": "animation/hero/back", "default": name,
                                                        "floats": {"SpeedMultiplier": speed}}}},
                        "Cape": {"Cape": {"referenceBody": "#^"}},
                        "ShieldHand/shieldPivot/ShieldSprite": {"SpriteRenderer": {"sprite": "art/weapons/shields/oak_buckler_front"}},
                    },
                }},
            }
    return {"children": children}


def weapon_for(name):
    if "Mage" in name or "Ultimate" in name:
        return "animation/hero/weapons/tide_staff"
    if "Range" in name or "Arrows" in name:
        return "animation/hero/weapons/yew_bow"
    if "Heavy" in name:
        return "animation/hero/weapons/quarry_cleaver"
    if "Deflect" in name:
        return "animation/hero/weapons/thief_dirk"
    return "animation/hero/weapons/pilgrim_sword"


def main():
    states = build_body()
    names = []
    for name in REQUESTED + list(LOOPS):
        if name.startswith("Blend"):
            names += [(name, 1), (name, 0)] + ([(name, 0.5)] if "Range" in name else [])
        else:
            names.append((name, 1))
    per_page = COLUMNS * ROWS
    for number, start in enumerate(range(0, len(names), per_page), 1):
        scene = page(names[start:start + per_page], states, weapon_for)
        (SCENES / f"HeroPoses{number}.json").write_text(json.dumps(scene, indent=2) + "\n")
        print(f"HeroPoses{number}:", ", ".join(f"{n}@{b}" for n, b in names[start:start + per_page]))


if __name__ == "__main__":
    main()
