#!/usr/bin/env python3
"""Draws the Forest's backdrop bands, ground edges and props into content/art/forest/ (seeded, so a run gives the
same art). Each band of backdrop.svg repeats sideways: a tree near one end is drawn again past the other."""
import math
import pathlib
import random

from cave_art import f, moss_edge

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "forest"


def crown(rng, cx, cy, r, lobes):
    """A round crown of leaves: overlapping lobes as one path of circles."""
    d = []
    for k in range(lobes):
        a = k / lobes * 2 * math.pi + rng.uniform(-0.3, 0.3)
        rr = r * rng.uniform(0.45, 0.7)
        x, y = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.4
        d.append(f"M{f(x - rr)} {f(y)}a{f(rr)} {f(rr)} 0 1 0 {f(2 * rr)} 0a{f(rr)} {f(rr)} 0 1 0 {f(-2 * rr)} 0Z")
    d.append(f"M{f(cx - r * 0.6)} {f(cy)}a{f(r * 0.6)} {f(r * 0.6)} 0 1 0 {f(r * 1.2)} 0"
             f"a{f(r * 0.6)} {f(r * 0.6)} 0 1 0 {f(-r * 1.2)} 0Z")
    return "".join(d)


def trunk(cx, top, bottom, w, lean):
    """A trunk that flares into roots at its foot."""
    return (f"M{f(cx - w * 2.2)} {f(bottom)}Q{f(cx - w)} {f(bottom - w * 2)} {f(cx - w + lean * 0.5)} {f((top + bottom) / 2)}"
            f"L{f(cx - w * 0.7 + lean)} {f(top)}L{f(cx + w * 0.7 + lean)} {f(top)}"
            f"L{f(cx + w + lean * 0.5)} {f((top + bottom) / 2)}Q{f(cx + w)} {f(bottom - w * 2)} {f(cx + w * 2.2)} {f(bottom)}Z")


def hills(rng, width, base, amp, points):
    ys = [rng.uniform(-amp, amp) for _ in range(points)]
    ys.append(ys[0])
    d = [f"M0 {f(base + amp * 3)}"]
    for i, y in enumerate(ys):
        d.append(f"L{f(width * i / points)} {f(base + y)}")
    d.append(f"L{f(width)} {f(base + amp * 3)}Z")
    return "".join(d)


def band(rng, name, y0, width, height, dark, lit, trees, thick, crown_r):
    """One backdrop layer: trees with crowns lit from the left, standing in a band of undergrowth."""
    bottom = y0 + height
    trunks, crowns, lights = [], [], []
    for i in range(trees):
        cx = (i + rng.uniform(0.15, 0.85)) * width / trees
        w = thick * rng.uniform(0.7, 1.3)
        top = y0 + height * rng.uniform(0.05, 0.35)
        lean = rng.uniform(-0.6, 0.6) * w
        r = crown_r * rng.uniform(0.8, 1.25)
        for shift in (0, -width, width):
            x = cx + shift
            if x < -crown_r * 2 or x > width + crown_r * 2:
                continue
            trunks.append(trunk(x, top, bottom, w, lean))
            crowns.append(crown(rng, x + lean, top, r, 6))
            lights.append(f"M{f(x - w + lean * 0.5)} {f((top + bottom) / 2)}L{f(x - w * 0.7 + lean)} {f(top)}"
                          f"L{f(x - w * 0.15 + lean)} {f(top)}L{f(x - w * 0.4 + lean * 0.5)} {f((top + bottom) / 2)}"
                          f"Q{f(x - w * 0.5)} {f(bottom - w * 2)} {f(x - w * 1.6)} {f(bottom)}Z")
            lights.append(crown(random.Random(i * 31 + int(y0)), x + lean - r * 0.35, top - r * 0.2, r * 0.45, 4))
    brush = hills(rng, width, bottom - height * 0.08, height * 0.05, 16)
    parts = [f'    <path d="{"".join(trunks)}" fill="{dark}"/>',
             f'    <path d="{"".join(crowns)}" fill="{dark}"/>',
             f'    <path d="{"".join(lights)}" fill="{lit}"/>',
             f'    <path d="{brush}" fill="{dark}"/>']
    return (f'  <g id="{name}" data-box="0 {f(y0)} {f(width)} {f(height)}" data-pivot="{f(width / 2)} {f(y0 + height / 2)}">\n'
            + "\n".join(parts) + "\n  </g>\n")


def backdrop():
    rng = random.Random(23)
    w = 2000
    bands = [
        band(rng, "far", 0, w, 700, "#6a6390", "#8a7fa6", 14, 10, 80),
        band(rng, "middle", 700, w, 850, "#3c5a55", "#5a7a5c", 9, 18, 120),
        band(rng, "near", 1550, w, 1000, "#18302a", "#2a4a34", 5, 34, 170),
    ]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2000 2550" data-units="100" data-detail="0.4">\n'
            + "".join(bands) + "</svg>\n")


