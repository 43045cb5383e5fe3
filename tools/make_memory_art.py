#!/usr/bin/env python3
"""Writes the art of the three memory games under assets/art/memory/ (see assets/README.md).

    tools/make_memory_art.py

Every shape follows the game's style: flat palette fills, Ink outlines, a flat
offset shadow, one soft highlight band. The number cover's question mark is stored as glyph
outlines from tools/text_outline.py. The same bytes come out on every run.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from text_outline import Font, DEFAULT_FONT, text_path  # noqa: E402
from shapes import star_points  # noqa: E402

INK = "#2B2D42"
CLOUD = "#FFFFFF"
MIST = "#E8EDF2"
SKY = "#4FC3F7"
OCEAN = "#2F80ED"
LEAF = "#5CCB5F"
SUN = "#FFC93C"
TANGERINE = "#FF8A3D"
BERRY = "#F0506E"
GRAPE = "#8E6CEF"
SKY_LIGHT = "#A7E1FB"
OCEAN_LIGHT = "#97C0F6"
LEAF_LIGHT = "#AEE5AF"
SUN_LIGHT = "#FFE49E"
BERRY_LIGHT = "#F8A8B6"
GRAPE_LIGHT = "#C6B6F7"
MIST_LIGHT = "#F4F6F8"
LEAF_DARK = "#4D9C56"
BERRY_DARK = "#B54661"
WOOD = "#BF6E3E"
OCEAN_DARK = "#2E67BA"  # Ocean mixed 30 % with Ink: the trays' wells

# Board sizes in design pixels; the scenes place their cells on the same steps.
TILE_FACE = 140    # a memories tile's face: the 200 px face of tile.svg at 0.7
TILE_STEP = 155    # between the memories tiles' centres
CIRCLE = 136       # circle*.svg
CIRCLE_STEP = 150  # between the circles' centres
SHINE_WIDTH = 3 * CIRCLE_STEP + CIRCLE + 24  # the circles tray's well

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art", "memory")


def svg(width, height, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n' + "".join(f"  {line}\n" for line in body)
            + "</svg>\n")


def write(name, text):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def outlined(shape, fill, width=4, extra=""):
    """A shape string with {attrs} filled in with an Ink outline."""
    return shape.format(attrs=f'fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
                        f'stroke-linecap="round"{extra}')


# ---------------------------------------------------------------- the nine pictures (200 x 200)

def sun_rays():
    import math
    rays = []
    for k in range(8):
        a = math.radians(k * 45.0)
        x1, y1 = 100 + 58 * math.cos(a), 100 + 58 * math.sin(a)
        x2, y2 = 100 + 84 * math.cos(a), 100 + 84 * math.sin(a)
        rays.append(f"M {x1:.1f} {y1:.1f} L {x2:.1f} {y2:.1f}")
    return " ".join(rays)


def petals():
    import math
    shapes = []
    for k in range(6):
        a = math.radians(k * 60.0 - 90.0)
        cx, cy = 100 + 42 * math.cos(a), 92 + 42 * math.sin(a)
        shapes.append(outlined(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="28" {{attrs}}/>', TANGERINE))
    return shapes


PICTURES = [
    ("a smiling sun", [
        f'<path d="{sun_rays()}" fill="none" stroke="{INK}" stroke-width="18" stroke-linecap="round"/>',
        f'<path d="{sun_rays()}" fill="none" stroke="{SUN}" stroke-width="9" stroke-linecap="round"/>',
        outlined('<circle cx="100" cy="100" r="50" {attrs}/>', SUN, 6),
        f'<circle cx="84" cy="94" r="6" fill="{INK}"/>', f'<circle cx="116" cy="94" r="6" fill="{INK}"/>',
        f'<path d="M 80 112 Q 100 130 120 112" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
        f'<circle cx="74" cy="110" r="7" fill="{BERRY_LIGHT}"/>', f'<circle cx="126" cy="110" r="7" fill="{BERRY_LIGHT}"/>',
    ]),
    ("a heart", [
        outlined('<path d="M 100 168 Q 26 118 28 74 Q 30 36 66 34 Q 90 34 100 58 Q 110 34 134 34 '
                 'Q 170 36 172 74 Q 174 118 100 168 Z" {attrs}/>', BERRY, 6),
        f'<path d="M 52 62 Q 60 48 74 50" fill="none" stroke="{CLOUD}" stroke-width="9" stroke-linecap="round" '
        f'stroke-opacity="0.7"/>',
    ]),
    ("a star", [
        outlined(f'<polygon points="{star_points(100, 106, 82, 36)}" {{attrs}}/>', GRAPE, 6),
        f'<polygon points="{star_points(100, 106, 40, 18)}" fill="{GRAPE_LIGHT}"/>',
    ]),
    ("a flower", petals() + [
        outlined('<circle cx="100" cy="92" r="22" {attrs}/>', SUN),
        outlined('<path d="M 100 134 Q 96 160 100 188" {attrs}/>', "none", 6),
        outlined('<path d="M 100 168 Q 124 150 142 160 Q 124 178 100 168 Z" {attrs}/>', LEAF),
    ]),
    ("a fish", [
        outlined('<path d="M 150 100 L 186 68 L 186 132 Z" {attrs}/>', OCEAN_LIGHT, 5),
        outlined('<ellipse cx="94" cy="100" rx="70" ry="48" {attrs}/>', OCEAN, 6),
        f'<path d="M 92 62 Q 110 100 92 138" fill="none" stroke="{OCEAN_LIGHT}" stroke-width="8" '
        f'stroke-linecap="round"/>',
        f'<circle cx="56" cy="90" r="11" fill="{CLOUD}" stroke="{INK}" stroke-width="4"/>',
        f'<circle cx="58" cy="90" r="5" fill="{INK}"/>',
    ]),
    ("a green apple", [
        outlined('<path d="M 100 56 Q 104 34 118 24" {attrs}/>', "none", 7),
        outlined('<path d="M 104 48 Q 124 24 150 34 Q 134 58 104 48 Z" {attrs}/>', LEAF_DARK),
        outlined('<path d="M 100 62 Q 70 44 46 64 Q 22 90 36 134 Q 56 182 100 168 Q 144 182 164 134 '
                 'Q 178 90 154 64 Q 130 44 100 62 Z" {attrs}/>', LEAF, 6),
        f'<path d="M 56 88 Q 62 74 76 72" fill="none" stroke="{CLOUD}" stroke-width="9" stroke-linecap="round" '
        f'stroke-opacity="0.7"/>',
    ]),
    ("a balloon", [
        outlined('<path d="M 100 148 Q 88 164 104 176 Q 118 188 100 198" {attrs}/>', "none", 4),
        outlined('<path d="M 92 150 L 108 150 L 104 140 L 96 140 Z" {attrs}/>', SKY, 4),
        outlined('<ellipse cx="100" cy="84" rx="56" ry="64" {attrs}/>', SKY, 6),
        f'<path d="M 68 58 Q 76 40 94 38" fill="none" stroke="{CLOUD}" stroke-width="10" stroke-linecap="round" '
        f'stroke-opacity="0.75"/>',
    ]),
    ("a spotted mushroom", [
        outlined('<path d="M 76 110 L 124 110 Q 132 150 126 176 Q 100 186 74 176 Q 68 150 76 110 Z" {attrs}/>',
                 MIST_LIGHT, 6),
        outlined('<path d="M 24 116 Q 26 42 100 34 Q 174 42 176 116 Q 100 132 24 116 Z" {attrs}/>', BERRY, 6),
        f'<circle cx="70" cy="78" r="13" fill="{CLOUD}"/>', f'<circle cx="118" cy="62" r="10" fill="{CLOUD}"/>',
        f'<circle cx="142" cy="96" r="11" fill="{CLOUD}"/>', f'<circle cx="98" cy="100" r="8" fill="{CLOUD}"/>',
    ]),
    ("a sleepy moon with a little star", [
        outlined('<path d="M 118 28 Q 58 36 52 100 Q 58 166 124 172 Q 76 150 76 100 Q 78 50 118 28 Z" {attrs}/>',
                 SUN_LIGHT, 6),
        outlined(f'<polygon points="{star_points(146, 86, 26, 11)}" {{attrs}}/>', SUN, 4),
        f'<path d="M 64 92 Q 70 98 76 92" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
    ]),
]


def picture(index):
    comment, body = PICTURES[index]
    return svg(200, 200, f"memories picture {index}: {comment}, on a clear ground", body)


# ---------------------------------------------------------------- tiles, window, cells, circles

def tile(fill, band, comment, mark=""):
    body = [
        f'<rect x="10" y="18" width="200" height="200" rx="40" fill="{INK}" fill-opacity="0.25"/>',
        f'<rect x="10" y="10" width="200" height="200" rx="40" fill="{fill}" stroke="{INK}" stroke-width="6"/>',
        f'<path d="M 44 24 L 176 24 Q 196 24 196 46 Q 110 36 24 50 Q 24 24 44 24 Z" fill="{band}" '
        f'fill-opacity="0.35"/>',
    ]
    if mark:
        body.append(mark)
    return svg(220, 220, comment, body)


def task_window():
    body = [
        f'<rect x="10" y="20" width="380" height="380" rx="48" fill="{INK}" fill-opacity="0.25"/>',
        f'<rect x="10" y="10" width="380" height="380" rx="48" fill="{CLOUD}" stroke="{INK}" stroke-width="6"/>',
        f'<rect x="30" y="30" width="340" height="340" rx="36" fill="{SKY_LIGHT}" fill-opacity="0.45" '
        f'stroke="{SKY}" stroke-width="6"/>',
        f'<circle cx="60" cy="60" r="9" fill="{SUN}" stroke="{INK}" stroke-width="3"/>',
        f'<circle cx="340" cy="60" r="9" fill="{BERRY}" stroke="{INK}" stroke-width="3"/>',
        f'<circle cx="60" cy="340" r="9" fill="{LEAF}" stroke="{INK}" stroke-width="3"/>',
        f'<circle cx="340" cy="340" r="9" fill="{GRAPE}" stroke="{INK}" stroke-width="3"/>',
    ]
    return svg(400, 400, "the memories task window: a white frame with a Sky inner rim and four coloured studs",
               body)


def disc(size, fill, comment, extra=()):
    c = size / 2
    r = c - 8
    body = [
        f'<circle cx="{c:g}" cy="{c + 6:g}" r="{r:g}" fill="{INK}" fill-opacity="0.25"/>',
        f'<circle cx="{c:g}" cy="{c:g}" r="{r:g}" fill="{fill}" stroke="{INK}" stroke-width="6"/>',
        f'<path d="M {c - r * 0.62:.1f} {c - r * 0.45:.1f} Q {c:g} {c - r * 1.02:.1f} {c + r * 0.62:.1f} '
        f'{c - r * 0.45:.1f} Q {c:g} {c - r * 0.72:.1f} {c - r * 0.62:.1f} {c - r * 0.45:.1f} Z" '
        f'fill="{CLOUD}" fill-opacity="0.3"/>',
    ]
    body.extend(extra)
    return svg(size, size, comment, body)


def number_cover():
    """The circle over a hidden number: a Sun disc (the numbers game's colour on the wheel) with a white
    question mark, so it reads as a number to find and never as the round Tangerine back button."""
    font = Font(DEFAULT_FONT)
    mark, _ = text_path(font, "?", 76, 65, 93, anchor="middle")
    return disc(130, SUN, "the circle that covers a number: a Sun disc with a white question mark",
                ["<!-- \"?\" in DejaVu Sans Bold, as outlines: an ink rim under a white fill -->",
                 f'<path d="{mark}" fill="none" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>',
                 f'<path d="{mark}" fill="{CLOUD}"/>'])


def background():
    """The game screens' sky (as the fifteen and pairs backdrops) with faint bubbles, over a Leaf hill."""
    body = [
        "<defs>",
        '  <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1280">',
        f'    <stop offset="0" stop-color="{SKY}"/>',
        f'    <stop offset="0.7" stop-color="{SKY_LIGHT}"/>',
        '    <stop offset="1" stop-color="#D3F0FD"/>',
        "  </linearGradient>",
        "</defs>",
        '<rect x="0" y="0" width="800" height="1280" fill="url(#sky)"/>',
        # bubbles and a rounded square drifting at the sides, clear of the boards' middle
        f'<g fill="{CLOUD}" fill-opacity="0.25">',
        '  <circle cx="-10" cy="330" r="70"/>',
        '  <circle cx="770" cy="250" r="46"/>',
        '  <circle cx="790" cy="760" r="80"/>',
        '  <circle cx="20" cy="960" r="54"/>',
        '  <rect x="650" y="1000" width="120" height="120" rx="24" transform="rotate(12 710 1060)"/>',
        '  <rect x="-30" y="600" width="90" height="90" rx="18" transform="rotate(-14 15 645)"/>',
        "</g>",
        # the hill with its soft rim of light grass and a few flowers, as on the other game screens
        f'<path d="M -10 1150 Q 200 1080 420 1130 Q 620 1176 810 1110 L 810 1290 L -10 1290 Z" '
        f'fill="{LEAF_LIGHT}"/>',
        f'<path d="M -10 1210 Q 260 1160 520 1206 Q 680 1232 810 1196 L 810 1290 L -10 1290 Z" fill="{LEAF}"/>',
    ]
    for x, y, colour in ((90, 1236, SUN), (300, 1250, BERRY), (610, 1240, CLOUD), (730, 1226, GRAPE)):
        body.append(f'<circle cx="{x}" cy="{y}" r="8" fill="{colour}" stroke="{INK}" stroke-width="3"/>')
    return svg(800, 1280, "backdrop of the memory games: the game screens' sky with faint bubbles over a "
               "green hill", body)


def tray(slots, step, slot, comment, round_slots=False):
    """An Ocean frame round an Ocean dark well exactly under a board of `slots` x `slots` cells `step` px
    apart, with a faint slot of `slot` px under each cell (a disc when `round_slots`). The frame's shadow
    hangs 8 px below, so the well's centre is 4 px above the picture's."""
    board = (slots - 1) * step + slot
    margin = 30
    w, h = board + 2 * margin, board + 2 * margin + 8
    body = [
        f'<rect x="6" y="16" width="{w - 12}" height="{h - 16}" rx="44" fill="{INK}" fill-opacity="0.25"/>',
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 16}" rx="44" fill="{OCEAN}" stroke="{INK}" '
        f'stroke-width="6"/>',
        f'<path d="M 50 14 L {w - 50} 14 Q {w - 16} 14 {w - 14} 40 Q {w / 2:g} 26 14 40 Q 16 14 50 14 Z" '
        f'fill="{CLOUD}" fill-opacity="0.22"/>',
        f'<rect x="{margin - 12}" y="{margin - 12}" width="{board + 24}" height="{board + 24}" rx="24" '
        f'fill="{OCEAN_DARK}" stroke="{INK}" stroke-width="4"/>',
    ]
    for row in range(slots):
        for col in range(slots):
            x, y = margin + col * step, margin + row * step
            if round_slots:
                body.append(f'<circle cx="{x + slot / 2:g}" cy="{y + slot / 2:g}" r="{slot / 2 - 6:g}" '
                            f'fill="{CLOUD}" fill-opacity="0.14"/>')
            else:
                body.append(f'<rect x="{x + 4}" y="{y + 4}" width="{slot - 8}" height="{slot - 8}" '
                            f'rx="{round((slot - 8) * 0.2)}" fill="{CLOUD}" fill-opacity="0.14"/>')
    return svg(w, h, comment, body)


