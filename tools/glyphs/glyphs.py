#!/usr/bin/env python3
"""Draws the button pictures: key caps, the two pad families and the touch buttons, and writes their tables.

Run from the project's root after changing it:  tools/glyphs/glyphs.py
SVG cannot hold text that every reader draws, so the letters are strokes on a grid of 4 by 6.
"""
import json
import pathlib

ART = pathlib.Path("content/art/glyphs")
CREAM, GOLD, GOLD_LIGHT, INK = "#f3ead2", "#c9a45c", "#f0d9a0", "#0b1018"

# Each character is a list of strokes through points of a grid 4 wide and 6 tall, y down.
O = [(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]
P = [(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)]
FONT = {
    "A": [[(0, 6), (0, 2), (2, 0), (4, 2), (4, 6)], [(0, 4), (4, 4)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)], [(0, 0), (3, 0), (4, 1), (4, 2), (3, 3)]],
    "C": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]],
    "D": [[(0, 0), (0, 6), (2, 6), (4, 4), (4, 2), (2, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3), (2, 3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(1, 0), (3, 0)], [(2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "J": [[(4, 0), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 4)], [(1.3, 3), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [O],
    "P": [P],
    "Q": [O, [(2.5, 4.5), (4, 6.3)]],
    "R": [P, [(2, 3), (4, 6)]],
    "S": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 3), (3, 6), (4, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "Z": [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    "0": [O, [(3, 1.5), (1, 4.5)]],
    "1": [[(0.8, 1.2), (2, 0), (2, 6)], [(0.8, 6), (3.2, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (0, 6), (4, 6)]],
    "3": [[(0, 0), (4, 0), (2, 2.4), (3, 2.4), (4, 3.4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "4": [[(3, 6), (3, 0), (0, 4), (4, 4)]],
    "5": [[(4, 0), (0, 0), (0, 3), (3, 3), (4, 4), (4, 5), (3, 6), (0, 6)]],
    "6": [[(3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)]],
    "7": [[(0, 0), (4, 0), (1.2, 6)]],
    "8": [[(1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1, 3), (0, 4), (0, 5), (1, 6), (3, 6),
           (4, 5), (4, 4), (3, 3)]],
    "9": [[(4, 3), (1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6)]],
    "?": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (2, 3.3), (2, 4.2)], [(2, 5.9), (2, 6)]],
    "-": [[(0.5, 3), (3.5, 3)]],
    "=": [[(0.5, 2.2), (3.5, 2.2)], [(0.5, 3.8), (3.5, 3.8)]],
    ",": [[(2, 5), (1.4, 6.6)]],
    ".": [[(2, 5.9), (2, 6)]],
    "/": [[(4, 0), (0, 6)]],
    "\\": [[(0, 0), (4, 6)]],
    ";": [[(2, 2.4), (2, 2.5)], [(2, 5), (1.4, 6.6)]],
    "'": [[(2, 0), (2, 1.6)]],
    "`": [[(1.4, 0), (2.6, 1.6)]],
    "[": [[(3, 0), (1.4, 0), (1.4, 6), (3, 6)]],
    "]": [[(1, 0), (2.6, 0), (2.6, 6), (1, 6)]],
    "+": [[(0.5, 3), (3.5, 3)], [(2, 1.5), (2, 4.5)]],
}


def label(text, cx, cy, height, width=3.0, color=CREAM):
    """The text's strokes centred on (cx, cy), letters `height` tall."""
    unit = height / 6
    advance = 6 * unit
    left = cx - (len(text) * advance - 2 * unit) / 2
    paths = []
    for i, char in enumerate(text):
        for stroke in FONT[char]:
            points = [(left + i * advance + x * unit, cy - height / 2 + y * unit) for x, y in stroke]
            paths.append("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points))
    return (f'<path d="{"".join(paths)}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


class Sheet:
    """Pictures side by side in one file, each a top-level group with its box."""

    def __init__(self, name, defs=""):
        self.name, self.defs, self.groups, self.x, self.y, self.row = name, defs, [], 0, 0, 0

    def add(self, id, width, height, body, border=None):
        if self.x + width > 1024:
            self.x, self.y, self.row = 0, self.y + self.row + 4, 0
        x, y = self.x, self.y
        sliced = f' data-border="{border} {border} {border} {border}"' if border else ""
        self.groups.append(f'  <g id="{id}" data-box="{x} {y} {width} {height}"{sliced}>\n'
                           f'    <g transform="translate({x} {y})">{body}</g>\n  </g>')
        self.x += width + 4
        self.row = max(self.row, height)

    def write(self):
        height = self.y + self.row
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 {height}">\n'
                f'  <defs>{self.defs}</defs>\n' + "\n".join(self.groups) + "\n</svg>\n")
        (ART / f"{self.name}.svg").write_text(text)


# Key caps: a dark face inside a gold rim, lit from above.
CAP_DEFS = """
    <linearGradient id="cap" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2c3446"/><stop offset="1" stop-color="#121722"/>
    </linearGradient>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#394257"/><stop offset="1" stop-color="#1d2331"/>
    </linearGradient>"""


def cap(width, content):
    return (f'<rect x="1.5" y="1.5" width="{width - 3}" height="61" rx="11" fill="url(#cap)" stroke="{GOLD}" '
            f'stroke-width="2"/>'
            f'<rect x="7" y="5" width="{width - 14}" height="48" rx="8" fill="url(#face)"/>'
            f'<path d="M12 6.5H{width - 12}" stroke="#ffffff" stroke-opacity="0.18" stroke-width="1.5" '
            f'stroke-linecap="round"/>' + content)


def arrow_path(cx, cy, angle):
    import math
    points = [(0, -12), (10, 0), (4, 0), (4, 11), (-4, 11), (-4, 0), (-10, 0)]
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    moved = [(cx + x * c - y * s, cy + x * s + y * c) for x, y in points]
    return ('<path d="M' + "L".join(f"{x:.1f} {y:.1f}" for x, y in moved) + f'Z" fill="{CREAM}"/>')


def mouse(lit):
    """A mouse with one part lit: "left", "right", "middle" or "scroll"."""
    shapes = {
        "left": "M32 10C22 10 17 17 17 26V30H32Z",
        "right": "M32 10C42 10 47 17 47 26V30H32Z",
    }
    body = (f'<path d="M17 26C17 17 22 10 32 10C42 10 47 17 47 26V42C47 51 41 56 32 56C23 56 17 51 17 42Z" '
            f'fill="url(#face)" stroke="{GOLD}" stroke-width="2"/>'
            f'<path d="M17 30H47M32 10V30" stroke="{GOLD}" stroke-width="1.5"/>')
    if lit in shapes:
        body += f'<path d="{shapes[lit]}" fill="{GOLD_LIGHT}" opacity="0.9"/>'
    wheel = GOLD_LIGHT if lit in ("middle", "scroll") else "#6b6f7a"
    body += f'<rect x="29.5" y="15" width="5" height="10" rx="2.5" fill="{wheel}"/>'
    if lit == "scroll":
        body += f'<path d="M26 7L32 2L38 7M26 59L32 64L38 59" fill="none" stroke="{CREAM}" stroke-width="2"/>'
    return body


KEYS = {c.lower(): c for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"}
KEYS.update({"minus": "-", "equals": "=", "comma": ",", "period": ".", "slash": "/", "backslash": "\\",
             "semicolon": ";", "quote": "'", "backquote": "`", "leftBracket": "[", "rightBracket": "]"})
WORDS = {"space": "SPACE", "enter": "ENTER", "escape": "ESC", "tab": "TAB", "backspace": "BKSP", "shift": "SHIFT",
         "leftShift": "SHIFT", "rightShift": "SHIFT", "ctrl": "CTRL", "leftCtrl": "CTRL", "rightCtrl": "CTRL",
         "alt": "ALT", "leftAlt": "ALT", "rightAlt": "ALT", "capsLock": "CAPS", "insert": "INS", "delete": "DEL",
         "home": "HOME", "end": "END", "pageUp": "PGUP", "pageDown": "PGDN", "numpadEnter": "ENTER"}
ARROWS = {"upArrow": 0, "rightArrow": 90, "downArrow": 180, "leftArrow": 270}


def readable(name):
    """As the engine shows a control's name: "leftShift" is "Left Shift", "dpad/up" is "Dpad/Up"."""
    out = ""
    for ch in name:
        begins = not out or out[-1] == "/"
        if not begins and ch.isupper():
            out += " "
        out += ch.upper() if begins else ch
    return out


def draw_keys():
    sheet = Sheet("keys", CAP_DEFS)
    for name, char in KEYS.items():
        sheet.add(name, 64, 64, cap(64, label(char, 32, 29, 22)))
    for i in range(1, 13):
        text = f"F{i}"
        sheet.add(f"f{i}", 64, 64, cap(64, label(text, 32, 29, 18 if i < 10 else 15, 2.6)))
    for i in range(10):
        sheet.add(f"numpad{i}", 64, 64, cap(64, label(str(i), 32, 25, 16) + label("NUM", 32, 45, 7, 1.6, GOLD)))
    for name, word in WORDS.items():
        width = 64 + 16 * max(0, len(word) - 2)
        sheet.add(name, width, 64, cap(width, label(word, width / 2, 29, 16, 2.6)))
    for name, angle in ARROWS.items():
        sheet.add(name, 64, 64, cap(64, arrow_path(32, 29, angle)))
    for name, lit in {"leftButton": "left", "rightButton": "right", "middleButton": "middle", "scroll": "scroll",
                      "backButton": None, "forwardButton": None}.items():
        sheet.add(f"mouse_{name}", 64, 66, mouse(lit))
    sheet.add("undefined", 64, 64, cap(64, f'<path d="M20 29H44" stroke="{GOLD}" stroke-width="3" '
                                           f'stroke-linecap="round" stroke-dasharray="4 6"/>'))
    sheet.add("unregistered", 64, 64, cap(64, label("?", 32, 29, 22)))
    sheet.write()
    entries = [{"path": readable(n), "image": f"art/glyphs/keys/{n}"}
               for n in list(KEYS) + [f"f{i}" for i in range(1, 13)] + [f"numpad{i}" for i in range(10)] +
               list(WORDS) + list(ARROWS)]
    entries += [{"path": readable(n), "image": f"art/glyphs/keys/mouse_{n}"}
                for n in ("leftButton", "rightButton", "middleButton", "scroll", "backButton", "forwardButton")]
    return entries


# The pads. The generic family shows which of the four face buttons by its place; the DualShock family by its shape.
PAD_DEFS = """
    <radialGradient id="knob" cx="0.4" cy="0.35" r="0.7">
      <stop offset="0" stop-color="#3d465c"/><stop offset="1" stop-color="#141a26"/>
    </radialGradient>"""


def disc(content, rim=GOLD):
    return f'<circle cx="32" cy="32" r="29" fill="url(#knob)" stroke="{rim}" stroke-width="2"/>' + content


def diamond(lit):
    places = {"buttonNorth": (32, 16), "buttonWest": (16, 32), "buttonEast": (48, 32), "buttonSouth": (32, 48)}
    out = ""
    for name, (x, y) in places.items():
        if name == lit:
            out += f'<circle cx="{x}" cy="{y}" r="8" fill="{GOLD_LIGHT}"/>'
        else:
            out += f'<circle cx="{x}" cy="{y}" r="6" fill="none" stroke="#8d909a" stroke-width="2"/>'
    return disc(out)


def shape(name):
    stroke = f'fill="none" stroke="{CREAM}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"'
    return {
        "buttonSouth": f'<path d="M21 21L43 43M43 21L21 43" {stroke}/>',
        "buttonEast": f'<circle cx="32" cy="32" r="13" {stroke}/>',
        "buttonWest": f'<rect x="20" y="20" width="24" height="24" {stroke}/>',
        "buttonNorth": f'<path d="M32 17L46 42H18Z" {stroke}/>',
    }[name]


def bumper(text, trigger):
    if trigger:
        outline = "M14 56V22C14 12 22 6 32 6C42 6 50 12 50 22V56Z"
    else:
        outline = "M6 46V32C6 22 16 16 32 16C48 16 58 22 58 32V46Z"
    return (f'<path d="{outline}" fill="url(#knob)" stroke="{GOLD}" stroke-width="2"/>' +
            label(text, 32, 38 if trigger else 33, 14, 2.6))


def stick(side, direction=None, press=False):
    out = disc(f'<circle cx="32" cy="32" r="17" fill="#0f131c" stroke="#8d909a" stroke-width="2"/>' +
               label(side, 32, 32, 14, 2.6))
    if direction:
        out += arrow_path(*{"up": (32, 9), "down": (32, 55), "left": (9, 32), "right": (55, 32)}[direction],
                          {"up": 0, "right": 90, "down": 180, "left": 270}[direction]).replace(
            CREAM, GOLD_LIGHT).replace("<path", '<path transform="translate(0 0)"')
    if press:
        out += f'<circle cx="32" cy="32" r="23" fill="none" stroke="{GOLD_LIGHT}" stroke-width="2.5" ' \
               f'stroke-dasharray="5 4"/>'
    return out


def dpad(lit):
    arms = {"up": "M24 6H40V24H24Z", "down": "M24 40H40V58H24Z", "left": "M6 24H24V40H6Z",
            "right": "M40 24H58V40H40Z"}
    out = '<path d="M24 6H40V24H58V40H40V58H24V40H6V24H24Z" fill="url(#knob)" stroke="' + GOLD + '" stroke-width="2"/>'
    for name in ([lit] if lit else list(arms)):
        out += f'<path d="{arms[name]}" fill="{GOLD_LIGHT}" opacity="{0.9 if lit else 0.35}"/>'
    return out


def small_button(kind):
    if kind == "start":
        inner = f'<path d="M22 24H42M22 32H42M22 40H42" stroke="{CREAM}" stroke-width="3.5" stroke-linecap="round"/>'
    elif kind == "select":
        inner = (f'<rect x="18" y="20" width="18" height="14" rx="2" fill="none" stroke="{CREAM}" stroke-width="3"/>'
                 f'<rect x="28" y="30" width="18" height="14" rx="2" fill="#141a26" stroke="{CREAM}" '
                 f'stroke-width="3"/>')
    else:  # a touch pad
        inner = (f'<rect x="12" y="20" width="40" height="24" rx="5" fill="#0f131c" stroke="{CREAM}" '
                 f'stroke-width="2.5"/><circle cx="36" cy="30" r="4" fill="{GOLD_LIGHT}"/>')
    return disc(inner)


def draw_pad(name, faces, shoulders, triggers):
    sheet = Sheet(name, PAD_DEFS)
    names = []
    for button in ("buttonSouth", "buttonEast", "buttonWest", "buttonNorth"):
        sheet.add(button, 64, 64, faces(button))
        names.append(button)
    for button, text in (("leftShoulder", shoulders[0]), ("rightShoulder", shoulders[1])):
        sheet.add(button, 64, 64, bumper(text, False))
        names.append(button)
    for button, text in (("leftTrigger", triggers[0]), ("rightTrigger", triggers[1])):
        sheet.add(button, 64, 64, bumper(text, True))
        names.append(button)
    for side, letter in (("left", "L"), ("right", "R")):
        sheet.add(f"{side}Stick", 64, 64, stick(letter))
        sheet.add(f"{side}StickPress", 64, 64, stick(letter, press=True))
        names += [f"{side}Stick", f"{side}StickPress"]
        for direction in ("up", "down", "left", "right"):
            sheet.add(f"{side}Stick_{direction}", 64, 64, stick(letter, direction))
            names.append(f"{side}Stick/{direction}")
    sheet.add("dpad", 64, 64, dpad(None))
    names.append("dpad")
    for direction in ("up", "down", "left", "right"):
        sheet.add(f"dpad_{direction}", 64, 64, dpad(direction))
        names.append(f"dpad/{direction}")
    for button in ("start", "select"):
        sheet.add(button, 64, 64, small_button(button))
        names.append(button)
    if name == "dualshock":
        sheet.add("touchpadButton", 64, 64, small_button("touchpad"))
        names.append("touchpadButton")
    sheet.add("undefined", 64, 64, disc(f'<circle cx="32" cy="32" r="15" fill="none" stroke="{GOLD}" '
                                        f'stroke-width="3" stroke-dasharray="4 5"/>'))
    sheet.add("unregistered", 64, 64, disc(label("?", 32, 32, 22)))
    sheet.write()
    return [{"path": readable(n), "image": f"art/glyphs/{name}/{n.replace('/', '_')}"} for n in names]


# The touch buttons' pictures: what each action does, on a translucent disc.
TOUCH_DEFS = """
    <radialGradient id="glass" cx="0.5" cy="0.35" r="0.65">
      <stop offset="0" stop-color="#2a3244" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#0b1018" stop-opacity="0.35"/>
    </radialGradient>
    <radialGradient id="pressed" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#f0d9a0" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#c9a45c" stop-opacity="0.15"/>
    </radialGradient>
    <radialGradient id="well" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#0b1018" stop-opacity="0.1"/>
      <stop offset="0.8" stop-color="#0b1018" stop-opacity="0.3"/>
      <stop offset="1" stop-color="#c9a45c" stop-opacity="0.5"/>
    </radialGradient>
    <radialGradient id="knobGlass" cx="0.4" cy="0.35" r="0.7">
      <stop offset="0" stop-color="#f3ead2" stop-opacity="0.6"/>
      <stop offset="1" stop-color="#8d909a" stop-opacity="0.35"/>
    </radialGradient>"""

ICON = f'fill="none" stroke="{CREAM}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"'
ICONS = {
    "jump": f'<path d="M32 50V18M18 30L32 16L46 30" {ICON}/><path d="M20 54H44" {ICON} stroke-opacity="0.6"/>',
    "dash": f'<path d="M14 20L26 32L14 44M30 20L42 32L30 44" {ICON}/><path d="M46 24L52 32L46 40" {ICON} '
            f'stroke-opacity="0.5"/>',
    "switch_build": f'<path d="M16 26A16 16 0 0 1 46 22M48 38A16 16 0 0 1 18 42" {ICON}/>'
                    f'<path d="M46 12V22H36M18 52V42H28" {ICON}/>',
    "rope": f'<path d="M32 8V30C32 44 20 46 18 36M32 30C32 44 44 46 46 36" {ICON}/>'
            f'<path d="M24 12Q32 4 40 12" {ICON} stroke-opacity="0.6"/>',
    "sub_weapon": f'<path d="M18 46L42 22L48 16L46 24L24 50Z" fill="{CREAM}" fill-opacity="0.85"/>'
                  f'<path d="M14 40L24 50M18 50L12 56" {ICON}/>',
    "primary_skill": f'<path d="M46 12L22 40M16 34L30 48M18 46L12 52" {ICON}/><path d="M46 12L40 14L44 18Z" '
                     f'fill="{CREAM}"/>',
    "secondary_skill": f'<path d="M32 10L48 16V30C48 42 40 50 32 54C24 50 16 42 16 30V16Z" {ICON}/>',
    "primary_potion": f'<path d="M27 10H37M28 10V22L18 40C16 46 20 52 26 52H38C44 52 48 46 46 40L36 22V10" {ICON}/>'
                      f'<path d="M21 40H43C44 45 41 49 37 49H27C23 49 20 45 21 40Z" fill="#d9695f" '
                      f'fill-opacity="0.9"/>',
    "secondary_potion": f'<path d="M27 10H37M28 10V22L18 40C16 46 20 52 26 52H38C44 52 48 46 46 40L36 22V10" '
                        f'{ICON}/><path d="M21 40H43C44 45 41 49 37 49H27C23 49 20 45 21 40Z" fill="#5f8fd9" '
                        f'fill-opacity="0.9"/>',
}


def draw_touch():
    sheet = Sheet("touch", TOUCH_DEFS)
    # The four parts of a button: its back, what shows while pushed, the ring of its action, its icon.
    sheet.add("back", 128, 128, '<circle cx="64" cy="64" r="60" fill="url(#glass)" stroke="#c9a45c" '
                                'stroke-opacity="0.55" stroke-width="2.5"/>')
    sheet.add("push", 128, 128, '<circle cx="64" cy="64" r="60" fill="url(#pressed)"/>')
    sheet.add("action", 128, 128, '<circle cx="64" cy="64" r="52" fill="none" stroke="#f0d9a0" '
                                  'stroke-opacity="0.35" stroke-width="2" stroke-dasharray="3 7"/>')
    for name, body in ICONS.items():
        sheet.add(name, 64, 64, body)
    sheet.add("joystick_base", 256, 256, '<circle cx="128" cy="128" r="122" fill="url(#well)" stroke="#c9a45c" '
                                         'stroke-opacity="0.6" stroke-width="3"/>'
              '<path d="M128 22L138 36H118ZM128 234L118 220H138ZM22 128L36 118V138ZM234 128L220 138V118Z" '
              'fill="#f0d9a0" fill-opacity="0.45"/>')
    sheet.add("joystick_knob", 112, 112, '<circle cx="56" cy="56" r="52" fill="url(#knobGlass)" stroke="#f3ead2" '
                                         'stroke-opacity="0.7" stroke-width="2.5"/>')
    sheet.add("direction", 96, 96, '<path d="M12 12H70L88 48L70 84H12Z" fill="url(#glass)" stroke="#c9a45c" '
                                   'stroke-opacity="0.55" stroke-width="2.5"/>'
              f'<path d="M36 30L54 48L36 66" {ICON}/>')
    sheet.add("direction_push", 96, 96, '<path d="M12 12H70L88 48L70 84H12Z" fill="url(#pressed)"/>')
    # Where the layout screen lets the controls go: a thin line with marked corners, sliced to any size.
    sheet.add("zone", 64, 64, '<rect x="3" y="3" width="58" height="58" rx="8" fill="#c9a45c" fill-opacity="0.05" '
                              'stroke="#c9a45c" stroke-opacity="0.45" stroke-width="1.5"/>'
              '<path d="M3 22V11Q3 3 11 3H22M42 3H53Q61 3 61 11V22M61 42V53Q61 61 53 61H42M22 61H11Q3 61 3 53V42" '
              'fill="none" stroke="#f0d9a0" stroke-opacity="0.8" stroke-width="2.5"/>', border=24)
    sheet.add("size_up", 48, 48, f'<circle cx="24" cy="24" r="21" fill="{INK}" fill-opacity="0.8" stroke="{GOLD}" '
                                 f'stroke-width="2"/><path d="M14 24H34M24 14V34" {ICON} stroke-width="4"/>')
    sheet.add("size_down", 48, 48, f'<circle cx="24" cy="24" r="21" fill="{INK}" fill-opacity="0.8" '
                                   f'stroke="{GOLD}" stroke-width="2"/><path d="M14 24H34" {ICON} '
                                   f'stroke-width="4"/>')
    sheet.write()


# Which pad control each touch button and each key stands for: the touch set shows the buttons' pictures under the
# pad's names, the desktop set the keys that do the same.
PAD_TO_TOUCH = {"Button South": "jump", "Button East": "dash", "Button North": "switch_build",
                "Left Trigger": "rope", "Right Stick Press": "sub_weapon", "Button West": "primary_skill",
                "Right Trigger": "secondary_skill", "Left Shoulder": "primary_potion",
                "Right Shoulder": "secondary_potion"}
PAD_TO_KEY = {"Button South": "space", "Button East": "shift", "Button North": "e", "Left Trigger": "f",
              "Right Stick Press": "r", "Button West": "k", "Right Trigger": "l", "Left Shoulder": "1",
              "Right Shoulder": "2", "Start": "escape", "Select": "tab", "Dpad/Up": "upArrow",
              "Dpad/Down": "downArrow", "Dpad/Left": "leftArrow", "Dpad/Right": "rightArrow",
              "Right Stick/Down": "c", "Right Stick/Up": "b", "Left Stick/Up": "w", "Left Stick/Down": "s",
              "Left Stick/Left": "a", "Left Stick/Right": "d"}


def table(entries, sheet):
    return {"undefined": f"art/glyphs/{sheet}/undefined", "unregistered": f"art/glyphs/{sheet}/unregistered",
            "inputs": entries}


def main():
    ART.mkdir(parents=True, exist_ok=True)
    keys = draw_keys()
    generic = draw_pad("pad", diamond, ("LB", "RB"), ("LT", "RT"))
    dualshock = draw_pad("dualshock", lambda b: disc(shape(b)), ("L1", "R1"), ("L2", "R2"))
    draw_touch()
    shared = {"type": "InputSpriteMapData", "pc": table(keys, "keys"), "playstation": table(dualshock, "dualshock"),
              "xbox": table(generic, "pad"), "nintendo": table(generic, "pad")}
    write("content/input/glyphs.json", shared)
    desktop = keys + [{"path": pad, "image": f"art/glyphs/keys/{key}"} for pad, key in PAD_TO_KEY.items()]
    write("content/ui/desktop/input/glyphs.json", {"extends": "input/glyphs", "mobile": table(desktop, "keys")})
    touch = [{"path": pad, "image": f"art/glyphs/touch/{icon}"} for pad, icon in PAD_TO_TOUCH.items()] + keys
    write("content/ui/touch/input/glyphs.json", {"extends": "input/glyphs", "mobile": table(touch, "keys")})


def write(path, data):
    pathlib.Path(path).parent.mkdir(parents=True, exist_ok=True)
    pathlib.Path(path).write_text(json.dumps(data, indent=2) + "\n")


main()
