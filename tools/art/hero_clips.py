#!/usr/bin/env python3
"""Writes the hero's animator controllers under content/animation/hero/ from the poses below.

The legs and arms reach for targets (a foot on the ground, a grip on a hilt), so that feet stay planted and the
weapon stays in the hand whatever the body does. Run it after changing a pose:

    tools/art/hero_clips.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from hero_rig import WARNINGS, Pose  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "animation" / "hero"
# The shield's views and the thrust's stop are called on the player's components; off, the clips call nothing.
EVENTS = "--no-events" not in sys.argv

# Stances. ff/fb: ankle (x, y, foot angle); gf/gb: grip (x, y, angle of what the hand holds).
STAND = Pose(hip=(0, -1.5), lean=-3, head=3, ff=(6, 8, 0), fb=(-6, 8, 0), af=(6, 14, -8), ab=(12, 18, -10))
GUARD = Pose(hip=(0, -4), lean=-6, head=4, ff=(11, 8, 0), fb=(-10, 8, 0), gf=(16, 50, 35), gb=(10, 52, 5))
CROUCH = Pose(hip=(1, -15), lean=-12, head=10, ff=(12, 8, 0), fb=(-11, 8, 0), af=(20, 30, -10), ab=(28, 30, -10))
LOW_GUARD = CROUCH.copy(gf=(20, 36, 20), af=None, gb=(14, 38, 0), ab=None)
AIR = Pose(hip=(0, 4), lean=-4, head=4, lf=(38, -62, 12), lb=(-6, -48, 8), af=(30, 30, -10), ab=(-20, 40, 0))
AIR_GUARD = AIR.copy(gf=(18, 56, 35), af=None, gb=(12, 58, 0), ab=None)
LUNGE = Pose(hip=(4, -8), lean=-12, head=8, ff=(21, 8, 0), fb=(-13, 8, 0))
BLOCK = Pose(hip=(0, -5), lean=-4, head=4, ff=(10, 8, 0), fb=(-9, 8, 0), gf=(6, 52, 60), gb=(20, 62, 0))


def clip(keys, **extra):
    """Frames (at 12 a second) to poses; a key may be (pose, {"call": ...})."""
    state = dict(extra)
    for frame, key in keys.items():
        if isinstance(key, tuple):
            pose, more = key
            if not EVENTS:
                more = {k: v for k, v in more.items() if k != "call"}
            state[str(frame)] = {**pose.keys(), **more}
        else:
            state[str(frame)] = key.keys()
    return state


def recover(frames, last_pose, to=GUARD, end=None):
    """Keys that ease from the last pose of a move back to a stance."""
    return {frames[0]: last_pose, frames[1]: to}


def crescent(start, turn=0.0, size=(1.0, 1.0), at=(0.12, 0.6)):
    """The pale arc that the blade leaves, by frame: it flares as the blade passes and fades within four frames.
    `turn` (degrees) and `size` (a negative height mirrors it, for a rising blow) fit it to the swing; `at` is its
    centre, about the shoulder, in units from the feet; at size 1 the arc just passes the blade's tip."""
    shape = {"Slash.position": list(at), "Slash.rotation": turn, "Slash.scale": [size[0] * 0.8, size[1] * 0.8]}
    fade = {0: 0, start: 0, start + 1: 0.8, start + 2: 0.6, start + 4: 0}
    return {frame: {**(shape if frame == 0 else {}), "Slash:SpriteRenderer.color.a": a} for frame, a in fade.items()}


def strike(windup, swings, lunge=LUNGE, settle=GUARD, length=9, first=0, extra=None, ready=None, slash=None):
    """A blow: grips of the blade through the swing, then back to guard by the end, with its crescent."""
    keys = {first: (ready or (GUARD if lunge is LUNGE else lunge)).copy(**windup)}
    for frame, changes in swings.items():
        keys[frame] = lunge.copy(**changes)
    last = max(keys)
    # Follow-through: the body goes on a little after the blade has stopped, then settles.
    if length - 1 - last >= 3:
        end = keys[last]
        keys[last + 1] = end.copy(lean=end.lean - 4, head=end.head + 3, hip=(end.hip[0] + 1, end.hip[1] - 1.5))
    keys[length - 1] = settle
    if extra:
        keys.update(extra)
    state = clip(dict(sorted(keys.items())), length=length)
    for frame, values in (slash or {}).items():
        state.setdefault(str(frame), {}).update(values)
    return dict(sorted(state.items(), key=lambda item: int(item[0]) if item[0].isdigit() else -1))


