#!/usr/bin/env python3
"""Draws the Floating lands' sky bands, ground edges and props into content/art/float/ (seeded, so a run gives the
same art). Each band of backdrop.svg repeats sideways: its shapes wrap round at the band's ends."""
import math
import pathlib
import random

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "float"


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def puff_row(rng, x0, width, base, count, radius, wrap=True):
    """A bank of cloud: overlapping round puffs along a line, flat underneath."""
    d = []
    for i in range(count):
        cx = x0 + (i + rng.uniform(0.1, 0.9)) * width / count
        r = radius * rng.uniform(0.6, 1.3)
        cy = base - r * rng.uniform(0.3, 0.8)
        for shift in ((-width, 0, width) if wrap else (0,)):
            x = cx + shift
            if x + r < x0 or x - r > x0 + width:
                continue
            d.append(f"M{f(x - r)} {f(cy)}A{f(r)} {f(r)} 0 0 1 {f(x + r)} {f(cy)}L{f(x + r)} {f(base)}L{f(x - r)} {f(base)}Z")
    return "".join(d)


def island(cx, top, w, depth, rng, lean=0.0):
    """A floating rock: a flat top and a jagged point below. Returns the body and its lit top."""
    pts = [(cx - w, top)]
    steps = 5
    for k in range(1, steps):
        t = k / steps
        x = cx - w + 2 * w * t
        y = top + depth * (1 - abs(2 * t - 1)) ** 0.7 * rng.uniform(0.55, 1) * 0.8
        pts.append((x, y))
    pts.append((cx + w, top))
    tip = (cx + lean * w, top + depth)
    body = f"M{f(cx - w)} {f(top)}L{f(cx - w * 0.8)} {f(top + depth * 0.3)}L{f(tip[0] - w * 0.2)} {f(top + depth * 0.75)}" \
           f"L{f(tip[0])} {f(tip[1])}L{f(tip[0] + w * 0.25)} {f(top + depth * 0.7)}L{f(cx + w * 0.85)} {f(top + depth * 0.28)}" \
           f"L{f(cx + w)} {f(top)}Z"
    shade = f"M{f(cx + w * 0.1)} {f(top)}L{f(cx + w)} {f(top)}L{f(cx + w * 0.85)} {f(top + depth * 0.28)}" \
            f"L{f(tip[0] + w * 0.25)} {f(top + depth * 0.7)}L{f(tip[0])} {f(tip[1])}Z"
    cap = f"M{f(cx - w * 1.05)} {f(top + 2)}Q{f(cx)} {f(top - w * 0.12)} {f(cx + w * 1.05)} {f(top + 2)}" \
          f"L{f(cx + w)} {f(top + w * 0.08)}Q{f(cx)} {f(top + w * 0.02)} {f(cx - w)} {f(top + w * 0.08)}Z"
    return body, shade, cap


def band(rng, name, y0, width, height, rock, shade, lit, cloud, cloud_shade, islands, size, clouds, cloud_r):
    parts = []
    bodies, shades, caps = [], [], []
    for i in range(islands):
        cx = (i + rng.uniform(0.25, 0.75)) * width / islands
        w = size * rng.uniform(0.6, 1.3)
        top = y0 + height * rng.uniform(0.25, 0.55)
        b, s, c = island(cx, top, w, w * rng.uniform(0.9, 1.5), rng, rng.uniform(-0.3, 0.3))
        bodies.append(b)
        shades.append(s)
        caps.append(c)
    base = y0 + height
    parts.append(f'    <path d="{puff_row(rng, 0, width, base - height * 0.25, clouds, cloud_r * 0.8)}" fill="{cloud_shade}"/>')
    parts.append(f'    <path d="{"".join(bodies)}" fill="{rock}"/>')
    parts.append(f'    <path d="{"".join(shades)}" fill="{shade}"/>')
    parts.append(f'    <path d="{"".join(caps)}" fill="{lit}"/>')
    parts.append(f'    <path d="{puff_row(rng, 0, width, base, clouds, cloud_r)}" fill="{cloud}"/>')
    parts.append(f'    <path d="M0 {f(base - cloud_r * 0.3)}H{f(width)}V{f(base)}H0Z" fill="{cloud}"/>')
    return (f'  <g id="{name}" data-box="0 {f(y0)} {f(width)} {f(height)}" data-pivot="{f(width / 2)} {f(y0 + height / 2)}">\n'
            + "\n".join(parts) + "\n  </g>\n")


