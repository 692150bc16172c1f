#!/usr/bin/env python3
"""Draws the Cave's backdrop bands and ground edges into content/art/cave/ (seeded, so a run gives the same art).

Each band of backdrop.svg repeats sideways: its shapes wrap round at the band's ends.
"""
import math
import pathlib
import random

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "cave"


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def stalactites(rng, x0, width, top, count, length, thickness, jitter=0.4):
    """Hanging points along a ceiling line, as one path."""
    d = []
    step = width / count
    for i in range(count):
        cx = x0 + (i + rng.uniform(0.2, 0.8)) * step
        w = thickness * rng.uniform(0.6, 1.4)
        h = length * rng.uniform(1 - jitter, 1 + jitter)
        bend = rng.uniform(-0.15, 0.15) * w
        d.append(f"M{f(cx - w)} {f(top)}Q{f(cx - w * 0.3 + bend)} {f(top + h * 0.55)} {f(cx + bend)} {f(top + h)}"
                 f"Q{f(cx + w * 0.3 + bend)} {f(top + h * 0.55)} {f(cx + w)} {f(top)}Z")
    return "".join(d)


def ridge(rng, x0, width, base, amp, points, up=True):
    """A wavy edge that meets itself at both ends, closed towards `base`."""
    ys = [rng.uniform(-amp, amp) for _ in range(points)]
    ys.append(ys[0])
    sign = -1 if up else 1
    d = [f"M{f(x0)} {f(base)}"]
    for i, y in enumerate(ys):
        x = x0 + width * i / points
        d.append(f"L{f(x)} {f(base + sign * (amp * 1.2) + y)}")
    d.append(f"L{f(x0 + width)} {f(base)}Z")
    return "".join(d)


def columns(rng, x0, width, top, bottom, count, thick):
    d = []
    for i in range(count):
        cx = x0 + (i + rng.uniform(0.25, 0.75)) * width / count
        w = thick * rng.uniform(0.7, 1.3)
        pinch = w * rng.uniform(0.35, 0.6)
        mid = (top + bottom) / 2 + rng.uniform(-1, 1) * (bottom - top) * 0.1
        d.append(f"M{f(cx - w * 1.6)} {f(top)}Q{f(cx - pinch)} {f(mid)} {f(cx - w * 1.5)} {f(bottom)}"
                 f"L{f(cx + w * 1.5)} {f(bottom)}Q{f(cx + pinch)} {f(mid)} {f(cx + w * 1.6)} {f(top)}Z")
    return "".join(d)


