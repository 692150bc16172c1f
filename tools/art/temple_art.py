#!/usr/bin/env python3
"""Draws the Temple's backdrop bands, ground edges and props into content/art/temple/ (seeded, so a run gives the
same art). Each band of backdrop.svg repeats sideways: its shapes stay inside the band's width or wrap round."""
import math
import pathlib
import random

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "temple"


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def poly(points):
    return "M" + "L".join(f"{f(x)} {f(y)}" for x, y in points) + "Z"


def dunes(rng, width, base, amp, count):
    """A line of soft dunes closed down to `base`, meeting itself at both ends."""
    ys = [rng.uniform(0.3, 1) * amp for _ in range(count)]
    ys.append(ys[0])
    d = [f"M0 {f(base)}L0 {f(base - ys[0])}"]
    step = width / count
    for i in range(count):
        x0, x1 = i * step, (i + 1) * step
        d.append(f"Q{f(x0 + step / 2)} {f(base - max(ys[i], ys[i + 1]) * 1.4)} {f(x1)} {f(base - ys[i + 1])}")
    d.append(f"L{f(width)} {f(base)}Z")
    return "".join(d)


def ziggurat(cx, base, w, h, steps):
    """A stepped pyramid, its lit left side as a second path."""
    pts_l, pts_r = [], []
    for i in range(steps + 1):
        t = i / steps
        half = w / 2 * (1 - t * 0.8)
        y = base - h * t
        pts_l.append((cx - half, y))
        if i < steps:
            pts_l.append((cx - half, y - h / steps))
        pts_r.append((cx + half, y))
        if i < steps:
            pts_r.append((cx + half, y - h / steps))
    outline = pts_l + [(cx, base - h - h * 0.08)] + list(reversed(pts_r))
    shade = poly(outline)
    lit = poly(pts_l + [(cx, base - h - h * 0.08), (cx, base)])
    return shade, lit


def pillar(x, top, bottom, w, broken=0.0, rng=None):
    """A column with a capital and a base; `broken` bites a jagged top off it."""
    cap = w * 0.35
    if broken and rng:
        t = top + (bottom - top) * broken
        jag = [(x - w / 2, t + rng.uniform(0, w * 0.5)), (x - w / 6, t - rng.uniform(0, w * 0.4)),
               (x + w / 5, t + rng.uniform(0, w * 0.6)), (x + w / 2, t + rng.uniform(-w * 0.2, w * 0.3))]
        body = [(x - w / 2, bottom - cap)] + jag + [(x + w / 2, bottom - cap)]
        caps = poly([(x - w / 2 - cap, bottom), (x - w / 2 - cap * 0.6, bottom - cap), (x + w / 2 + cap * 0.6, bottom - cap),
                     (x + w / 2 + cap, bottom)])
        return poly(body) + caps, poly([(x - w / 2, bottom - cap)] + jag[:2] + [(x - w / 2 + w * 0.28, bottom - cap)])
    shaft = poly([(x - w / 2, top + cap), (x + w / 2, top + cap), (x + w / 2, bottom - cap), (x - w / 2, bottom - cap)])
    capital = poly([(x - w / 2 - cap, top), (x + w / 2 + cap, top), (x + w / 2 + cap * 0.4, top + cap),
                    (x - w / 2 - cap * 0.4, top + cap)])
    foot = poly([(x - w / 2 - cap * 0.6, bottom - cap), (x + w / 2 + cap * 0.6, bottom - cap), (x + w / 2 + cap, bottom),
                 (x - w / 2 - cap, bottom)])
    lit = poly([(x - w / 2, top + cap), (x - w / 2 + w * 0.3, top + cap), (x - w / 2 + w * 0.3, bottom - cap),
                (x - w / 2, bottom - cap)])
    return shaft + capital + foot, lit