def backdrop():
    rng = random.Random(19)
    w = 2000
    bands = [
        band(rng, "far", 0, w, 700, "#a8bfd8", "#98b0cc", "#e8f0f8", "#dfe9f5", "#cbd9ea", 7, 60, 16, 70),
        band(rng, "middle", 700, w, 850, "#7d96b8", "#6a82a6", "#f4efe8", "#eef4fb", "#c6d6ea", 4, 120, 12, 110),
        band(rng, "near", 1550, w, 1000, "#3e4d6e", "#2f3b58", "#f8d8c8", "#ffffff", "#d4e2f2", 2, 200, 9, 170),
    ]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2000 2550" data-units="100" data-detail="0.4">\n'
            + "".join(bands) + "</svg>\n")


def stone_fill(ox=200):
    """Slabs of the islands' dark stone, kept inside the tile so that it repeats without seams."""
    rng = random.Random(5)
    parts = [f'    <path d="M{ox} 0h200v200h-200Z" fill="#1c2438"/>']
    for row in range(5):
        y = row * 40
        x = -rng.uniform(0, 40) if row % 2 else 0
        while x < 200:
            wd = rng.uniform(38, 62)
            x0, x1 = max(x + 3, 3), min(x + wd - 3, 197)
            if x1 - x0 > 10:
                parts.append(f'    <path d="M{f(ox + x0)} {f(y + 4)}H{f(ox + x1)}V{f(y + 36)}H{f(ox + x0)}Z" fill="#232d45"/>')
                parts.append(f'    <path d="M{f(ox + x0)} {f(y + 4)}H{f(ox + x1)}V{f(y + 9)}H{f(ox + x0)}Z" fill="#2b3652"/>')
            x += wd
    return f'  <g id="stone" data-box="{ox} 0 200 200">\n' + "\n".join(parts) + "\n  </g>\n"


def grass_edge(rng, y0, flowers=True):
    """A floor edge 200 wide: a band of white stone over the outline (at y0 + 18), pale grass, coral flowers."""
    base = y0 + 18
    under = [f"M0 {f(base)}H200V{f(base + 9)}"]
    x = 200.0
    while x > 0:
        nx = max(0.0, x - rng.uniform(14, 30))
        under.append(f"Q{f((x + nx) / 2)} {f(base + 9 + rng.uniform(3, 9))} {f(nx)} {f(base + 9)}")
        x = nx
    under.append("Z")
    parts = [f'    <path d="{"".join(under)}" fill="#8d9bb8"/>',
             f'    <path d="M0 {f(base - 3)}Q50 {f(base - 5)} 100 {f(base - 3)}Q150 {f(base - 1)} 200 {f(base - 3)}'
             f'V{f(base + 7)}Q150 {f(base + 9)} 100 {f(base + 7)}Q50 {f(base + 5)} 0 {f(base + 7)}Z" fill="#dfe6f0"/>',
             f'    <path d="M0 {f(base - 3.5)}Q50 {f(base - 5.5)} 100 {f(base - 3.5)}Q150 {f(base - 1.5)} 200 {f(base - 3.5)}'
             f'V{f(base + 0.5)}Q150 {f(base + 2.5)} 100 {f(base + 0.5)}Q50 {f(base - 1)} 0 {f(base + 0.5)}Z" fill="#ffffff"/>']
    if flowers:
        blades = []
        for _ in range(14):
            gx = rng.uniform(8, 192)
            for _ in range(rng.randint(2, 4)):
                bx = gx + rng.uniform(-4, 4)
                h = rng.uniform(5, 12)
                lean = rng.uniform(-4, 4)
                blades.append(f"M{f(bx - 1.3)} {f(base - 2)}Q{f(bx + lean * 0.4)} {f(base - h * 0.6)} {f(bx + lean)} {f(base - h)}"
                              f"Q{f(bx + lean * 0.2 + 0.6)} {f(base - h * 0.5)} {f(bx + 1.3)} {f(base - 2)}Z")
        parts.append(f'    <path d="{"".join(blades)}" fill="#b8d8c0"/>')
        blooms = []
        for _ in range(7):
            bx, by = rng.uniform(6, 194), base - rng.uniform(6, 11)
            blooms.append(f"M{f(bx - 2.6)} {f(by)}A2.6 2.6 0 1 1 {f(bx + 2.6)} {f(by)}A2.6 2.6 0 1 1 {f(bx - 2.6)} {f(by)}Z")
        parts.append(f'    <path d="{"".join(blooms)}" fill="#ff8a78"/>')
    return parts, base