def walk_cycle(frames, stride, lift, hip_y, lean, base, phase_shift=0.5):
    keys = {}
    for i in range(frames + 1):
        p = i / frames
        def foot(q):
            q %= 1.0
            if q < 0.5:
                return (stride - 4 * stride * q, 8, 0)
            s = (q - 0.5) / 0.5
            import math
            return (-stride + 2 * stride * s, 8 + lift * math.sin(math.pi * s), 12 * math.sin(math.pi * s))
        import math
        bob = hip_y + 1.5 * abs(math.cos(2 * math.pi * p))
        keys[i] = base.copy(hip=(0, bob), lean=lean, ff=foot(p), fb=foot(p + phase_shift),
                            **({"af": (-20 + 40 * math.cos(2 * math.pi * p), 30, -5),
                                "ab": (20 - 40 * math.cos(2 * math.pi * p), 30, -5)} if base.af else {}))
    return keys


class States(dict):
    """Notes which state each unreachable target belongs to."""

    def __setitem__(self, name, value):
        for i in range(self.get("_seen", 0), len(WARNINGS)):
            WARNINGS[i] = f"{name}: {WARNINGS[i]}"
        dict.__setitem__(self, "_seen", len(WARNINGS))
        dict.__setitem__(self, name, value)


def build_body():
    s = States()
    # Ground.
    idle_low = STAND.copy(hip=(0, -2.5), af=(7, 17, -8), ab=(13, 21, -10), head=2)
    s["Idle"] = clip({0: STAND, 12: idle_low, 24: STAND}, loop=24)
    s["Run_Start"] = clip({0: STAND.copy(lean=-10, hip=(2, -3)), 2: STAND.copy(lean=-14, hip=(3, -4),
                          ff=(12, 8, 0), fb=(-10, 10, -20))}, length=3)
    s["Run_Start"]["next"] = "Run"
    run_base = Pose(head=10, af=(0, 30, -5), ab=(0, 30, -5))
    run = walk_cycle(8, 12, 12, -6, -14, run_base)
    step = {"call": ["OnPlaySound", "sounds/hero/step"]}
    s["Run"] = clip({**run, 0: (run[0], step), 4: (run[4], step)}, loop=8)
    s["Run_Stop"] = clip({0: STAND.copy(hip=(-1, -6), lean=4, ff=(14, 8, 10), fb=(-8, 8, 0)),
                          3: STAND}, length=4)
    s["Run_Stop"]["next"] = "Idle"
    s["Landing_Soft"] = clip({0: STAND.copy(hip=(0, -7), lean=-8), 3: STAND}, length=4)
    s["Landing_Soft"]["next"] = "Idle"
    hard = Pose(hip=(1, -17), lean=-24, head=16, ff=(13, 8, 0), fb=(-12, 8, 0), af=(30, 20, 0), ab=(50, 10, 0))
    s["Landing_Hard"] = clip({0: hard, 4: hard.copy(hip=(1, -12), lean=-16), 7: STAND}, length=8)
    s["Landing_Hard"]["next"] = "Idle"
    s["Crouch_Start"] = clip({0: STAND.copy(hip=(0, -6)), 2: CROUCH}, length=2)
    s["Crouch_Start"]["next"] = "Crouch"
    s["Crouch"] = clip({0: CROUCH, 12: CROUCH.copy(hip=(1, -16)), 24: CROUCH}, loop=24)
    s["Crouch_End"] = clip({0: CROUCH, 2: STAND}, length=3)
    s["Crouch_End"]["next"] = "Idle"
    slide = Pose(hip=(6, -22), lean=-30, head=22, ff=(22, 8, 0), fb=(-16, 8, 0), af=(-40, 60, 0), ab=(-60, 50, 0))
    s["Dodge"] = clip({0: CROUCH, 1: (slide, {"call": "OnSetShieldSpriteBack"}), 6: slide.copy(hip=(6, -20)),
                       8: (CROUCH.copy(hip=(2, -10)), {"call": "OnSetShieldSpriteFront"}), 10: STAND}, length=10)
    dash = Pose(hip=(6, -10), lean=-26, head=16, ff=(22, 8, 0), fb=(-16, 8, 0), af=(-70, 30, 0), ab=(-80, 30, 0))
    s["Dash_Start"] = clip({0: STAND.copy(lean=-12), 2: dash, 5: dash.copy(hip=(6, -9))}, length=6)

    # Air and rope.
    rise = Pose(hip=(0, 2), lean=-6, head=6, lf=(70, -95, 15), lb=(-10, -40, 10), af=(50, 40, 0), ab=(140, 20, 0))
    s["Air_Jump_Up"] = clip({0: STAND.copy(hip=(0, -6)), 1: rise, 4: rise.copy(lf=(60, -100, 15))}, length=5)
    fwd = Pose(hip=(0, 2), lean=-12, head=10, lf=(60, -80, 10), lb=(-30, -30, -10), af=(-40, 40, 0), ab=(60, 30, 0))
    s["Air_Jump_Forward"] = clip({0: STAND.copy(hip=(0, -6), lean=-10), 1: fwd, 4: fwd.copy(lb=(-25, -45, 0))},
                                 length=5)
    fall = Pose(hip=(0, 0), lean=-2, head=-6, lf=(20, -30, 10), lb=(-14, -20, 0), af=(100, 30, 0), ab=(120, 20, 0))
    # Streaming up behind a falling body the cape shows its edge, so it is drawn narrower than it hangs.
    edge = {"Cape:LineRenderer.width": 0.18}
    s["Air_Falling_Start"] = clip({0: rise, 3: (fall, edge)}, length=3)
    s["Air_Falling_Start"]["next"] = "Air_Falling"
    s["Air_Falling"] = clip({0: (fall, edge), 3: fall.copy(af=(110, 25, 0), ab=(130, 15, 0), lf=(24, -34, 10)),
                             6: (fall, edge)}, loop=6)
    hyper = Pose(hip=(0, 4), lean=2, head=14, lf=(6, -6, -40), lb=(-6, -4, -40), gf=None, af=(170, 5, 0),
                 ab=(-15, 20, 0))
    s["Air_HyperJump"] = clip({0: CROUCH, 2: hyper}, length=3)
    hang = Pose(hip=(0, 0), lean=0, head=8, af=(172, 4, 0), ab=(176, 4, 0))
    s["Rope_SwingForward"] = clip({0: hang.copy(lf=(20, -10, 0), lb=(0, -10, 0), tilt=4),
                                   6: hang.copy(lf=(45, -15, 10), lb=(30, -25, 0), tilt=10),
                                   12: hang.copy(lf=(20, -10, 0), lb=(0, -10, 0), tilt=4)}, loop=12)
    s["Rope_SwingBackward"] = clip({0: hang.copy(lf=(-5, -20, 0), lb=(-20, -15, 0), tilt=-4),
                                    6: hang.copy(lf=(-20, -35, 0), lb=(-35, -25, 0), tilt=-10),
                                    12: hang.copy(lf=(-5, -20, 0), lb=(-20, -15, 0), tilt=-4)}, loop=12)

    # Hurt.
    hurt = Pose(hip=(-4, -4), lean=16, head=14, ff=(8, 8, 0), fb=(-13, 8, 0), af=(-30, 50, 0), ab=(-50, 40, 0))
    s["Injure"] = clip({0: STAND, 1: hurt, 3: hurt.copy(lean=12), 6: STAND}, length=6)
    hurt_back = Pose(hip=(4, -4), lean=-24, head=-8, ff=(15, 8, 0), fb=(-7, 8, 0), af=(40, 40, 0), ab=(60, 30, 0))
    s["Injure_Back"] = clip({0: STAND, 1: hurt_back, 3: hurt_back.copy(lean=-18), 6: STAND}, length=6)
    air_hurt = AIR.copy(lean=20, head=16, lf=(10, -30, 0), lb=(-20, -20, 0), af=(-50, 40, 0), ab=(-70, 30, 0))
    s["Air_Injure"] = clip({0: AIR, 1: air_hurt, 6: air_hurt.copy(lean=14)}, length=6)
    air_hurt_back = AIR.copy(lean=-22, head=-10, lf=(40, -30, 0), lb=(20, -40, 0), af=(50, 40, 0), ab=(70, 30, 0))
    s["Air_Injure_Back"] = clip({0: AIR, 1: air_hurt_back, 6: air_hurt_back.copy(lean=-16)}, length=6)
    stuck = Pose(hip=(0, -1), lean=-2, head=-4, ff=(3, 8, 0), fb=(-3, 8, 0), af=(4, 6, 0), ab=(2, 6, 0))
    s["SpiderStun"] = clip({0: stuck, 6: stuck.copy(lean=2, head=4, hip=(0.6, -1.5)), 12: stuck}, loop=12)
    s["SpiderStunShake"] = clip({0: stuck.copy(lean=-10, hip=(-2, -1)), 1: stuck.copy(lean=10, hip=(2, -1.5)),
                                 2: stuck.copy(lean=-8, hip=(-2, -1)), 3: stuck.copy(lean=8, hip=(2, -1.5)),
                                 4: stuck.copy(lean=-4), 6: stuck}, length=6)
    kneel = Pose(hip=(-2, -18), lean=12, head=20, ff=(10, 8, 0), fb=(-16, 8, 0), af=(-10, 20, 0), ab=(-20, 20, 0))
    lying = Pose(hip=(0, -37), tilt=88, lean=4, head=-4, lf=(-2, -4, 20), lb=(4, -6, 20), af=(20, 10, 0),
                 ab=(4, 4, 0))
    # The cape cannot lie on the ground, so it goes under the fallen body.
    no_cape = {"Cape:LineRenderer.enabled": False}
    s["Death_Dying"] = clip({0: hurt, 3: kneel, 6: kneel.copy(lean=20), 9: Pose(hip=(-6, -28), tilt=50, lean=10,
                             head=10, lf=(30, -20, 0), lb=(20, -40, 0), af=(10, 30, 0), ab=(-60, 30, 0)),
                             11: (lying, {"Cape:LineRenderer.enabled": True}), 12: (lying, no_cape)}, length=12)
    s["Death_Dead"] = clip({0: (lying, no_cape), 24: (lying.copy(lean=5), no_cape)}, loop=24)

    # Melee. The blade lies along the grip's angle: 0 points forward, 90 up.
    s["Light_FirstAttack"] = strike({"gf": (-4, 86, 120), "lean": 4, "hip": (-1, -3), "gb": (0, 60, 0)},
                                    {1: {"gf": (18, 82, 55), "lean": -6, "hip": (2, -6), "gb": (6, 56, 0)},
                                     2: {"gf": (32, 64, 0), "gb": (8, 54, 0)},
                                     3: {"gf": (27, 50, -35), "gb": (8, 52, 0)},
                                     4: {"gf": (25, 52, -25), "gb": (8, 52, 0)}}, slash=crescent(1))
    s["Light_SecondAttack"] = strike({"gf": (10, 42, -150), "lean": -14, "gb": (0, 58, 0)},
                                     {1: {"gf": (24, 50, -40), "gb": (4, 56, 0)},
                                      2: {"gf": (28, 74, 45), "lean": -4, "gb": (6, 58, 0)},
                                      3: {"gf": (18, 90, 100), "lean": 0, "gb": (6, 58, 0)},
                                      4: {"gf": (17, 88, 95), "lean": 0, "gb": (6, 58, 0)}},
                                     slash=crescent(1, 65, (1, -1)))
    deep = LUNGE.copy(hip=(6, -10), lean=-16, ff=(24, 8, 0), fb=(-13, 8, 0))
    s["Light_ThirdAttack"] = strike({"gf": (-6, 62, 0), "lean": 2, "hip": (0, -6), "gb": (10, 60, 0)},
                                    {1: {"gf": (36, 60, 0), "hip": (6, -10), "lean": -16, "ff": (24, 8, 0),
                                         "gb": (6, 56, 0)},
                                     2: {"gf": (37, 60, 0), "hip": (6, -10), "lean": -16, "ff": (24, 8, 0),
                                         "gb": (6, 56, 0)},
                                     4: {"gf": (34, 60, -5), "hip": (6, -10), "lean": -16, "ff": (24, 8, 0),
                                         "gb": (6, 56, 0)}}, slash=crescent(0, -32, (1.1, 0.3), (0.12, 0.6)))
    two = lambda x, y, a: {"gf": (x, y, a), "gb": (x - 3, y - 2, a)}  # noqa: E731
    s["Heavy_FirstAttack"] = strike({**two(2, 80, 100), "lean": 0, "hip": (-1, -4)},
                                    {2: {**two(-6, 88, 135), "lean": 6, "hip": (1, -8)},
                                     3: {**two(24, 76, 35), "lean": -10},
                                     4: {**two(30, 48, -30), "lean": -18, "hip": (5, -12)},
                                     5: {**two(28, 38, -50), "lean": -20, "hip": (5, -13)},
                                     7: {**two(27, 40, -45), "lean": -18, "hip": (5, -12)}}, length=11,
                                    slash=crescent(2, -10, (1.12, 1.12)))
    s["Heavy_SecondAttack"] = strike({**two(-10, 62, 175), "lean": 8, "hip": (-2, -6)},
                                     {2: {**two(-14, 60, 180), "lean": 10, "hip": (1, -8)},
                                      3: {**two(12, 72, 80), "lean": -6},
                                      4: {**two(30, 64, 0), "lean": -14},
                                      5: {**two(28, 56, -25), "lean": -16},
                                      7: {**two(26, 56, -20), "lean": -14}}, length=11,
                                     slash=crescent(2, 15, (1.12, 1.12)))
    s["Heavy_ThirdAttack"] = strike({**two(-4, 40, -150), "lean": -18, "hip": (0, -10)},
                                    {2: {**two(-8, 40, -160), "lean": -20, "hip": (0, -11)},
                                     3: {**two(22, 50, -40), "lean": -10},
                                     4: {**two(26, 78, 50), "lean": -2},
                                     5: {**two(16, 96, 95), "lean": 2},
                                     7: {**two(15, 94, 92), "lean": 2}}, length=11,
                                    slash=crescent(2, 65, (1.12, -1.12)))
    s["Crouch_Light_Attack"] = strike({"gf": (4, 38, 0)}, {1: {"gf": (32, 36, 0)}, 2: {"gf": (36, 34, -5)},
                                                           3: {"gf": (34, 34, -10)}, 4: {"gf": (33, 35, -8)}},
                                      lunge=LOW_GUARD, settle=LOW_GUARD, slash=crescent(0, -32, (1, 0.3), (0.12, 0.38)))
    s["Crouch_Heavy_Attack"] = strike({**two(-8, 50, 160)}, {2: {**two(-10, 52, 165)}, 3: {**two(20, 42, 10)},
                                                             4: {**two(34, 30, -10)}, 5: {**two(30, 26, -25)},
                                                             7: {**two(30, 27, -22)}},
                                      lunge=LOW_GUARD, settle=LOW_GUARD, length=11,
                                      slash=crescent(2, 0, (1.05, 1.05), (0.1, 0.42)))
    s["Air_Light_Attack"] = strike({"gf": (-2, 88, 120)}, {1: {"gf": (20, 80, 50)}, 2: {"gf": (32, 64, 0)},
                                                           3: {"gf": (26, 48, -40)}, 4: {"gf": (25, 50, -35)}},
                                   lunge=AIR_GUARD, settle=AIR_GUARD, slash=crescent(1, -5))
    s["Air_Heavy_Attack"] = strike({**two(0, 86, 110)}, {2: {**two(-6, 90, 135)}, 3: {**two(24, 76, 35)},
                                                         4: {**two(30, 50, -30)}, 5: {**two(26, 34, -60)},
                                                         7: {**two(26, 36, -55)}},
                                   lunge=AIR_GUARD, settle=AIR_GUARD, length=11, slash=crescent(2, -15, (1.12, 1.12)))
    s["Blend Air_Light_Attack"] = {"blend": {"parameter": "StandAirBlend", "Air_Light_Attack": 0,
                                             "Light_FirstAttack": 1}}
    s["Blend Air_Heavy_Attack"] = {"blend": {"parameter": "StandAirBlend", "Air_Heavy_Attack": 0,
                                             "Heavy_FirstAttack": 1}}

    # Defence. The shield is held at the back hand; its side view faces the blow.
    side = {"call": "OnSetShieldSpriteSide"}
    s["Block_Start"] = clip({0: (STAND, side), 2: BLOCK}, length=2)
    s["Block_Start"]["next"] = "Block"
    s["Block"] = clip({0: (BLOCK, side), 12: BLOCK.copy(hip=(0, -5.8)), 24: BLOCK}, loop=24)
    walk = BLOCK.copy(hip=(0, -6))
    s["Block_Walk"] = clip({0: (walk.copy(ff=(12, 8, 0), fb=(-8, 8, 0)), side),
                            2: walk.copy(ff=(8, 12, 10), fb=(-6, 8, 0), hip=(0, -5)),
                            4: walk.copy(ff=(10, 8, 0), fb=(-10, 8, 0)),
                            6: walk.copy(ff=(9, 8, 0), fb=(-6, 12, 10), hip=(0, -5)),
                            8: walk.copy(ff=(12, 8, 0), fb=(-8, 8, 0))}, loop=8)
    air_block = AIR.copy(gb=(22, 64, 0), ab=None, gf=(8, 58, 60), af=None, lf=(30, -60, 10), lb=(0, -40, 0))
    s["Air_Block_Start"] = clip({0: (AIR, side), 2: air_block}, length=2)
    s["Air_Block_Start"]["next"] = "Air_Block"
    s["Air_Block"] = clip({0: (air_block, side), 12: air_block.copy(lf=(34, -62, 10)), 24: air_block}, loop=24)
    low_block = CROUCH.copy(gb=(22, 40, 0), ab=None, gf=(8, 34, 50), af=None)
    s["Crouch_Block_Start"] = clip({0: (CROUCH, side), 2: low_block}, length=2)
    s["Crouch_Block_Start"]["next"] = "Crouch_Block"
    s["Crouch_Block"] = clip({0: (low_block, side), 12: low_block.copy(hip=(1, -15.6)), 24: low_block}, loop=24)
    parry = GUARD.copy(gf=(22, 74, 70), lean=-2, hip=(-2, -5))
    s["Assassin_Deflect"] = clip({0: GUARD.copy(gf=(10, 58, 60)), 1: parry, 2: parry.copy(gf=(24, 70, 95)),
                                  5: parry.copy(gf=(22, 68, 85)), 7: GUARD}, length=8)
    air_parry = AIR_GUARD.copy(gf=(22, 76, 70))
    s["Air_Assassin_Deflect"] = clip({0: AIR_GUARD, 1: air_parry, 2: air_parry.copy(gf=(24, 72, 95)),
                                      7: AIR_GUARD}, length=8)

    # Bow: the bow hand reaches forward, the string hand draws to the chest.
    aim = GUARD.copy(lean=-2, hip=(-1, -4), ff=(12, 8, 0), fb=(-11, 8, 0), gf=(28, 68, 0), gb=(6, 70, 0))
    s["Range_Charge_Stand"] = clip({0: aim, 3: aim.copy(gb=(4, 70, 0)), 6: aim}, loop=6)
    low_aim = CROUCH.copy(af=None, ab=None, gf=(32, 50, 0), gb=(10, 52, 0))
    s["Range_Charge_Crouch"] = clip({0: low_aim, 3: low_aim.copy(gb=(8, 52, 0)), 6: low_aim}, loop=6)
    air_aim = AIR.copy(af=None, ab=None, gf=(28, 70, 0), gb=(6, 72, 0))
    s["Range_Charge_Air"] = clip({0: air_aim, 3: air_aim.copy(gb=(4, 72, 0)), 6: air_aim}, loop=6)
    s["Blend Range_Charge"] = {"blend": {"parameter": "StandAirBlend", "Range_Charge_Air": 0,
                                         "Range_Charge_Crouch": 0.5, "Range_Charge_Stand": 1}}
    loose = lambda p: p.copy(gb=(p.gb[0] - 12, p.gb[1] + 2, 0))  # noqa: E731
    s["Range_Shoot"] = clip({0: aim, 1: loose(aim), 4: loose(aim).copy(gf=(26, 66, 0)), 6: GUARD}, length=6)
    s["Air_Range_Shoot"] = clip({0: air_aim, 1: loose(air_aim), 6: AIR_GUARD}, length=6)
    s["Crouch_Range_Shoot"] = clip({0: low_aim, 1: loose(low_aim), 6: LOW_GUARD}, length=6)
    leap = AIR.copy(af=None, ab=None, lean=6, gf=(26, 70, 0), gb=(4, 72, 0), lf=(50, -80, 10), lb=(20, -70, 0))
    s["Range_StrongShoot"] = clip({0: aim.copy(hip=(-1, -8)), 2: leap, 4: loose(leap), 8: loose(leap), 10: AIR_GUARD},
                                  length=10)

    # Spells: the staff points where the spell goes.
    cast = LUNGE.copy(gf=(28, 66, 5), gb=(22, 72, 10))
    s["Mage_ShortSpell"] = strike({"gf": (6, 62, 70), "gb": (4, 60, 0)}, {2: {"gf": (30, 64, 0), "gb": (20, 70, 0)},
                                                                         4: {"gf": (29, 64, 0), "gb": (20, 70, 0)}},
                                  length=8)
    s["Mage_RangeSpell"] = clip({0: GUARD.copy(gf=(10, 82, 80), gb=(-4, 70, 0)), 2: cast, 5: cast, 8: GUARD},
                                length=8)
    air_cast = AIR_GUARD.copy(gf=(28, 68, 5), gb=(22, 74, 10))
    s["Air_Mage_RangeSpell"] = clip({0: AIR_GUARD.copy(gf=(10, 84, 80)), 2: air_cast, 5: air_cast, 8: AIR_GUARD},
                                    length=8)
    low_cast = LOW_GUARD.copy(gf=(32, 46, 5), gb=(26, 50, 10))
    s["Crouch_Mage_RangeSpell"] = clip({0: LOW_GUARD.copy(gf=(12, 60, 80)), 2: low_cast, 5: low_cast, 8: LOW_GUARD},
                                       length=8)

    # Sub-weapons leave the empty front hand at the second frame.
    throw_base = STAND.copy(af=None)
    s["Sub_FrontalThrow"] = clip({0: throw_base.copy(gf=(-14, 62, 180), lean=4, hip=(-1, -4), ff=(12, 8, 0),
                                                     fb=(-10, 8, 0)),
                                  2: throw_base.copy(gf=(30, 66, 0), lean=-10, hip=(3, -6), ff=(14, 8, 0),
                                                     fb=(-10, 8, 0)),
                                  4: throw_base.copy(gf=(26, 56, -20), lean=-10, hip=(3, -6), ff=(14, 8, 0),
                                                     fb=(-10, 8, 0)),
                                  7: STAND}, length=7)
    s["Sub_ObliqueThrow"] = clip({0: throw_base.copy(gf=(-8, 84, 120), lean=6, hip=(-1, -4), ff=(12, 8, 0),
                                                     fb=(-10, 8, 0)),
                                  2: throw_base.copy(gf=(22, 88, 45), lean=-6, hip=(2, -5), ff=(12, 8, 0),
                                                     fb=(-10, 8, 0)),
                                  4: throw_base.copy(gf=(26, 70, 0), lean=-8, hip=(2, -5), ff=(12, 8, 0),
                                                     fb=(-10, 8, 0)),
                                  7: STAND}, length=7)
    air_throw = AIR.copy(af=None)
    s["Air_Sub_FrontalThrow"] = clip({0: air_throw.copy(gf=(-14, 64, 180)), 2: air_throw.copy(gf=(30, 68, 0)),
                                      4: air_throw.copy(gf=(26, 58, -20)), 7: AIR}, length=7)
    s["Air_Sub_ObliqueThrow"] = clip({0: air_throw.copy(gf=(-8, 86, 120)), 2: air_throw.copy(gf=(22, 90, 45)),
                                      4: air_throw.copy(gf=(26, 72, 0)), 7: AIR}, length=7)
    s["Blend_Air_Sub_FrontalThrow"] = {"blend": {"parameter": "StandAirBlend", "Air_Sub_FrontalThrow": 0,
                                                 "Sub_FrontalThrow": 1}}
    s["Blend_Air_Sub_ObliqueThrow"] = {"blend": {"parameter": "StandAirBlend", "Air_Sub_ObliqueThrow": 0,
                                                 "Sub_ObliqueThrow": 1}}

    # Special moves.
    raised = STAND.copy(af=None, gf=(4, 98, 90), ab=(30, 40, 0), head=14, lean=2)
    planted = CROUCH.copy(af=None, ab=None, gf=(26, 40, -88), gb=(22, 44, -88), head=4)
    s["Special_Summon"] = clip({0: GUARD, 4: raised, 7: raised.copy(gf=(4, 99, 92)), 9: planted, 14: planted},
                               length=14)
    thrust = LUNGE.copy(hip=(8, -12), lean=-22, head=14, ff=(25, 8, 0), fb=(-18, 8, 0), gf=(38, 56, 0),
                        gb=(-4, 56, 0))
    s["Special_Thrust"] = clip({0: GUARD.copy(gf=(-10, 62, 0), lean=6, hip=(-2, -6)), 2: thrust,
                                6: (thrust, {"call": "OnThrustAttackStop"}), 8: GUARD}, length=8)
    # The spin, the flurry and the volley last as long as their records say, so they loop.
    spin = LUNGE.copy(gf=(30, 66, 0), gb=(-14, 64, 180))
    s["Special_Spin"] = clip({0: spin, 1: (spin.copy(scale=(0.5, 1)), {"call": "OnSetShieldSpriteBack"}),
                              2: spin.copy(scale=(-0.05, 1)), 4: spin.copy(scale=(-1, 1)),
                              6: spin.copy(scale=(0.05, 1)),
                              7: (spin.copy(scale=(0.6, 1)), {"call": "OnSetShieldSpriteFront"}), 8: spin}, loop=8)
    flurry = {}
    grips = [(30, 72, 25), (28, 54, -25), (34, 64, 0), (26, 78, 45), (32, 52, -30), (36, 64, 0)]
    for i, grip in enumerate(grips):
        flurry[2 * i] = LUNGE.copy(gf=grip, gb=(6, 56, 0), lean=-12 - 2 * (i % 2))
    flurry[12] = flurry[0]
    s["Special_Strike"] = clip(flurry, loop=12)
    volley = AIR.copy(af=None, ab=None, lean=8, head=14, gf=(22, 84, 40), gb=(2, 76, 40))
    s["Special_MultipleArrows"] = clip({0: volley, 2: loose(volley), 4: volley.copy(gb=(4, 77, 40)), 6: volley},
                                       loop=6)
    # The beam comes a second and three quarters in: the hands gather it at the chest, then push it out.
    gather = GUARD.copy(gf=(20, 62, 20), gb=(18, 60, 0), lean=6, head=2, hip=(-2, -6))
    release = LUNGE.copy(gf=(30, 66, 0), gb=(28, 64, 0), lean=-14, hip=(5, -9))
    s["Special_Ultimate"] = clip({0: GUARD, 4: gather, 15: gather.copy(hip=(-2, -7.5), lean=8), 26: gather,
                                  28: release, 40: release.copy(hip=(5, -9.5))}, length=40)
    s.pop("_seen", None)
    return dict(s)


