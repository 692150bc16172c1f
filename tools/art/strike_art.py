#!/usr/bin/env python3
"""Draws the crescent that a blow leaves behind into content/art/effects/strike.svg.

The arc is centred on the sprite's pivot, where the hero's shoulder is, and runs from above the head (95 degrees) to
below the reach of the blade (-30), thickest where the blade moves fastest. It is white: the hero's rig tints it and
lays it on additively, so that it lights what lies behind it.
"""
import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "effects" / "strike.svg"
RADIUS, WIDTH, FROM, TO, STEPS = 86.0, 17.0, 95.0, -30.0, 28
CENTRE = (100.0, 100.0)


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def point(angle, radius):
    a = math.radians(angle)
    return (CENTRE[0] + radius * math.cos(a), CENTRE[1] - radius * math.sin(a))


def band(outer, width, lean):
    """A crescent: the outer rim on the arc, the inner one pulled in by `width` at its middle. `lean` moves the
    thickest part towards the end of the swing, where the blade is."""
    rim, inner = [], []
    for i in range(STEPS + 1):
        t = i / STEPS
        angle = FROM + (TO - FROM) * t
        swell = math.sin(math.pi * t ** lean)
        rim.append(point(angle, outer))
        inner.append(point(angle, outer - width * swell))
    d = "M" + "L".join(f"{f(x)} {f(y)}" for x, y in rim)
    d += "L" + "L".join(f"{f(x)} {f(y)}" for x, y in reversed(inner)) + "Z"
    return d


def main():
    layers = [
        (band(RADIUS + 2, WIDTH * 1.6, 0.8), "0.22"),
        (band(RADIUS, WIDTH, 0.7), "0.55"),
        (band(RADIUS - 1, WIDTH * 0.35, 0.6), "1"),
    ]
    paths = "\n".join(f'    <path d="{d}" fill="#ffffff" opacity="{o}"/>' for d, o in layers)
    OUT.write_text('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" data-units="100">\n'
                   f'  <g id="crescent" data-box="0 0 200 200" data-pivot="{f(CENTRE[0])} {f(CENTRE[1])}">\n'
                   f"{paths}\n  </g>\n</svg>\n")


if __name__ == "__main__":
    main()