def ground():
    rng = random.Random(13)
    floor, base = grass_edge(rng, 0)
    ledge, lbase = grass_edge(rng, 60, flowers=False)
    wall = ('    <path d="M0 67L40 65L80 68L120 64L160 68L200 67V77L160 81L120 75L80 82L40 76L0 77Z" fill="#161d2e"/>\n'
            '    <path d="M0 67L40 65L80 68L120 64L160 68L200 67V70L160 71L120 67L80 71L40 68L0 70Z" fill="#a8b6cc"/>')
    roots = []
    for x in range(8, 200, 22):
        h = rng.uniform(10, 28)
        roots.append(f"M{x - 2} 130Q{f(x + rng.uniform(-4, 4))} {f(130 + h * 0.6)} {f(x + rng.uniform(-3, 3))} {f(130 + h)}"
                     f"L{x + 1} {f(130 + h * 0.4)}L{x + 2} 130Z")
    ceiling = ['    <path d="M0 124H200V134' + "".join(
        f"L{f(x + 8)} {f(134 + rng.uniform(3, 12))}L{f(x + 16)} 134" for x in range(184, -16, -16)) + 'L0 134Z" fill="#161d2e"/>',
        f'    <path d="{"".join(roots)}" fill="#4b5a78"/>']
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200" data-units="100">\n'
            f'  <g id="grass" data-box="0 0 200 60" data-pivot="100 {f(base)}">\n' + "\n".join(floor) + "\n  </g>\n"
            f'  <g id="ledge" data-box="0 60 200 50" data-pivot="100 {f(lbase)}">\n' + "\n".join(ledge) + "\n  </g>\n"
            '  <g id="wall" data-box="0 60 200 30" data-pivot="100 68">\n' + wall + "\n  </g>\n"
            '  <g id="ceiling" data-box="0 120 200 60" data-pivot="100 128">\n' + "\n".join(ceiling) + "\n  </g>\n"
            + stone_fill() + "</svg>\n")


