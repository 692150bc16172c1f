#!/usr/bin/env python3
"""Draws the Cathedral's backdrop bands, ground edges and props into content/art/cathedral/ (seeded, so a run gives
the same art).

The bands are rows of arcades that repeat sideways: far, the vault and its rose windows in the haze; middle, tall
lancet windows of crimson glass between piers; near, heavy piers and the dark ribs of the arches.
"""
import pathlib
import random

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "art" / "cathedral"


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def lancet(x, top, w, bottom):
    """A pointed arch from `bottom` up to its point at `top`, `w` wide."""
    spring = top + w * 0.9
    return (f"M{f(x - w / 2)} {f(bottom)}V{f(spring)}Q{f(x - w / 2)} {f(top + w * 0.2)} {f(x)} {f(top)}"
            f"Q{f(x + w / 2)} {f(top + w * 0.2)} {f(x + w / 2)} {f(spring)}V{f(bottom)}Z")


def rose(cx, cy, r):
    d = [f"M{f(cx - r)} {f(cy)}A{f(r)} {f(r)} 0 1 0 {f(cx + r)} {f(cy)}A{f(r)} {f(r)} 0 1 0 {f(cx - r)} {f(cy)}Z"]
    return "".join(d)


def wall_band(rng, name, y0, width, height, bays, stone, lit, glass, glass_lit, pier, window_w, rose_r):
    """The farthest layer: the whole back wall, its lancets and rose windows lit from behind."""
    top, bottom = y0, y0 + height
    bay = width / bays
    windows, lights, piers, faces = [], [], [], []
    for i in range(bays):
        cx = (i + 0.5) * bay
        wt = top + height * rng.uniform(0.34, 0.4)
        wb = bottom - height * 0.18
        windows.append(lancet(cx, wt, window_w, wb))
        lights.append(lancet(cx - window_w * 0.18, wt + window_w * 0.3, window_w * 0.3, wb - window_w * 0.1))
        windows.append(rose(cx, top + height * 0.2, rose_r))
        lights.append(rose(cx - rose_r * 0.2, top + height * 0.2 - rose_r * 0.2, rose_r * 0.45))
        px = i * bay
        piers.append(f"M{f(px - pier)} {f(top)}H{f(px + pier)}V{f(bottom)}H{f(px - pier)}Z")
        faces.append(f"M{f(px - pier)} {f(top)}H{f(px - pier * 0.3)}V{f(bottom)}H{f(px - pier)}Z")
    parts = [
        f'    <path d="M0 {f(top)}H{f(width)}V{f(bottom)}H0Z" fill="{stone}"/>',
        f'    <path d="{"".join(windows)}" fill="{glass}"/>',
        f'    <path d="{"".join(lights)}" fill="{glass_lit}"/>',
        f'    <path d="{"".join(piers)}" fill="{stone}"/>',
        f'    <path d="{"".join(faces)}" fill="{lit}"/>',
    ]
    return (f'  <g id="{name}" data-box="0 {f(y0)} {f(width)} {f(height)}" data-pivot="{f(width / 2)} {f(y0 + height / 2)}">\n'
            + "\n".join(parts) + "\n  </g>\n")