def vines(rng, width, top, count, length):
    d = []
    for _ in range(count):
        x = rng.uniform(20, width - 20)
        l = length * rng.uniform(0.4, 1.1)
        sway = rng.uniform(-20, 20)
        w = rng.uniform(3, 6)
        d.append(f"M{f(x - w)} {f(top)}Q{f(x + sway)} {f(top + l * 0.5)} {f(x + sway * 0.4)} {f(top + l)}"
                 f"Q{f(x + sway + w)} {f(top + l * 0.5)} {f(x + w)} {f(top)}Z")
        for k in range(int(l / 40)):
            ly = top + 30 + k * 40 + rng.uniform(-8, 8)
            lx = x + sway * ((ly - top) / l) * 0.8
            side = 1 if k % 2 else -1
            d.append(f"M{f(lx)} {f(ly)}Q{f(lx + side * 14)} {f(ly - 10)} {f(lx + side * 20)} {f(ly + 2)}"
                     f"Q{f(lx + side * 10)} {f(ly + 6)} {f(lx)} {f(ly)}Z")
    return "".join(d)


def band_far(rng, y0, width, height):
    base = y0 + height
    shade, lit = [], []
    for i in range(5):
        cx = (i + rng.uniform(0.25, 0.75)) * width / 5
        s, l = ziggurat(cx, base - height * 0.18, rng.uniform(260, 380), rng.uniform(height * 0.35, height * 0.55), 5)
        shade.append(s)
        lit.append(l)
    towers = []
    for i in range(7):
        cx = rng.uniform(60, width - 60)
        w = rng.uniform(24, 40)
        h = rng.uniform(height * 0.25, height * 0.5)
        b = base - height * 0.15
        towers.append(poly([(cx - w, b), (cx - w, b - h), (cx - w * 0.6, b - h - w), (cx + w * 0.6, b - h - w), (cx + w, b - h), (cx + w, b)]))
    parts = [f'    <path d="{"".join(towers)}" fill="#9a6a44"/>',
             f'    <path d="{"".join(shade)}" fill="#a97548"/>',
             f'    <path d="{"".join(lit)}" fill="#c89460"/>',
             f'    <path d="{dunes(rng, width, base, height * 0.2, 8)}" fill="#b98552"/>',
             f'    <path d="{dunes(rng, width, base, height * 0.1, 11)}" fill="#d6a468"/>']
    return (f'  <g id="far" data-box="0 {f(y0)} {f(width)} {f(height)}" data-pivot="{f(width / 2)} {f(y0 + height / 2)}">\n'
            + "\n".join(parts) + "\n  </g>\n")


def band_middle(rng, y0, width, height):
    top, base = y0 + height * 0.08, y0 + height
    shade, lit, jade = [], [], []
    n = 10
    for i in range(n):
        x = (i + 0.5) * width / n
        s, l = pillar(x, top + height * 0.12, base - height * 0.06, 44, broken=rng.choice([0, 0, 0.3, 0.5]), rng=rng)
        shade.append(s)
        lit.append(l)
        jade.append(poly([(x - 22, top + height * 0.5), (x + 22, top + height * 0.5), (x + 22, top + height * 0.52), (x - 22, top + height * 0.52)]))
    # Lintels join some of the columns, with a jade frieze along them.
    for i in range(0, n, 3):
        x0, x1 = (i + 0.5) * width / n - 40, (i + 2.5) * width / n + 40
        if x1 > width: continue
        shade.append(poly([(x0, top), (x1, top), (x1, top + height * 0.12), (x0, top + height * 0.12)]))
        lit.append(poly([(x0, top), (x1, top), (x1, top + height * 0.03), (x0, top + height * 0.03)]))
        for k in range(int((x1 - x0) / 40)):
            cx = x0 + 20 + k * 40
            jade.append(poly([(cx - 8, top + height * 0.075), (cx, top + height * 0.055), (cx + 8, top + height * 0.075), (cx, top + height * 0.095)]))
    floor = dunes(rng, width, base, height * 0.07, 9)
    parts = [f'    <path d="{"".join(shade)}" fill="#74462c"/>',
             f'    <path d="{"".join(lit)}" fill="#96603a"/>',
             f'    <path d="{"".join(jade)}" fill="#3f8f78"/>',
             f'    <path d="{floor}" fill="#6a3f28"/>']
    return (f'  <g id="middle" data-box="0 {f(y0)} {f(width)} {f(height)}" data-pivot="{f(width / 2)} {f(y0 + height / 2)}">\n'
            + "\n".join(parts) + "\n  </g>\n")