PROPS = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1100 400" data-units="100">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#7fb2e6"/>
      <stop offset="0.55" stop-color="#b8d6f2"/>
      <stop offset="1" stop-color="#f6e2da"/>
    </linearGradient>
    <radialGradient id="mist">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.8"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="ray" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.85"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </linearGradient>
  </defs>
  <g id="sky" data-box="0 0 100 400" data-detail="0.1">
    <path d="M0 0H100V400H0Z" fill="url(#sky)"/>
  </g>
  <g id="mist" data-box="100 0 260 120" data-detail="0.3">
    <ellipse cx="230" cy="60" rx="130" ry="60" fill="url(#mist)"/>
  </g>
  <g id="cloud" data-box="360 0 240 110" data-pivot="480 100">
    <path d="M372 100Q360 74 392 70Q396 40 430 44Q448 12 486 26Q520 10 540 42Q580 40 580 72Q600 80 590 100Z" fill="#d8e4f2"/>
    <path d="M380 100Q372 80 398 78Q404 52 434 56Q452 26 486 38Q518 24 536 52Q570 52 572 80Q586 86 580 100Z" fill="#ffffff"/>
  </g>
  <g id="coral" data-box="600 0 140 200" data-pivot="670 196">
    <path d="M664 196L666 150Q640 130 628 96Q624 80 634 74Q640 96 660 120L662 96Q646 70 650 40Q658 36 660 44Q662 76 672 94L676 62Q680 40 694 30Q700 34 694 50Q684 80 684 110Q700 96 712 74Q722 78 716 90Q704 122 680 146L678 196Z" fill="#e8705e" stroke="#8a2e36" stroke-width="2" stroke-linejoin="round"/>
    <path d="M664 196L666 150Q640 130 628 96Q624 80 634 74Q640 96 660 120L662 96Q646 70 650 40Q658 36 660 44Q662 76 672 94L672 196Z" fill="#ffa48c"/>
    <circle cx="634" cy="74" r="5" fill="#ffd8c8"/><circle cx="655" cy="40" r="5" fill="#ffd8c8"/>
    <circle cx="694" cy="30" r="5" fill="#ffd8c8"/><circle cx="718" cy="80" r="5" fill="#ffd8c8"/>
  </g>
  <g id="coral_small" data-box="740 100 80 100" data-pivot="780 196">
    <path d="M776 196L778 170Q762 160 756 140Q760 134 766 142Q772 156 780 160L782 134Q786 122 794 126Q790 142 788 164Q798 154 804 144Q810 148 806 156Q796 172 786 178L786 196Z" fill="#e8705e" stroke="#8a2e36" stroke-width="1.6"/>
    <path d="M776 196L778 170Q762 160 756 140Q760 134 766 142Q772 156 780 160L780 196Z" fill="#ffa48c"/>
  </g>
  <g id="pillar" data-box="820 0 90 200" data-pivot="865 196">
    <path d="M834 196V40L842 28L850 36L858 22L866 34L876 26L896 40V196Z" fill="#c4cede" stroke="#4b5a78" stroke-width="2"/>
    <path d="M834 196V40L842 28L850 36L850 196Z" fill="#f4f6fa"/>
    <path d="M826 196H904V184H826Z" fill="#a8b6cc" stroke="#4b5a78" stroke-width="2"/>
    <path d="M862 60V170M878 60V170" stroke="#8d9bb8" stroke-width="3"/>
  </g>
  <g id="ray" data-box="910 0 90 400" data-pivot="955 0" data-detail="0.3">
    <path d="M940 0L970 0L1000 400L910 400Z" fill="url(#ray)"/>
  </g>
  <g id="wind_gate" data-box="1000 0 100 400" data-pivot="1050 400">
    <path d="M1040 400Q1010 330 1046 270Q1082 210 1044 140Q1016 80 1050 0" stroke="#ffffff" stroke-opacity="0.7" stroke-width="10" fill="none" stroke-linecap="round"/>
    <path d="M1064 400Q1090 320 1058 250Q1030 180 1066 110Q1090 50 1062 0" stroke="#c8dcff" stroke-opacity="0.6" stroke-width="7" fill="none" stroke-linecap="round"/>
    <path d="M1030 380Q1060 360 1046 330M1070 200Q1040 180 1058 150M1034 90Q1064 70 1050 40" stroke="#ffffff" stroke-opacity="0.8" stroke-width="4" fill="none" stroke-linecap="round"/>
  </g>
</svg>
'''


def main():
    (OUT / "backdrop.svg").write_text(backdrop())
    (OUT / "ground.svg").write_text(ground())
    (OUT / "props.svg").write_text(PROPS)


if __name__ == "__main__":
    main()