def chip(w, h, fill, comment):
    """A value's pill: a flat shadow, the Ink-outlined pill and a highlight band (the game writes the text)."""
    r = (h - 20) / 2
    body = [
        f'<rect x="6" y="14" width="{w - 12}" height="{h - 20}" rx="{r:g}" fill="{INK}" fill-opacity="0.25"/>',
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 20}" rx="{r:g}" fill="{fill}" stroke="{INK}" '
        f'stroke-width="6"/>',
        f'<path d="M {6 + r:g} 13 L {w - 6 - r:g} 13 Q {w - 16} 13 {w - 14} {6 + r * 0.7:g} '
        f'Q {w / 2:g} {6 + r * 0.45:g} 14 {6 + r * 0.75:g} Q 16 13 {6 + r:g} 13 Z" fill="{CLOUD}" '
        f'fill-opacity="0.22"/>',
    ]
    return svg(w, h, comment, body)


def shine():
    body = [
        "<defs>",
        '  <linearGradient id="glow" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="60">',
        f'    <stop offset="0" stop-color="{SUN_LIGHT}" stop-opacity="0"/>',
        f'    <stop offset="0.5" stop-color="{CLOUD}" stop-opacity="0.9"/>',
        f'    <stop offset="1" stop-color="{SUN_LIGHT}" stop-opacity="0"/>',
        "  </linearGradient>",
        "</defs>",
        f'<rect x="0" y="0" width="{SHINE_WIDTH}" height="60" rx="30" fill="url(#glow)"/>',
    ]
    return svg(SHINE_WIDTH, 60, "the light line that sweeps over the circles as their game starts", body)