DRAWN = {
    "Light_FirstAttack", "Light_SecondAttack", "Light_ThirdAttack", "Heavy_FirstAttack", "Heavy_SecondAttack",
    "Heavy_ThirdAttack", "Crouch_Light_Attack", "Crouch_Heavy_Attack", "Blend Air_Light_Attack",
    "Blend Air_Heavy_Attack", "Block_Start", "Block", "Block_Walk", "Air_Block_Start", "Air_Block",
    "Crouch_Block_Start", "Crouch_Block", "Assassin_Deflect", "Air_Assassin_Deflect", "Blend Range_Charge",
    "Range_Shoot", "Air_Range_Shoot", "Crouch_Range_Shoot", "Range_StrongShoot", "Mage_ShortSpell",
    "Mage_RangeSpell", "Air_Mage_RangeSpell", "Crouch_Mage_RangeSpell", "Special_Summon", "Special_Thrust",
    "Special_Spin", "Special_Strike", "Special_MultipleArrows", "Special_Ultimate",
}
# The names that the player's code asks for, in the order of its table.
REQUESTED = [
    "Idle", "Run_Start", "Run_Stop", "Landing_Hard", "Landing_Soft", "Crouch_Start", "Crouch", "Crouch_End", "Dodge",
    "Dash_Start", "Air_Jump_Forward", "Air_Jump_Up", "Air_Falling_Start", "Air_HyperJump", "Rope_SwingBackward",
    "Rope_SwingForward", "Injure", "Injure_Back", "Air_Injure", "Air_Injure_Back", "SpiderStun", "SpiderStunShake",
    "Death_Dying", "Death_Dead", "Light_FirstAttack", "Light_SecondAttack", "Light_ThirdAttack", "Heavy_FirstAttack",
    "Heavy_SecondAttack", "Heavy_ThirdAttack", "Crouch_Light_Attack", "Crouch_Heavy_Attack", "Blend Air_Light_Attack",
    "Blend Air_Heavy_Attack", "Block_Start", "Block", "Block_Walk", "Air_Block_Start", "Air_Block",
    "Crouch_Block_Start", "Crouch_Block", "Assassin_Deflect", "Air_Assassin_Deflect", "Blend Range_Charge",
    "Range_Shoot", "Air_Range_Shoot", "Crouch_Range_Shoot", "Range_StrongShoot", "Mage_ShortSpell", "Mage_RangeSpell",
    "Air_Mage_RangeSpell", "Crouch_Mage_RangeSpell", "Sub_ObliqueThrow", "Sub_FrontalThrow",
    "Blend_Air_Sub_ObliqueThrow", "Blend_Air_Sub_FrontalThrow", "Special_Summon", "Special_Thrust", "Special_Spin",
    "Special_Strike", "Special_MultipleArrows", "Special_Ultimate",
]
LOOPS = {"Run": "Run_Start", "Air_Falling": "Air_Falling_Start"}