def band_near(rng, y0, width, height):
    top, base = y0, y0 + height
    shade, lit = [], []
    for i in range(4):
        x = (i + rng.uniform(0.3, 0.7)) * width / 4
        s, l = pillar(x, top + height * 0.02, base, 90, broken=rng.choice([0, 0.25, 0.45]), rng=rng)
        shade.append(s)
        lit.append(l)
    # A ceiling of broken masonry, hung with roots.
    ceiling = [f"M0 {f(top)}H{f(width)}V{f(top + height * 0.06)}"]
    x = width
    while x > 0:
        nx = max(0, x - rng.uniform(40, 90))
        ceiling.append(f"L{f(x)} {f(top + height * rng.uniform(0.06, 0.12))}L{f(nx)} {f(top + height * rng.uniform(0.06, 0.1))}")
        x = nx
    ceiling.append(f"L0 {f(top + height * 0.06)}Z")
    parts = [f'    <path d="{"".join(ceiling)}" fill="#22140f"/>',
             f'    <path d="{vines(rng, width, top + height * 0.08, 14, height * 0.35)}" fill="#1f3a2c"/>',
             f'    <path d="{"".join(shade)}" fill="#2c1a12"/>',
             f'    <path d="{"".join(lit)}" fill="#43281a"/>',
             f'    <path d="{dunes(rng, width, base, height * 0.08, 7)}" fill="#24150e"/>']
    return (f'  <g id="near" data-box="0 {f(y0)} {f(width)} {f(height)}" data-pivot="{f(width / 2)} {f(y0 + height / 2)}">\n'
            + "\n".join(parts) + "\n  </g>\n")


def backdrop():
    rng = random.Random(58)
    w = 2000
    bands = [band_far(rng, 0, w, 700), band_middle(rng, 700, w, 850), band_near(rng, 1550, w, 1000)]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2000 2550" data-units="100" data-detail="0.4">\n'
            + "".join(bands) + "</svg>\n")


def masonry(ox=200):
    """Courses of dressed stone, staggered, each block with a lit top: the tile repeats without seams."""
    rng = random.Random(5)
    blocks, tops = [], []
    rows = 5
    for r in range(rows):
        y = r * 40
        offset = 0 if r % 2 == 0 else 25
        x = -50 + offset
        while x < 200:
            w = 50
            x0, x1 = max(0, x + 2), min(200, x + w - 2)
            if x1 - x0 > 4:
                inset = rng.uniform(0, 1.5)
                blocks.append(poly([(ox + x0, y + 2 + inset), (ox + x1, y + 2), (ox + x1, y + 38), (ox + x0, y + 38 - inset)]))
                tops.append(poly([(ox + x0, y + 2 + inset), (ox + x1, y + 2), (ox + x1, y + 6), (ox + x0, y + 6)]))
            x += w
    return (f'  <g id="stone" data-box="{ox} 0 200 200">\n    <path d="M{ox} 0h200v200h-200Z" fill="#140c08"/>\n'
            f'    <path d="{"".join(blocks)}" fill="#22150e"/>\n    <path d="{"".join(tops)}" fill="#2d1c12"/>\n  </g>\n')


def sand_edge(rng, y0, drift=True):
    """A floor edge 200 wide: sand over the outline (at y0 + 18), a bright lip, a jade-trimmed course below."""
    base = y0 + 18
    parts = [f'    <path d="M0 {f(base)}H200V{f(base + 10)}H0Z" fill="#5a3520"/>',
             f'    <path d="M0 {f(base + 9)}H200V{f(base + 12)}H0Z" fill="#2f8a70"/>']
    chips = [f"M0 {f(base + 12)}H200V{f(base + 14)}"]
    x = 200.0
    while x > 0:
        nx = max(0.0, x - rng.uniform(10, 22))
        chips.append(f"L{f(x - 2)} {f(base + 14 + rng.uniform(2, 9))}L{f(nx)} {f(base + 14)}")
        x = nx
    chips.append("Z")
    parts.append(f'    <path d="{"".join(chips)}" fill="#3a2216"/>')
    top = [f"M0 {f(base + 2)}"]
    n = 8
    for i in range(n):
        xa, xb = 200 * i / n, 200 * (i + 1) / n
        h = rng.uniform(1, 5) if drift else 0.5
        top.append(f"Q{f((xa + xb) / 2)} {f(base - h)} {f(xb)} {f(base + 2 if i < n - 1 else base + 2)}")
    top.append(f"V{f(base + 6)}H0Z")
    parts.append(f'    <path d="{"".join(top)}" fill="#c99050"/>')
    parts.append(f'    <path d="M0 {f(base - 0.5)}Q50 {f(base - 2)} 100 {f(base - 0.5)}Q150 {f(base + 1)} 200 {f(base - 0.5)}'
                 f'V{f(base + 2)}Q150 {f(base + 3)} 100 {f(base + 2)}Q50 {f(base + 1)} 0 {f(base + 2)}Z" fill="#f3cd84"/>')
    return parts, base