def main():
    for index in range(len(PICTURES)):
        write(f"picture/{index}.svg", picture(index))
    write("tile.svg", tile(MIST_LIGHT, CLOUD, "a memories cell's plain tile: a white-mist rounded tile"))
    write("tile_right.svg", tile(LEAF_LIGHT, CLOUD, "a memories cell after a right touch: a Leaf light tile"))
    write("tile_wrong.svg", tile(BERRY_LIGHT, CLOUD, "a memories cell after a wrong touch: a Berry light tile"))
    write("task_window.svg", task_window())
    write("number_cell.svg", disc(130, CLOUD, "a numbers cell: the white disc its number stands on"))
    write("number_cover.svg", number_cover())
    c = CIRCLE / 2
    write("circle.svg", disc(CIRCLE, LEAF, "a plain circle of the circles game: a Leaf disc"))
    write("circle_light.svg", disc(CIRCLE, SUN, "a lit or found circle: a Sun disc with a white glint",
                                   [f'<polygon points="{star_points(c, c + 3, 24, 10)}" fill="{CLOUD}" '
                                    f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>']))
    cross = f"M {c - 21:g} {c - 21:g} L {c + 21:g} {c + 21:g} M {c + 21:g} {c - 21:g} L {c - 21:g} {c + 21:g}"
    write("circle_dark.svg", disc(CIRCLE, BERRY_DARK, "the circle of a wrong touch: a dark Berry disc with a cross",
                                  [f'<path d="{cross}" fill="none" stroke="{INK}" stroke-width="18" '
                                   f'stroke-linecap="round"/>',
                                   f'<path d="{cross}" fill="none" stroke="{CLOUD}" stroke-width="8" '
                                   f'stroke-linecap="round"/>']))
    write("tiles_tray.svg", tray(3, TILE_STEP, TILE_FACE, "tray of the memories grid: an Ocean frame round a dark "
                                 "well with a slot under each tile"))
    write("circles_tray.svg", tray(4, CIRCLE_STEP, CIRCLE, "tray of the circles field: an Ocean frame round a dark "
                                   "well with a slot under each circle", round_slots=True))
    write("step_chip.svg", chip(440, 80, GRAPE, "the memory games' step: a Grape pill; the game writes the step "
                                "on it"))
    write("background.svg", background())
    write("shine.svg", shine())


if __name__ == "__main__":
    main()
