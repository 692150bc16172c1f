#!/usr/bin/env python3
"""Draws the City's backdrop bands, ground edges and props into content/art/city/ (seeded, so a run gives the same art).

Each band of backdrop.svg repeats sideways: no house crosses a band's ends, and the ground under them runs whole.
"""
import pathlib
import random

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "city"


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def house(rng, x, w, base, h, roof, pitch):
    """A house front with a pitched roof; returns its outline, its roof's lit slope and the chimney."""
    top = base - h
    peak = top - pitch
    d = f"M{f(x)} {f(base)}V{f(top)}L{f(x + w / 2)} {f(peak)}L{f(x + w)} {f(top)}V{f(base)}Z"
    lit = f"M{f(x - 4)} {f(top + 2)}L{f(x + w / 2)} {f(peak - 3)}L{f(x + w / 2)} {f(peak + 6)}L{f(x + 2)} {f(top + 8)}Z"
    cx = x + w * rng.uniform(0.6, 0.8)
    ch = rng.uniform(0.3, 0.55) * pitch + 10
    slope_y = top - pitch * (1 - abs(cx - (x + w / 2)) / (w / 2))
    chimney = f"M{f(cx)} {f(slope_y + 4)}V{f(slope_y - ch)}H{f(cx + w * 0.09)}V{f(slope_y + 8)}Z"
    return d, lit, chimney, (cx + w * 0.045, slope_y - ch)