def arcade_band(rng, name, y0, width, height, bays, stone, lit, pier, spring, banner=None):
    """A nearer layer: piers and the pointed arches between them, open below so the layers behind show through."""
    top, bottom = y0, y0 + height
    bay = width / bays
    spandrels, piers, faces, ribs, banners = [], [], [], [], []
    for i in range(bays):
        px = i * bay
        cx = px + bay / 2
        sy = top + height * spring
        apex = top + height * rng.uniform(0.05, 0.1)
        bend = apex + (sy - apex) * 0.15
        spandrels.append(f"M{f(px)} {f(top)}H{f(px + bay)}V{f(sy)}Q{f(px + bay)} {f(bend)} {f(cx)} {f(apex)}"
                         f"Q{f(px)} {f(bend)} {f(px)} {f(sy)}Z")
        # The arch's moulding, a lit band under its curve.
        inner = apex + pier * 0.5
        ibend = bend + pier * 0.4
        ribs.append(f"M{f(px + bay)} {f(sy)}Q{f(px + bay)} {f(bend)} {f(cx)} {f(apex)}"
                    f"Q{f(px)} {f(bend)} {f(px)} {f(sy)}"
                    f"L{f(px + pier * 0.6)} {f(sy)}Q{f(px + pier * 0.6)} {f(ibend)} {f(cx)} {f(inner)}"
                    f"Q{f(px + bay - pier * 0.6)} {f(ibend)} {f(px + bay - pier * 0.6)} {f(sy)}Z")
        piers.append(f"M{f(px - pier)} {f(top)}H{f(px + pier)}V{f(bottom)}H{f(px - pier)}Z")
        faces.append(f"M{f(px - pier)} {f(sy)}H{f(px - pier * 0.3)}V{f(bottom)}H{f(px - pier)}Z")
        # Capitals where the arches spring.
        piers.append(f"M{f(px - pier * 1.5)} {f(sy - 10)}H{f(px + pier * 1.5)}V{f(sy + 6)}H{f(px - pier * 1.5)}Z")
        if banner and i % 2 == 0:
            bw = bay * 0.08
            by = apex + (sy - apex) * 0.6
            banners.append(f"M{f(cx - bw)} {f(by)}H{f(cx + bw)}V{f(by + height * 0.32)}L{f(cx)} {f(by + height * 0.27)}"
                           f"L{f(cx - bw)} {f(by + height * 0.32)}Z")
    piers.append(f"M{f(width - pier)} {f(top)}H{f(width + pier)}V{f(bottom)}H{f(width - pier)}Z")
    parts = [
        f'    <path d="{"".join(spandrels)}" fill="{stone}"/>',
        f'    <path d="{"".join(ribs)}" fill="{lit}"/>',
        f'    <path d="{"".join(piers)}" fill="{stone}"/>',
        f'    <path d="{"".join(faces)}" fill="{lit}"/>',
    ]
    if banners:
        parts.append(f'    <path d="{"".join(banners)}" fill="{banner}"/>')
    return (f'  <g id="{name}" data-box="0 {f(y0)} {f(width)} {f(height)}" data-pivot="{f(width / 2)} {f(y0 + height / 2)}">\n'
            + "\n".join(parts) + "\n  </g>\n")


def backdrop():
    rng = random.Random(19)
    w = 2000
    bands = [
        wall_band(rng, "far", 0, w, 700, 8, "#3a2e62", "#4a3c78", "#98405c", "#e88a84", 16, 60, 34),
        arcade_band(rng, "middle", 700, w, 850, 5, "#241b44", "#382b62", 26, 0.42, banner="#5e1226"),
        arcade_band(rng, "near", 1550, w, 1000, 3, "#0e0a1c", "#221a3c", 60, 0.5),
    ]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2000 2550" data-units="100" data-detail="0.4">\n'
            + "".join(bands) + "</svg>\n")


def ground():
    """Flagstones with a worn gold lip for floors, a carved cornice for ledges, and the walls' and vault's edges."""
    rng = random.Random(23)
    flags = []
    for row in range(5):
        y = row * 40
        x = -rng.uniform(0, 30)
        while x < 200:
            wdt = rng.uniform(34, 58)
            x0, x1 = max(x + 2, 200), min(x + wdt - 2, 200)
            x0 = max(x + 2, 0) + 200
            x1 = min(x + wdt - 2, 200) + 200
            if x1 - x0 > 6:
                flags.append(f'    <path d="M{f(x0)} {f(y + 2)}H{f(x1)}V{f(y + 38)}H{f(x0)}Z" fill="#1c1430"/>')
                flags.append(f'    <path d="M{f(x0)} {f(y + 2)}H{f(x1)}V{f(y + 7)}H{f(x0)}Z" fill="#281c42"/>')
            x += wdt
    fill = ('  <g id="stone" data-box="200 0 200 200">\n    <path d="M200 0h200v200h-200Z" fill="#0e0a1a"/>\n'
            + "\n".join(flags) + "\n  </g>\n")
    floor = ('  <g id="floor" data-box="0 0 200 60" data-pivot="100 18">\n'
             '    <path d="M0 18H200V30L160 32L120 29L80 33L40 30L0 32Z" fill="#3a2a5a"/>\n'
             '    <path d="M0 15.5H200V20H0Z" fill="#d8b070"/>\n'
             '    <path d="M0 15H200V17H0Z" fill="#ffe0a0"/>\n'
             '  </g>\n')
    ledge = ('  <g id="ledge" data-box="0 60 200 50" data-pivot="100 78">\n'
             '    <path d="M0 78H200V90H0Z" fill="#3a2a5a"/>\n'
             '    <path d="M0 90H200L196 96H4Z" fill="#241a3c"/>\n'
             + "".join(f'    <path d="M{x} 90h10v8h-10Z" fill="#2c2048"/>\n' for x in range(6, 200, 24))
             + '    <path d="M0 75.5H200V80H0Z" fill="#c89a60"/>\n'
             '    <path d="M0 75H200V77H0Z" fill="#ffd890"/>\n'
             '  </g>\n')
    wall = ('  <g id="wall" data-box="0 110 200 30" data-pivot="100 118">\n'
            '    <path d="M0 117H200V128H0Z" fill="#1e1634"/>\n'
            '    <path d="M0 117H200V120H0Z" fill="#3a2c5e"/>\n'
            '  </g>\n')
    ceiling = ('  <g id="ceiling" data-box="0 140 200 40" data-pivot="100 148">\n'
               '    <path d="M0 146H200V156' + "".join(f"Q{x + 12} 170 {x} 156" for x in range(176, -24, -24))
               + 'H0Z" fill="#1a1230"/>\n'
               '  </g>\n')
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200" data-units="100">\n'
            + floor + ledge + wall + ceiling + fill + "</svg>\n")