def ground():
    rng = random.Random(14)
    floor, base = sand_edge(rng, 0)
    ledge, lbase = sand_edge(rng, 60, drift=False)
    wall = ('    <path d="M0 66H200V78H0Z" fill="#24160e"/>\n'
            '    <path d="M0 66H200V69H0Z" fill="#4a2e1c"/>\n'
            '    <path d="M0 72H200V73.5H0Z" fill="#2f8a70"/>')
    roots = vines(rng, 200, 133, 5, 30)
    ceiling = ['    <path d="M0 126H200V133' + "".join(
        f"L{f(x + 10)} {f(133 + rng.uniform(3, 9))}L{f(x + 20)} 133" for x in range(180, -20, -20)) + 'L0 133Z" fill="#24160e"/>',
        f'    <path d="{roots}" fill="#1f3a2c"/>']
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200" data-units="100">\n'
            f'  <g id="sand" data-box="0 0 200 60" data-pivot="100 {f(base)}">\n' + "\n".join(floor) + "\n  </g>\n"
            f'  <g id="ledge" data-box="0 60 200 50" data-pivot="100 {f(lbase)}">\n' + "\n".join(ledge) + "\n  </g>\n"
            '  <g id="wall" data-box="0 60 200 30" data-pivot="100 68">\n' + wall + "\n  </g>\n"
            '  <g id="ceiling" data-box="0 120 200 40" data-pivot="100 128">\n' + "\n".join(ceiling) + "\n  </g>\n"
            + masonry() + "</svg>\n")