def earth_fill(ox=200):
    """Dark loam with a few roots and pebbles, kept inside the tile so that it repeats without seams."""
    rng = random.Random(5)
    parts = [f'    <path d="M{ox} 0h200v200h-200Z" fill="#0d140f"/>']
    roots = []
    for _ in range(7):
        x, y = ox + rng.uniform(20, 180), rng.uniform(20, 180)
        a = rng.uniform(0, math.pi)
        l = rng.uniform(20, 40)
        x2, y2 = x + math.cos(a) * l, y + math.sin(a) * l * 0.5
        x2, y2 = min(max(x2, ox + 6), ox + 194), min(max(y2, 6), 194)
        roots.append(f"M{f(x)} {f(y)}Q{f((x + x2) / 2 + 6)} {f((y + y2) / 2 - 6)} {f(x2)} {f(y2)}")
    parts.append(f'    <path d="{"".join(roots)}" stroke="#1c2a18" stroke-width="3" fill="none" stroke-linecap="round"/>')
    for _ in range(22):
        cx, cy, r = ox + rng.uniform(12, 188), rng.uniform(12, 188), rng.uniform(4, 9)
        parts.append(f'    <ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(r)}" ry="{f(r * 0.65)}" fill="#162218"/>')
        parts.append(f'    <ellipse cx="{f(cx - r * 0.2)}" cy="{f(cy - r * 0.25)}" rx="{f(r * 0.6)}" ry="{f(r * 0.3)}" fill="#1e2e1f"/>')
    return f'  <g id="earth" data-box="{ox} 0 200 200">\n' + "\n".join(parts) + "\n  </g>\n"


def ground():
    rng = random.Random(17)
    floor, base = moss_edge(rng, 0, fringe="#2f5a24", band="#5f9a3a", lit="#bde67a")
    ledge, lbase = moss_edge(rng, 60, grass=False, fringe="#3a2a1c", band="#6f5436", lit="#c89a5a")
    wall = ('    <path d="M0 67L30 64L66 68L104 63L150 68L200 67V78L160 83L120 76L74 84L36 77L0 78Z" fill="#14201a"/>\n'
            '    <path d="M0 67L30 64L66 68L104 63L150 68L200 67V70L150 71L104 66L66 71L30 67L0 70Z" fill="#2a3e26"/>')
    ceiling = ['    <path d="M0 126H200V133' + "".join(
        f"Q{f(x + 6)} {f(133 + rng.uniform(8, 20))} {f(x)} 133" for x in range(188, -12, -12)) + 'L0 133Z" fill="#1f3a1c"/>']
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200" data-units="100">\n'
            f'  <g id="moss" data-box="0 0 200 60" data-pivot="100 {f(base)}">\n' + "\n".join(floor) + "\n  </g>\n"
            f'  <g id="ledge" data-box="0 60 200 50" data-pivot="100 {f(lbase)}">\n' + "\n".join(ledge) + "\n  </g>\n"
            '  <g id="wall" data-box="0 60 200 30" data-pivot="100 68">\n' + wall + "\n  </g>\n"
            '  <g id="ceiling" data-box="0 120 200 40" data-pivot="100 128">\n' + "\n".join(ceiling) + "\n  </g>\n"
            + earth_fill() + "</svg>\n")