def props():
    """The haze behind everything, a shaft of coloured light, a candle stand and a column."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 400" data-units="100">\n'
            '  <defs>\n'
            '    <linearGradient id="haze" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="#1a1232"/><stop offset="0.5" stop-color="#3e2c60"/>'
            '<stop offset="1" stop-color="#1e1436"/>\n'
            '    </linearGradient>\n'
            '    <linearGradient id="shaft" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
            '<stop offset="0.6" stop-color="#ffffff" stop-opacity="0.3"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>\n'
            '    </linearGradient>\n'
            '    <linearGradient id="brass" x1="0" y1="0" x2="1" y2="0">\n'
            '      <stop offset="0" stop-color="#f0c878"/><stop offset="0.5" stop-color="#a87838"/>'
            '<stop offset="1" stop-color="#5a3a1a"/>\n'
            '    </linearGradient>\n'
            '  </defs>\n'
            '  <g id="haze" data-box="0 0 100 400" data-detail="0.1">\n    <path d="M0 0H100V400H0Z" fill="url(#haze)"/>\n  </g>\n'
            '  <g id="shaft" data-box="100 0 200 400" data-pivot="200 0" data-detail="0.3">\n'
            '    <path d="M170 0L230 0L300 400L100 400Z" fill="url(#shaft)"/>\n  </g>\n'
            '  <g id="candles" data-box="300 200 100 200" data-pivot="350 396">\n'
            '    <path d="M340 396L344 300H356L360 396Z" fill="url(#brass)" stroke="#2a1a0a" stroke-width="1.5"/>\n'
            '    <path d="M316 300H384L378 290H322Z" fill="url(#brass)" stroke="#2a1a0a" stroke-width="1.5"/>\n'
            '    <path d="M326 290V262H334V290ZM346 290V252H354V290ZM366 290V266H374V290Z" fill="#f4ead0" stroke="#8a7a5a" stroke-width="1"/>\n'
            '    <path d="M330 262Q326 254 330 244Q334 254 330 262ZM350 252Q346 244 350 234Q354 244 350 252Z'
            'M370 266Q366 258 370 248Q374 258 370 266Z" fill="#ffd060"/>\n'
            '    <path d="M330 260Q328 255 330 250Q332 255 330 260ZM350 250Q348 245 350 240Q352 245 350 250Z'
            'M370 264Q368 259 370 254Q372 259 370 264Z" fill="#fff8d0"/>\n  </g>\n'
            '  <g id="column" data-box="400 0 120 400" data-pivot="460 400">\n'
            '    <path d="M420 400V380H500V400Z" fill="#261c40"/>\n'
            '    <path d="M430 380V40H490V380Z" fill="#2e2450"/>\n'
            '    <path d="M430 380V40H446V380Z" fill="#4a3a74"/>\n'
            '    <path d="M416 40V20H504V40Z" fill="#261c40"/>\n'
            '    <path d="M416 20H504L490 0H430Z" fill="#3a2c60"/>\n  </g>\n'
            '</svg>\n')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "backdrop.svg").write_text(backdrop())
    (OUT / "ground.svg").write_text(ground())
    (OUT / "props.svg").write_text(props())


if __name__ == "__main__":
    main()