def props():
    """Torches, a brazier, a column, a jade idol, hanging vines, a fall of sand, the haze and a mist."""
    rng = random.Random(21)
    g = []
    # Torch: a bracket on the wall, its bowl, and a flame (the glow is added by the template). Pivot at the bracket.
    g.append('  <g id="torch" data-box="0 0 60 120" data-pivot="30 110">\n'
             '    <path d="M26 110L34 110L36 60L24 60Z" fill="#3a2216"/>\n'
             '    <path d="M26 110L29 110L29 60L24 60Z" fill="#6a4228"/>\n'
             '    <path d="M14 60L46 60L40 48L20 48Z" fill="#8a5a30"/>\n'
             '    <path d="M14 60L30 60L30 48L20 48Z" fill="#c08040"/>\n'
             '    <path d="M30 4Q42 26 40 40Q38 50 30 50Q22 50 20 40Q18 26 30 4Z" fill="#ff9a3a"/>\n'
             '    <path d="M30 18Q36 32 35 40Q34 46 30 46Q26 46 25 40Q24 32 30 18Z" fill="#ffe08a"/>\n  </g>\n')
    # Brazier on a foot, pivot at its foot.
    g.append('  <g id="brazier" data-box="60 0 100 120" data-pivot="110 120">\n'
             '    <path d="M96 120L124 120L116 80L104 80Z" fill="#3a2216"/>\n'
             '    <path d="M96 120L108 120L106 80L104 80Z" fill="#6a4228"/>\n'
             '    <path d="M70 70L150 70L138 86L82 86Z" fill="#8a5a30"/>\n'
             '    <path d="M70 70L110 70L110 86L82 86Z" fill="#c08040"/>\n'
             '    <path d="M72 70L148 70L148 74L72 74Z" fill="#3f9f84"/>\n'
             '    <path d="M110 8Q130 40 128 58Q124 70 110 70Q96 70 92 58Q90 40 110 8Z" fill="#ff9a3a"/>\n'
             '    <path d="M110 26Q120 46 118 56Q116 66 110 66Q104 66 102 56Q100 46 110 26Z" fill="#ffe08a"/>\n  </g>\n')
    # A free column, 2.6 units tall, pivot at its foot.
    s, l = pillar(200, 120, 380, 44)
    g.append(f'  <g id="column" data-box="160 120 80 260" data-pivot="200 380">\n    <path d="{s}" fill="#5a3722"/>\n'
             f'    <path d="{l}" fill="#8a5a34"/>\n'
             '    <path d="M178 240H222V246H178Z" fill="#3f9f84"/>\n  </g>\n')
    # A jade idol: a squat seated figure with a wide head, pivot at its foot.
    g.append('  <g id="idol" data-box="240 0 120 160" data-pivot="300 160">\n'
             '    <path d="M256 160L344 160L336 140L264 140Z" fill="#5a3722"/>\n'
             '    <path d="M256 160L300 160L300 140L264 140Z" fill="#8a5a34"/>\n'
             '    <path d="M268 140L332 140L326 90L274 90Z" fill="#246e5a"/>\n'
             '    <path d="M268 140L300 140L300 90L274 90Z" fill="#3fa88a"/>\n'
             '    <path d="M262 90L338 90L332 40L300 28L268 40Z" fill="#246e5a"/>\n'
             '    <path d="M262 90L300 90L300 28L268 40Z" fill="#4fbf9a"/>\n'
             '    <path d="M278 58L292 58L290 66L280 66ZM308 58L322 58L320 66L310 66Z" fill="#ffd27a"/>\n'
             '    <path d="M284 76H316V80H284Z" fill="#163f34"/>\n  </g>\n')
    # Hanging vines, 2 units long, pivot at the top.
    g.append('  <g id="vines" data-box="360 0 120 220" data-pivot="420 0">\n    <path d="'
             + vines_shifted(rng, 360, 120, 0, 4, 200) + '" fill="#2c5c40"/>\n  </g>\n')
    # A fall of sand through a broken roof: a gradient strip like a shaft of light.
    g.append('  <g id="sandfall" data-box="480 0 80 400" data-pivot="520 0" data-detail="0.3">\n'
             '    <path d="M508 0L532 0L540 400L500 400Z" fill="url(#sandfall)"/>\n  </g>\n')
    g.append('  <g id="shaft" data-box="560 0 200 400" data-pivot="660 0" data-detail="0.3">\n'
             '    <path d="M630 0L690 0L760 400L560 400Z" fill="url(#shaft)"/>\n  </g>\n')
    g.append('  <g id="haze" data-box="760 0 100 400" data-detail="0.1">\n    <path d="M760 0H860V400H760Z" fill="url(#haze)"/>\n  </g>\n')
    g.append('  <g id="mist" data-box="860 0 260 120" data-detail="0.3">\n    <ellipse cx="990" cy="60" rx="130" ry="60" fill="url(#mist)"/>\n  </g>\n')
    # An urn, pivot at its foot.
    g.append('  <g id="urn" data-box="860 120 80 100" data-pivot="900 220">\n'
             '    <path d="M884 220L916 220L930 190Q936 160 916 146L916 132L884 132L884 146Q864 160 870 190Z" fill="#7a4a2c"/>\n'
             '    <path d="M884 220L900 220L900 132L884 132L884 146Q864 160 870 190Z" fill="#a8703e"/>\n'
             '    <path d="M868 170H932V176H868Z" fill="#3f9f84"/>\n  </g>\n')
    # The ritual stone of Kandor: a jade monolith on a plinth, three sockets down its face. Pivot at its foot.
    g.append('  <g id="monolith" data-box="940 120 180 280" data-pivot="1030 400">\n'
             '    <path d="M950 400L1110 400L1100 370L960 370Z" fill="#5a3722"/>\n'
             '    <path d="M950 400L1030 400L1030 370L960 370Z" fill="#8a5a34"/>\n'
             '    <path d="M975 370L1085 370L1072 150L1030 128L988 150Z" fill="#1e5a48"/>\n'
             '    <path d="M975 370L1030 370L1030 128L988 150Z" fill="#3fa88a"/>\n'
             '    <path d="M1004 190L1030 178L1056 190L1030 206ZM1004 250L1030 238L1056 250L1030 266ZM1004 310L1030 298L1056 310L1030 326Z" fill="#ffd27a"/>\n'
             '    <path d="M990 160L1070 160M985 220L1075 220M982 280L1078 280M980 340L1080 340" stroke="#0e3228" stroke-width="3"/>\n  </g>\n')
    # A portcullis of bronze bars that drops across a boss's door: 0.8 wide, 6 tall, pivot at its foot.
    bars = "".join(f"M{1130 + i * 16} 0H{1138 + i * 16}V600H{1130 + i * 16}Z" for i in range(5))
    g.append('  <g id="portcullis" data-box="1120 0 90 600" data-pivot="1165 600">\n'
             f'    <path d="{bars}" fill="#8a5a24"/>\n'
             '    <path d="M1124 40H1206V56H1124ZM1124 300H1206V316H1124ZM1124 560H1206V576H1124Z" fill="#5a3a18"/>\n'
             '    <path d="M1124 40H1206V44H1124ZM1124 300H1206V304H1124Z" fill="#e0b060"/>\n'
             '    <path d="M1128 600L1134 620L1140 600ZM1144 600L1150 620L1156 600ZM1160 600L1166 620L1172 600ZM1176 600L1182 620L1188 600ZM1192 600L1198 620L1204 600Z" fill="#8a5a24"/>\n  </g>\n')
    defs = ('  <defs>\n'
            '    <linearGradient id="shaft" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>\n'
            '      <stop offset="0.6" stop-color="#ffffff" stop-opacity="0.35"/>\n'
            '      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>\n    </linearGradient>\n'
            '    <linearGradient id="sandfall" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="#f0c880" stop-opacity="0.95"/>\n'
            '      <stop offset="0.7" stop-color="#d8a060" stop-opacity="0.6"/>\n'
            '      <stop offset="1" stop-color="#d8a060" stop-opacity="0"/>\n    </linearGradient>\n'
            '    <linearGradient id="haze" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="#6a3a2e"/>\n'
            '      <stop offset="0.45" stop-color="#c88a58"/>\n'
            '      <stop offset="1" stop-color="#4a2a22"/>\n    </linearGradient>\n'
            '    <radialGradient id="mist">\n'
            '      <stop offset="0" stop-color="#ffffff" stop-opacity="0.7"/>\n'
            '      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>\n    </radialGradient>\n  </defs>\n')
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1220 620" data-units="100">\n' + defs + "".join(g) + "</svg>\n")