def companion(drawn_pose, sheathed_pose):
    """A controller that plays the body's names with one of two poses."""
    states = {}
    for name in REQUESTED + list(LOOPS):
        states[name] = {"0": "drawn" if name in DRAWN else "sheathed"}
    return states


def write(name, data):
    path = OUT / f"{name}.json"
    path.write_text(json.dumps(data, indent=2) + "\n")


def main():
    states = build_body()
    if WARNINGS:
        print("\n".join(WARNINGS))
    assert len(REQUESTED) == 62, len(REQUESTED)
    missing = [n for n in REQUESTED if n not in states]
    if missing:
        sys.exit(f"missing states: {missing}")
    ordered = {"Idle": states.pop("Idle")}
    ordered.update(states)
    write("body", {
        "type": "AnimatorController",
        "floats": {"SpeedMultiplier": 1.3, "StandAirBlend": 1},
        "speedParameter": "SpeedMultiplier",
        "rate": 12,
        "fade": 0.05,
        "states": ordered,
    })
    weapon = {"type": "AnimatorController", "floats": {"SpeedMultiplier": 1.3, "StandAirBlend": 1},
              "speedParameter": "SpeedMultiplier", "rate": 12,
              "poses": {"drawn": {":SpriteRenderer.enabled": True}, "sheathed": {":SpriteRenderer.enabled": False}},
              "states": companion("drawn", "sheathed")}
    weapon["states"] = {"Idle": weapon["states"].pop("Idle"), **weapon["states"]}
    write("weapon", weapon)
    back = {"type": "AnimatorController", "floats": {"SpeedMultiplier": 1.3, "StandAirBlend": 1},
            "speedParameter": "SpeedMultiplier", "rate": 12,
            "poses": {"drawn": {":SpriteRenderer.enabled": False}, "sheathed": {":SpriteRenderer.enabled": True}},
            "states": companion("drawn", "sheathed")}
    back["states"] = {"Idle": back["states"].pop("Idle"), **back["states"]}
    write("back", back)


if __name__ == "__main__":
    main()
