"""The hero's skeleton as drawn in content/art/hero/hero.svg, and the arithmetic that poses it.

Positions are in the drawing's pixels with y up, measured from the feet (100 make a world unit). Angles are degrees,
counter-clockwise: for the hero, who faces right, a positive angle swings a limb forward.
"""
import math

# Pivots of the drawing, from data-pivot, as (x, y) with y up from the feet.
def _p(x, y):
    return (x - 60.0, 112.0 - y)


PIVOT = {
    "pelvis": _p(60, 66), "torso": _p(60, 63), "head": _p(61, 35),
    "thighFront": _p(62, 68), "shinFront": _p(62, 87), "footFront": _p(62, 104),
    "thighBack": _p(57, 68), "shinBack": _p(57, 87), "footBack": _p(57, 104),
    "upperArmFront": _p(61, 40), "forearmFront": _p(61, 55), "handFront": _p(61, 66.5), "weaponGrip": _p(61.3, 70),
    "upperArmBack": _p(58, 40), "forearmBack": _p(58, 55), "handBack": _p(58, 66.5), "shieldGrip": _p(58.3, 70),
}
THIGH, SHIN = 19.0, 17.0
# Feet that cannot reach the ground they are given, reported by the generator.
WARNINGS = []
UPPER_ARM, FOREARM = 15.0, 11.5
# The sole lies this far under the ankle; the toes reach this far in front of it.
SOLE, TOE, HEEL = 8.0, 10.0, 4.0


def rot(v, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def down_angle(v):
    """The angle that turns a limb hanging straight down onto v."""
    return math.degrees(math.atan2(v[0], -v[1]))


def two_bone(root, target, first, second, bend):
    """Absolute angles of two bones from root to target; bend +1 puts the joint in front (a knee), -1 behind."""
    d = sub(target, root)
    dist = math.hypot(*d)
    dist = max(min(dist, (first + second) * 0.9995), abs(first - second) + 0.01)
    base = down_angle(d)
    cos_a = (first * first + dist * dist - second * second) / (2 * first * dist)
    a = math.degrees(math.acos(max(-1.0, min(1.0, cos_a))))
    upper = base + bend * a
    joint = add(root, rot((0, -first), upper))
    lower = down_angle(sub(target, joint))
    return upper, lower, dist < (first + second) * 0.999


class Pose:
    """One key of the hero. Legs and arms take angles, or a target that they reach for."""

    def __init__(self, hip=(0, 0), tilt=0.0, lean=0.0, head=0.0, scale=(1, 1),
                 ff=None, fb=None, lf=None, lb=None, gf=None, gb=None, af=None, ab=None):
        self.hip, self.tilt, self.lean, self.head, self.scale = hip, tilt, lean, head, scale
        self.ff, self.fb, self.lf, self.lb = ff, fb, lf, lb
        self.gf, self.gb, self.af, self.ab = gf, gb, af, ab

    def copy(self, **changes):
        fields = dict(self.__dict__)
        fields.update(changes)
        return Pose(**fields)

    def solve(self):
        """Relative angles of every bone, and where the joints end up."""
        out, at = {}, {}
        pelvis = add(PIVOT["pelvis"], self.hip)
        at["pelvis"] = pelvis

        def place(bone, parent, parent_abs):
            return add(at[parent], rot(sub(PIVOT[bone], PIVOT[parent]), parent_abs))

        out["pelvis"] = self.tilt
        at["torso"] = place("torso", "pelvis", self.tilt)
        torso_abs = self.tilt + self.lean
        out["torso"] = self.lean
        at["head"] = place("head", "torso", torso_abs)
        out["head"] = self.head
        at["headTop"] = add(at["head"], rot((0, 24), torso_abs + self.head))

        for side, target, angles in (("Front", self.ff, self.lf), ("Back", self.fb, self.lb)):
            hip = place("thigh" + side, "pelvis", self.tilt)
            at["thigh" + side] = hip
            if target is not None:
                x, y, foot = target
                thigh, shin, reached = two_bone(hip, (x, y), THIGH, SHIN, +1)
                if not reached:
                    WARNINGS.append(f"the {side.lower()} foot cannot reach {target} from {hip}")
                foot_abs = foot
            else:
                t, s, f = angles
                thigh, shin, foot_abs = self.tilt + t, self.tilt + t + s, self.tilt + t + s + f
            out["thigh" + side] = thigh - self.tilt
            out["shin" + side] = shin - thigh
            out["foot" + side] = foot_abs - shin
            knee = add(hip, rot((0, -THIGH), thigh))
            ankle = add(knee, rot((0, -SHIN), shin))
            at["knee" + side], at["ankle" + side] = knee, ankle
            at["toe" + side] = add(ankle, rot((TOE, -SOLE), foot_abs))
            at["heel" + side] = add(ankle, rot((-HEEL, -SOLE), foot_abs))

        for side, grip, target, angles in (("Front", "weaponGrip", self.gf, self.af),
                                           ("Back", "shieldGrip", self.gb, self.ab)):
            shoulder = place("upperArm" + side, "torso", torso_abs)
            grip_offset = sub(PIVOT[grip], PIVOT["hand" + side])
            if target is not None:
                x, y, hand_abs = target
                wrist = sub((x, y), rot(grip_offset, hand_abs))
                # Out of reach, the arm straightens towards the target.
                upper, lower, _ = two_bone(shoulder, wrist, UPPER_ARM, FOREARM, -1)
            else:
                u, l, h = angles
                upper, lower, hand_abs = torso_abs + u, torso_abs + u + l, torso_abs + u + l + h
            out["upperArm" + side] = upper - torso_abs
            out["forearm" + side] = lower - upper
            out["hand" + side] = hand_abs - lower
            elbow = add(shoulder, rot((0, -UPPER_ARM), upper))
            wrist = add(elbow, rot((0, -FOREARM), lower))
            at["grip" + side] = add(wrist, rot(grip_offset, hand_abs))
            at["gripAngle" + side] = hand_abs
        return out, at

    def keys(self):
        """The pose as an animator key: bone angles, and the pelvis's offset and scale."""
        angles, _ = self.solve()
        key = {}
        for bone, angle in angles.items():
            angle = round(angle, 1) + 0.0
            if bone == "pelvis":
                x, y = round(self.hip[0], 1) + 0.0, round(self.hip[1], 1) + 0.0
                key[bone] = [angle, x, y] + ([self.scale[0], self.scale[1]] if self.scale != (1, 1) else [])
            else:
                key[bone] = angle
        return key

    def lowest(self):
        _, at = self.solve()
        return min(at[k][1] for k in ("toeFront", "heelFront", "toeBack", "heelBack"))
