#!/usr/bin/env python3
"""Draws Vyr's backdrop bands, ground edges and props into content/art/vyr/ (seeded, so a run gives the same art).

The bands and the crust edge are the Cave's shapes (cave_art) in Vyr's palette: ember red, black basalt and ash.
"""
import math
import pathlib
import random

from cave_art import band, f, moss_edge

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "vyr"


def backdrop():
    rng = random.Random(19)
    w = 2000
    bands = [
        band(rng, "far", 0, w, 700, "#4e1e1a", "#6a2a20", 3, 4, 38, 18, 150),
        band(rng, "middle", 700, w, 850, "#2e1212", "#461a14", 2, 3, 55, 14, 220),
        band(rng, "near", 1550, w, 1000, "#170a0a", "#2c1210", 2, 2, 80, 10, 280),
    ]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2000 2550" data-units="100" data-detail="0.4">\n'
            + "".join(bands) + "</svg>\n")


def basalt_fill(ox=200):
    """Basalt columns seen end on: hexagons a little lighter than the rock, inside the tile so that it repeats."""
    rng = random.Random(5)
    cells = []
    r = 15
    for row in range(7):
        for col in range(7):
            cx = 18 + col * r * 1.75 + (row % 2) * r * 0.87
            cy = 16 + row * r * 1.5
            if cx > 184 or cy > 186 or rng.random() < 0.3:
                continue
            rr = r * rng.uniform(0.7, 0.85)
            pts = [(ox + cx + rr * math.cos(math.pi / 6 + k * math.pi / 3), cy + rr * math.sin(math.pi / 6 + k * math.pi / 3))
                   for k in range(6)]
            d = "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"
            cells.append(f'    <path d="{d}" fill="#1c1214"/>')
            # The upper faces catch the glow from below less than the lower: a lit rim along the bottom three edges.
            rim = "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts[0:3]) + "Z"
            cells.append(f'    <path d="{rim}" fill="#2a1818"/>')
    return (f'  <g id="basalt" data-box="{ox} 0 200 200">\n    <path d="M{ox} 0h200v200h-200Z" fill="#0e090b"/>\n'
            + "\n".join(cells) + "\n  </g>\n")


def ground():
    rng = random.Random(23)
    floor, base = moss_edge(rng, 0, grass=False, fringe="#4a1a14", band="#b8401c", lit="#ffb45a")
    # Cinders along the crust: small glowing chips standing on the edge.
    chips = []
    for _ in range(12):
        cx = rng.uniform(8, 192)
        s = rng.uniform(2, 4.5)
        chips.append(f"M{f(cx - s)} {f(base)}L{f(cx - s * 0.3)} {f(base - s * 1.4)}L{f(cx + s)} {f(base)}Z")
    floor.append(f'    <path d="{"".join(chips)}" fill="#e8702a"/>')
    ledge, lbase = moss_edge(rng, 60, grass=False, fringe="#4a1a14", band="#a83818", lit="#ff9c48")
    wall = ('    <path d="M0 67L30 64L66 68L104 63L150 68L200 67V78L160 83L120 76L74 84L36 77L0 78Z" fill="#1c0e0e"/>\n'
            '    <path d="M0 67L30 64L66 68L104 63L150 68L200 67V70L150 71L104 66L66 71L30 67L0 70Z" fill="#5a2418"/>')
    ceiling = ['    <path d="M0 126H200V133' + "".join(
        f"L{f(x + 6)} {f(133 + rng.uniform(4, 16))}L{f(x + 12)} 133" for x in range(188, -12, -12)) + 'L0 133Z" fill="#1c0e0e"/>']
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200" data-units="100">\n'
            f'  <g id="crust" data-box="0 0 200 60" data-pivot="100 {f(base)}">\n' + "\n".join(floor) + "\n  </g>\n"
            f'  <g id="ledge" data-box="0 60 200 50" data-pivot="100 {f(lbase)}">\n' + "\n".join(ledge) + "\n  </g>\n"
            '  <g id="wall" data-box="0 60 200 30" data-pivot="100 68">\n' + wall + "\n  </g>\n"
            '  <g id="ceiling" data-box="0 120 200 40" data-pivot="100 128">\n' + "\n".join(ceiling) + "\n  </g>\n"
            + basalt_fill() + "</svg>\n")