def windows(rng, x, w, base, h, size, chance):
    """Rows of little windows, some of them lit."""
    dark, lit = [], []
    cols = max(1, int(w // (size * 2.4)))
    rows = max(1, int(h // (size * 2.6)))
    for r in range(rows):
        for c in range(cols):
            wx = x + (c + 0.5) * w / cols - size / 2
            wy = base - h + (r + 0.6) * h / rows - size * 0.7
            d = f"M{f(wx)} {f(wy)}h{f(size)}v{f(size * 1.4)}h{f(-size)}Z"
            (lit if rng.random() < chance else dark).append(d)
    return "".join(dark), "".join(lit)


def spire(x, w, base, h):
    return f"M{f(x)} {f(base)}V{f(base - h)}L{f(x + w / 2)} {f(base - h - w * 2.2)}L{f(x + w)} {f(base - h)}V{f(base)}Z"


def band(rng, name, y0, width, height, dark, lit, glow, houses, scale, towers, win_chance):
    top, bottom = y0, y0 + height
    outline, roofs, chimneys, dark_w, lit_w, smoke = [], [], [], [], [], []
    x = rng.uniform(10, 40)
    while x < width - 60 * scale:
        w = rng.uniform(90, 170) * scale
        if x + w > width - 10:
            break
        h = rng.uniform(0.25, 0.5) * height
        pitch = rng.uniform(0.35, 0.6) * w
        d, l, c, s = house(rng, x, w, bottom - height * 0.08, h, dark, pitch)
        outline.append(d)
        roofs.append(l)
        chimneys.append(c)
        smoke.append(s)
        a, b = windows(rng, x + w * 0.12, w * 0.76, bottom - height * 0.1, h * 0.85, 9 * scale, win_chance)
        dark_w.append(a)
        lit_w.append(b)
        x += w + rng.uniform(-20, 30) * scale
    for _ in range(towers):
        tx = rng.uniform(100, width - 200)
        tw = rng.uniform(40, 70) * scale
        outline.append(spire(tx, tw, bottom - height * 0.08, height * rng.uniform(0.55, 0.7)))
        roofs.append(f"M{f(tx)} {f(bottom - height * 0.6)}h{f(tw * 0.25)}V{f(bottom - height * 0.1)}h{f(-tw * 0.25)}Z")
    ground = f"M0 {f(bottom - height * 0.1)}H{f(width)}V{f(bottom)}H0Z"
    parts = [
        f'    <path d="{"".join(outline)}{"".join(chimneys)}{ground}" fill="{dark}"/>',
        f'    <path d="{"".join(roofs)}" fill="{lit}"/>',
        f'    <path d="{"".join(dark_w)}" fill="{lit}" opacity="0.55"/>',
        f'    <path d="{"".join(lit_w)}" fill="{glow}"/>',
    ]
    return (f'  <g id="{name}" data-box="0 {f(top)} {f(width)} {f(height)}" data-pivot="{f(width / 2)} {f(top + height / 2)}">\n'
            + "\n".join(parts) + "\n  </g>\n")


def backdrop():
    rng = random.Random(42)
    w = 2000
    bands = [
        band(rng, "far", 0, w, 700, "#4a5872", "#5c6c88", "#e8b070", 14, 0.7, 4, 0.12),
        band(rng, "middle", 700, w, 850, "#2c3448", "#3a4560", "#ffb060", 10, 1.1, 2, 0.22),
        band(rng, "near", 1550, w, 1000, "#141824", "#222a3a", "#ffa040", 6, 1.7, 0, 0.3),
    ]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2000 2550" data-units="100" data-detail="0.4">\n'
            + "".join(bands) + "</svg>\n")


def cobble_fill(ox=200):
    """Dressed stones in courses, a little lighter than the mortar, kept inside the tile so that it repeats."""
    rng = random.Random(5)
    parts = [f'    <path d="M{ox} 0h200v200h-200Z" fill="#0d1018"/>']
    stones, tops = [], []
    for row in range(8):
        y = row * 25
        x = -rng.uniform(0, 30) if row % 2 else 0
        while x < 200:
            w = rng.uniform(28, 46)
            x0, x1 = max(x + 2, 2), min(x + w - 2, 198)
            if x1 - x0 > 8:
                stones.append(f"M{f(ox + x0)} {f(y + 3)}H{f(ox + x1)}V{f(y + 22)}H{f(ox + x0)}Z")
                tops.append(f"M{f(ox + x0)} {f(y + 3)}H{f(ox + x1)}V{f(y + 7)}H{f(ox + x0)}Z")
            x += w
    parts.append(f'    <path d="{"".join(stones)}" fill="#171c28"/>')
    parts.append(f'    <path d="{"".join(tops)}" fill="#1f2636"/>')
    return f'  <g id="stone" data-box="{ox} 0 200 200">\n' + "\n".join(parts) + "\n  </g>\n"


def paving_edge(rng, y0, band="#6a7690", lit="#d8c8a8", under="#262e40"):
    """A floor edge 200 wide: a course of wet paving on the outline (at y0 + 18), lit along its top."""
    base = y0 + 18
    slabs = []
    x = 0.0
    while x < 200:
        w = rng.uniform(22, 34)
        x1 = min(x + w, 200)
        slabs.append(f"M{f(x + 1)} {f(base - 1)}H{f(x1 - 1)}V{f(base + 9)}H{f(x + 1)}Z")
        x = x1
    drips = []
    x = 200.0
    while x > 0:
        nx = max(0.0, x - rng.uniform(14, 30))
        drips.append(f"Q{f((x + nx) / 2)} {f(base + 12 + rng.uniform(2, 8))} {f(nx)} {f(base + 11)}")
        x = nx
    return [
        f'    <path d="M0 {f(base)}H200V{f(base + 11)}{"".join(drips)}Z" fill="{under}"/>',
        f'    <path d="{"".join(slabs)}" fill="{band}"/>',
        f'    <path d="M0 {f(base - 2)}H200V{f(base + 1.5)}H0Z" fill="{lit}"/>',
    ], base


def ground():
    rng = random.Random(9)
    floor, base = paving_edge(rng, 0)
    ledge, lbase = paving_edge(rng, 60, band="#7a5a40", lit="#f0c890", under="#3a2a20")
    wall = ('    <path d="M0 64H200V76H0Z" fill="#10141e"/>\n'
            '    <path d="M0 64H200V67H0Z" fill="#2a3244"/>')
    ceiling = ('    <path d="M0 126H200V136' + "".join(f"L{x + 10} 141L{x + 20} 136" for x in range(180, -20, -20))
               + 'L0 136Z" fill="#10141e"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200" data-units="100">\n'
            f'  <g id="paving" data-box="0 0 200 60" data-pivot="100 {f(base)}">\n' + "\n".join(floor) + "\n  </g>\n"
            f'  <g id="beam" data-box="0 60 200 50" data-pivot="100 {f(lbase)}">\n' + "\n".join(ledge) + "\n  </g>\n"
            '  <g id="wall" data-box="0 60 200 30" data-pivot="100 66">\n' + wall + "\n  </g>\n"
            '  <g id="ceiling" data-box="0 120 200 40" data-pivot="100 128">\n' + ceiling + "\n  </g>\n"
            + cobble_fill() + "</svg>\n")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "backdrop.svg").write_text(backdrop())
    (OUT / "ground.svg").write_text(ground())


if __name__ == "__main__":
    main()