def band(rng, name, y0, width, height, dark, lit, drops, pillars, pillar_thick, spikes, spike_len):
    """One backdrop layer: a ceiling of stalactites, a floor of stalagmites and a few pillars."""
    parts = []
    top, bottom = y0, y0 + height
    ceiling = ridge(rng, 0, width, top, height * 0.06, 14, up=False)
    floor = ridge(rng, 0, width, bottom, height * 0.05, 12, up=True)
    hang = stalactites(rng, 0, width, top + height * 0.08, spikes, spike_len, width / spikes * 0.28)
    rise = []
    for i in range(spikes // 2):
        cx = (i + rng.uniform(0.2, 0.8)) * width / (spikes // 2)
        w = width / spikes * rng.uniform(0.2, 0.45)
        h = spike_len * rng.uniform(0.5, 1.1)
        b = bottom - height * 0.05
        rise.append(f"M{f(cx - w)} {f(b)}Q{f(cx - w * 0.2)} {f(b - h * 0.6)} {f(cx)} {f(b - h)}"
                    f"Q{f(cx + w * 0.3)} {f(b - h * 0.6)} {f(cx + w)} {f(b)}Z")
    cols = columns(rng, 0, width, top, bottom, pillars, pillar_thick)
    parts.append(f'    <path d="{ceiling}{hang}" fill="{dark}"/>')
    parts.append(f'    <path d="{floor}{"".join(rise)}" fill="{dark}"/>')
    parts.append(f'    <path d="{cols}" fill="{dark}"/>')
    # The lit side: a sliver down the left of each pillar, where the shafts of light fall.
    lit_d = []
    for m in cols.split("M")[1:]:
        nums = [float(n) for n in m.replace("Q", " ").replace("L", " ").replace("Z", "").split()]
        x1, y1, qx, qy, x2, y2 = nums[:6]
        lit_d.append(f"M{f(x1)} {f(y1)}Q{f(qx)} {f(qy)} {f(x2)} {f(y2)}L{f(x2 + (x1 - x2) * 0 + pillar_thick * 0.5)} {f(y2)}"
                     f"Q{f(qx + pillar_thick * 0.4)} {f(qy)} {f(x1 + pillar_thick * 0.6)} {f(y1)}Z")
    parts.append(f'    <path d="{"".join(lit_d)}" fill="{lit}"/>')
    for i in range(drops):
        cx = rng.uniform(100, width - 300)
        parts.append(f'    <path d="{stalactites(rng, cx, width / spikes * 2, top + height * 0.05, 1, spike_len * 1.7, width / spikes * 0.2)}" fill="{dark}"/>')
    return (f'  <g id="{name}" data-box="0 {f(y0)} {f(width)} {f(height)}" data-pivot="{f(width / 2)} {f(y0 + height / 2)}">\n'
            + "\n".join(parts) + "\n  </g>\n")


def backdrop():
    rng = random.Random(7)
    w = 2000
    bands = [
        band(rng, "far", 0, w, 700, "#3b7f80", "#5a9f9c", 5, 6, 30, 34, 190),
        band(rng, "middle", 700, w, 850, "#235a5e", "#347676", 4, 4, 48, 24, 270),
        band(rng, "near", 1550, w, 1000, "#0f2a31", "#1a3f47", 3, 2, 70, 15, 320),
    ]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2000 2550" data-units="100" data-detail="0.4">\n'
            + "".join(bands) + "</svg>\n")




def rock_fill(ox=200):
    """Cobbles a little lighter than the rock, kept inside the tile so that it repeats without seams."""
    rng = random.Random(3)
    stones = []
    placed = []
    for _ in range(400):
        if len(placed) >= 26:
            break
        cx, cy, r = rng.uniform(14, 186), rng.uniform(14, 186), rng.uniform(7, 13)
        if any(math.hypot(cx - x, cy - y) < r + rr + 3 for x, y, rr in placed):
            continue
        placed.append((cx, cy, r))
        pts = []
        for k in range(6):
            a = k / 6 * 2 * math.pi + rng.uniform(-0.25, 0.25)
            rr = r * rng.uniform(0.75, 1.0)
            pts.append((ox + cx + rr * math.cos(a), cy + rr * 0.7 * math.sin(a)))
        d = "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"
        stones.append(f'    <path d="{d}" fill="#152329"/>')
        top = pts[3:6]
        stones.append(f'    <path d="M{f(pts[2][0])} {f(pts[2][1])}L' + "L".join(f"{f(x)} {f(y)}" for x, y in top)
                      + f'Q{f(ox + cx)} {f(cy - r * 0.1)} {f(pts[2][0])} {f(pts[2][1])}Z" fill="#1b2d34"/>')
    return (f'  <g id="rock" data-box="{ox} 0 200 200">\n    <path d="M{ox} 0h200v200h-200Z" fill="#0b1419"/>\n'
            + "\n".join(stones) + "\n  </g>\n")


def moss_edge(rng, y0, grass=True, fringe="#2f7d77", band="#4fb596", lit="#8fe6bf"):
    """A floor edge 200 wide: grass over the outline (at y0 + 18), a bright band on it, moss hanging below."""
    base = y0 + 18
    hang = [f"M0 {f(base)}H200V{f(base + 8)}"]
    x = 200.0
    while x > 0:
        nx = max(0.0, x - rng.uniform(12, 26))
        drop = rng.uniform(6, 16)
        hang.append(f"Q{f((x + nx) / 2)} {f(base + 8 + drop)} {f(nx)} {f(base + 8)}")
        x = nx
    hang.append("Z")
    parts = [f'    <path d="{"".join(hang)}" fill="{fringe}"/>',
             f'    <path d="M0 {f(base - 2)}Q50 {f(base - 4)} 100 {f(base - 2)}Q150 {f(base)} 200 {f(base - 2)}'
             f'V{f(base + 6)}Q150 {f(base + 8)} 100 {f(base + 6)}Q50 {f(base + 4)} 0 {f(base + 6)}Z" fill="{band}"/>',
             f'    <path d="M0 {f(base - 2.5)}Q50 {f(base - 4.5)} 100 {f(base - 2.5)}Q150 {f(base - 0.5)} 200 {f(base - 2.5)}'
             f'V{f(base + 1.5)}Q150 {f(base + 3)} 100 {f(base + 1.5)}Q50 {f(base)} 0 {f(base + 1.5)}Z" fill="{lit}"/>']
    if grass:
        blades = []
        for _ in range(16):
            gx = rng.uniform(8, 192)
            for k in range(rng.randint(2, 4)):
                bx = gx + rng.uniform(-4, 4)
                h = rng.uniform(6, 15)
                lean = rng.uniform(-4, 4)
                blades.append(f"M{f(bx - 1.4)} {f(base)}Q{f(bx + lean * 0.4)} {f(base - h * 0.6)} {f(bx + lean)} {f(base - h)}"
                              f"Q{f(bx + lean * 0.2 + 0.6)} {f(base - h * 0.5)} {f(bx + 1.4)} {f(base)}Z")
        parts.append(f'    <path d="{"".join(blades)}" fill="{band}"/>')
    return parts, base


def ground():
    rng = random.Random(11)
    floor, base = moss_edge(rng, 0)
    ledge, lbase = moss_edge(rng, 60, grass=False)
    wall = ('    <path d="M0 67L30 64L66 68L104 63L150 68L200 67V78L160 83L120 76L74 84L36 77L0 78Z" fill="#12242c"/>\n'
            '    <path d="M0 67L30 64L66 68L104 63L150 68L200 67V70L150 71L104 66L66 71L30 67L0 70Z" fill="#1f3a42"/>')
    ceiling = ['    <path d="M0 126H200V133' + "".join(
        f"L{f(x + 6)} {f(133 + rng.uniform(4, 16))}L{f(x + 12)} 133" for x in range(188, -12, -12)) + 'L0 133Z" fill="#12242c"/>']
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200" data-units="100">\n'
            f'  <g id="moss" data-box="0 0 200 60" data-pivot="100 {f(base)}">\n' + "\n".join(floor) + "\n  </g>\n"
            f'  <g id="ledge" data-box="0 60 200 50" data-pivot="100 {f(lbase)}">\n' + "\n".join(ledge) + "\n  </g>\n"
            '  <g id="wall" data-box="0 60 200 30" data-pivot="100 68">\n' + wall + "\n  </g>\n"
            '  <g id="ceiling" data-box="0 120 200 40" data-pivot="100 128">\n' + "\n".join(ceiling) + "\n  </g>\n"
            + rock_fill() + "</svg>\n")


def main():
    (OUT / "backdrop.svg").write_text(backdrop())
    (OUT / "ground.svg").write_text(ground())


if __name__ == "__main__":
    main()