def props():
    return '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 400" data-units="100">
  <defs>
    <linearGradient id="fall" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffe08a"/>
      <stop offset="0.5" stop-color="#ff8a2a"/>
      <stop offset="1" stop-color="#c83a10"/>
    </linearGradient>
    <linearGradient id="haze" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2a0e0e"/>
      <stop offset="0.55" stop-color="#5a2016"/>
      <stop offset="1" stop-color="#8a3418"/>
    </linearGradient>
    <radialGradient id="mist">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.7"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="shaft" x1="0" y1="1" x2="0" y2="0">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>
      <stop offset="0.6" stop-color="#ffffff" stop-opacity="0.3"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </linearGradient>
  </defs>
  <g id="ember" data-box="0 0 100 100" data-pivot="50 96" stroke="#3a0e08" stroke-width="1" stroke-linejoin="round">
    <path d="M44 96L40 44L50 10L58 44L56 96Z" fill="#e8561c"/>
    <path d="M44 96L40 44L50 10L50 96Z" fill="#ffc060"/>
    <path d="M56 96L62 58L76 36L72 62L66 96Z" fill="#c8401a"/>
    <path d="M56 96L62 58L76 36L67 96Z" fill="#ff9a40"/>
    <path d="M32 96L24 70L28 52L38 72L42 96Z" fill="#c8401a"/>
    <path d="M32 96L24 70L28 52L35 96Z" fill="#ff9a40"/>
    <path d="M47 34L50 16L52 34Z" fill="#fff2c0" stroke="none"/>
  </g>
  <g id="column" data-box="100 0 80 200" data-pivot="140 196">
    <path d="M108 196L112 30L126 14L156 14L170 30L172 196Z" fill="#1a1012"/>
    <path d="M108 196L112 30L126 14L134 14L130 196Z" fill="#3a1c18"/>
    <path d="M112 30L126 14L156 14L170 30L156 40L126 40Z" fill="#4a2018"/>
  </g>
  <g id="spire" data-box="180 60 100 140" data-pivot="230 196">
    <path d="M184 196L202 160Q216 110 228 64Q242 112 256 160L276 196Z" fill="#1a0e0e"/>
    <path d="M184 196L202 160Q216 110 228 64L224 196Z" fill="#3a1a16"/>
  </g>
  <g id="hanging" data-box="280 0 80 200" data-pivot="320 4">
    <path d="M286 2L354 2L342 30Q330 90 321 196Q312 92 298 30Z" fill="#1a0e0e"/>
    <path d="M286 2L320 2L319 120Q314 80 306 40L298 30Z" fill="#3a1a16"/>
  </g>
  <g id="fall" data-box="360 0 60 400" data-pivot="390 0" data-detail="0.4">
    <path d="M372 0H408Q404 120 410 240Q414 330 406 400H374Q366 330 370 240Q376 120 372 0Z" fill="url(#fall)"/>
    <path d="M382 0H392Q390 140 394 260Q396 340 392 400H384Q382 340 384 260Q388 140 382 0Z" fill="#fff0b0" opacity="0.8"/>
  </g>
  <g id="shaft" data-box="420 0 200 400" data-pivot="520 400" data-detail="0.3">
    <path d="M490 400L550 400L620 0L420 0Z" fill="url(#shaft)"/>
  </g>
  <g id="haze" data-box="620 0 100 400" data-detail="0.1">
    <path d="M620 0H720V400H620Z" fill="url(#haze)"/>
  </g>
  <g id="mist" data-box="720 0 260 120" data-detail="0.3">
    <ellipse cx="850" cy="60" rx="130" ry="60" fill="url(#mist)"/>
  </g>
</svg>
'''


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "backdrop.svg").write_text(backdrop())
    (OUT / "ground.svg").write_text(ground())
    (OUT / "props.svg").write_text(props())


if __name__ == "__main__":
    main()