PROPS = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1200 700" data-units="100">
  <defs>
    <linearGradient id="shaft" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>
      <stop offset="0.6" stop-color="#ffffff" stop-opacity="0.35"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </linearGradient>
    <linearGradient id="haze" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2e2448"/>
      <stop offset="0.5" stop-color="#6a5a8c"/>
      <stop offset="0.8" stop-color="#c89a78"/>
      <stop offset="1" stop-color="#4a5a4a"/>
    </linearGradient>
    <radialGradient id="mist">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.7"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
    <radialGradient id="cap" cx="0.35" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#f0c0ff"/>
      <stop offset="1" stop-color="#8a4ab0"/>
    </radialGradient>
  </defs>
  <g id="ruin" data-box="0 400 240 300" data-pivot="120 696">
    <path d="M40 696L48 470L60 456L96 452L104 470L110 696Z" fill="#5e605a" stroke="#1e201c" stroke-width="3"/>
    <path d="M40 696L48 470L60 456L72 455L66 696Z" fill="#9a9c92"/>
    <path d="M30 470H120L116 450H36Z" fill="#6e706a" stroke="#1e201c" stroke-width="3"/>
    <path d="M140 696L146 560L160 540L176 556L184 520L200 536L206 696Z" fill="#54564f" stroke="#1e201c" stroke-width="3"/>
    <path d="M140 696L146 560L160 540L166 548L160 696Z" fill="#8a8c82"/>
    <path d="M52 520L100 516M54 600L104 596M150 620L200 616" stroke="#2e302a" stroke-width="3"/>
    <path d="M40 500Q70 480 104 500L104 520Q70 500 42 520Z" fill="#4a7a36" opacity="0.9"/>
    <path d="M60 560l10 8l-2 -12zM170 600l-10 6l12 2z" fill="#6aa04a"/>
    <path d="M84 540L96 548L88 560" stroke="#ffd870" stroke-width="2.5" fill="none" opacity="0.8"/>
  </g>
  <g id="tree" data-box="0 0 200 400" data-pivot="100 396">
    <path d="M56 396Q84 370 86 300L90 120L110 120L116 300Q118 370 148 396Z" fill="#1c2a1e"/>
    <path d="M56 396Q84 370 86 300L90 120L100 120L98 300Q94 370 76 396Z" fill="#3a5230"/>
    <path d="M90 190Q60 170 40 176M112 220Q146 196 168 204" stroke="#1c2a1e" stroke-width="7" fill="none" stroke-linecap="round"/>
    <path d="M100 4C40 4 4 50 14 96C-4 130 30 170 70 158C90 178 130 176 146 158C190 168 204 122 186 96C196 46 160 4 100 4Z" fill="#1f3d22"/>
    <path d="M100 4C40 4 4 50 14 96C20 120 44 130 64 120C50 90 62 40 100 28C120 22 140 26 150 30C136 12 118 4 100 4Z" fill="#3f6e32"/>
    <path d="M56 60C50 44 66 30 82 32" stroke="#8fbf58" stroke-width="4" fill="none" stroke-linecap="round"/>
  </g>
  <g id="fern" data-box="200 300 100 100" data-pivot="250 396">
    <path d="M250 396Q226 360 204 344Q232 350 248 376Q244 340 228 312Q256 332 252 380Q262 336 288 318Q272 352 256 384Q272 366 298 360Q274 376 252 396Z" fill="#2f5a26"/>
    <path d="M250 396Q226 360 204 344Q232 350 248 376Q244 340 228 312Q246 332 250 372Z" fill="#6fa240"/>
  </g>
  <g id="mushroom" data-box="300 320 80 80" data-pivot="340 396">
    <path d="M334 396L336 364L346 364L348 396Z" fill="#d8c8d8"/>
    <path d="M312 366Q316 334 341 332Q366 334 370 366Z" fill="url(#cap)" stroke="#3a1a50" stroke-width="1.5"/>
    <circle cx="330" cy="352" r="3" fill="#ffe8ff"/><circle cx="348" cy="346" r="2.4" fill="#ffe8ff"/>
  </g>
  <g id="vines" data-box="380 0 80 300" data-pivot="420 2">
    <path d="M400 2Q396 80 406 150Q412 210 402 280M430 2Q436 60 428 120Q422 170 432 220" stroke="#2a4a24" stroke-width="4" fill="none" stroke-linecap="round"/>
    <path d="M404 60l10 -6l-2 10zM398 120l-10 -4l6 8zM408 190l10 -2l-6 8zM430 80l10 -6l-2 10zM426 160l-10 -4l6 8z" fill="#5f9a3a"/>
  </g>
  <g id="stump" data-box="460 300 140 100" data-pivot="530 396">
    <path d="M470 396Q490 380 492 340L568 340Q570 380 590 396Z" fill="#2a1e14"/>
    <path d="M470 396Q490 380 492 340L520 340Q516 380 500 396Z" fill="#5a4028"/>
    <ellipse cx="530" cy="340" rx="38" ry="9" fill="#8a6a40"/>
    <ellipse cx="530" cy="340" rx="24" ry="5" fill="none" stroke="#5a4028" stroke-width="2"/>
  </g>
  <g id="shaft" data-box="600 0 200 400" data-pivot="700 0" data-detail="0.3">
    <path d="M660 0L740 0L800 400L600 400Z" fill="url(#shaft)"/>
  </g>
  <g id="haze" data-box="800 0 100 400" data-detail="0.1">
    <path d="M800 0h100v400h-100Z" fill="url(#haze)"/>
  </g>
  <g id="mist" data-box="900 0 260 120" data-detail="0.3">
    <ellipse cx="1030" cy="60" rx="130" ry="60" fill="url(#mist)"/>
  </g>
</svg>
"""


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "backdrop.svg").write_text(backdrop())
    (OUT / "ground.svg").write_text(ground())
    (OUT / "props.svg").write_text(PROPS)


if __name__ == "__main__":
    main()