def vines_shifted(rng, ox, width, top, count, length):
    d = []
    for i in range(count):
        x = ox + (i + 0.5) * width / count + rng.uniform(-8, 8)
        l = length * rng.uniform(0.55, 1.0)
        sway = rng.uniform(-12, 12)
        w = rng.uniform(2.5, 4)
        d.append(f"M{f(x - w)} {f(top)}Q{f(x + sway)} {f(top + l * 0.5)} {f(x + sway * 0.4)} {f(top + l)}"
                 f"Q{f(x + sway + w)} {f(top + l * 0.5)} {f(x + w)} {f(top)}Z")
        for k in range(int(l / 30)):
            ly = top + 20 + k * 30
            lx = x + sway * ((ly - top) / l) * 0.8
            side = 1 if k % 2 else -1
            d.append(f"M{f(lx)} {f(ly)}Q{f(lx + side * 10)} {f(ly - 8)} {f(lx + side * 15)} {f(ly + 2)}"
                     f"Q{f(lx + side * 7)} {f(ly + 5)} {f(lx)} {f(ly)}Z")
    return "".join(d)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "backdrop.svg").write_text(backdrop())
    (OUT / "ground.svg").write_text(ground())
    (OUT / "props.svg").write_text(props())


if __name__ == "__main__":
    main()
