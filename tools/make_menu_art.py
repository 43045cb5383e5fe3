#!/usr/bin/env python3
"""Writes the main menu's art, assets/art/menu/*.svg, in the style of assets/README.md.

The wheel and everything on it is drawn at the wheel's own scale (the menu shows
the wheel at 0.7): the disc (wheel.svg), one badge, card and name picture per
wheel position (badge/K.svg, fon/K.svg, name/K.svg; K = 0 pairs, 1 memories,
2 numbers, 3 circles, 4 fifteen, 5 picture puzzle). Around it: the backdrop,
the mascot, two top ornaments, the light bar, the title (drawn as a mesh), the
subtitle, the wheel's halo, the hint, the leader/site/rate buttons, the two
extra entries (all games, more games) and the leader panel's bubble.
Texts are DejaVu Sans Bold outlines (see word_art.py).
Usage: tools/make_menu_art.py [output-dir]
       tools/make_menu_art.py --lang CODE|all   (the pictures with words, under assets/lang/CODE/art/menu)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from text_outline import text_path  # noqa: E402

from palette import (BERRY, BERRY_DARK, BERRY_LIGHT, CLOUD, GRAPE, GRAPE_LIGHT, INK, LEAF, MIST,  # noqa: E402
                     OCEAN, SKY, SKY_LIGHT, SUN, SUN_LIGHT, TANGERINE)
from word_art import FONT, Words, centred_lines, language_argument, text, write, write_language  # noqa: E402
from shapes import arc_segment, disc, sparkle, star_points, svg  # noqa: E402

# Wheel position k: the game's colour and its name as the spoken clip says it.
GAMES = [
    ("pairs", BERRY, ["Pairs"]),
    ("memories", TANGERINE, ["Memories"]),
    ("numbers", SUN, ["Numbers"]),
    ("circles", LEAF, ["Circles"]),
    ("fifteen", OCEAN, ["Fifteen"]),
    ("picture", GRAPE, ["Picture puzzle"]),
]


def fitted_size(words, width, largest):
    """The largest font size (at most `largest`) at which `words` fit in `width` pixels."""
    return Words().fitted_size(words, width, largest)


# ---------------------------------------------------------------- the wheel and its panels

def wheel():
    cx = cy = 400
    # Segment k faces wheel position k: the panel of position k stands at angle -60k in the wheel's
    # frame (anticlockwise, y up), which is +60k in the SVG's y-down frame.
    body = f'  <circle cx="{cx}" cy="{cy + 8}" r="390" fill="{INK}" fill-opacity="0.25"/>\n'
    body += f'  <circle cx="{cx}" cy="{cy}" r="390" fill="{INK}"/>\n'
    body += f'  <g stroke="{INK}" stroke-width="6" stroke-linejoin="round">\n'
    for k, (name, colour, _) in enumerate(GAMES):
        body += f'    <path d="{arc_segment(cx, cy, 384, 232, 60 * k - 30, 60 * k + 30)}" fill="{colour}"/>\n'
    body += "  </g>\n"
    # a light band on the outer rim of every segment
    body += f'  <g fill="{CLOUD}" fill-opacity="0.22">\n'
    for k in range(6):
        body += f'    <path d="{arc_segment(cx, cy, 372, 340, 60 * k - 26, 60 * k + 26)}"/>\n'
    body += "  </g>\n"
    # studs between the segments
    for k in range(6):
        a = math.radians(60 * k + 30)
        body += (f'  <circle cx="{cx + 308 * math.cos(a):.1f}" cy="{cy + 308 * math.sin(a):.1f}" r="14" '
                 f'fill="{CLOUD}" stroke="{INK}" stroke-width="4"/>\n')
    # the inner disc with a faint ring and the hub
    body += f'  <circle cx="{cx}" cy="{cy}" r="232" fill="{CLOUD}" stroke="{INK}" stroke-width="6"/>\n'
    body += f'  <circle cx="{cx}" cy="{cy}" r="196" fill="none" stroke="{SKY_LIGHT}" stroke-width="10"/>\n'
    for k in range(6):
        a = math.radians(60 * k)
        body += (f'  <line x1="{cx + 60 * math.cos(a):.1f}" y1="{cy + 60 * math.sin(a):.1f}" '
                 f'x2="{cx + 180 * math.cos(a):.1f}" y2="{cy + 180 * math.sin(a):.1f}" stroke="{MIST}" '
                 f'stroke-width="16" stroke-linecap="round"/>\n')
    body += f'  <circle cx="{cx}" cy="{cy}" r="62" fill="{SUN}" stroke="{INK}" stroke-width="6"/>\n'
    body += f'  <circle cx="{cx}" cy="{cy}" r="24" fill="{CLOUD}" stroke="{INK}" stroke-width="4"/>\n'
    return svg(800, 800, body, "the game wheel: six segments, one per wheel position (0 at the right, "
               "then clockwise on screen), a white inner disc and a golden hub")


def halo():
    body = ""
    for r, opacity in ((430, 0.10), (400, 0.14), (370, 0.18)):
        body += f'  <circle cx="440" cy="440" r="{r}" fill="{CLOUD}" fill-opacity="{opacity}"/>\n'
    return svg(880, 880, body, "soft light rings behind the wheel (flat, no blur)")


def badge_icon(k, cx, cy, colour):
    """The game's icon on the badge's white face (about 100 px across)."""
    if k == 0:  # pairs: two cards, each with a heart
        out = ""
        for dx, turn, fill in ((-18, -12, BERRY_LIGHT), (18, 12, BERRY)):
            out += (f'  <g transform="rotate({turn} {cx + dx} {cy})">\n'
                    f'    <rect x="{cx + dx - 24}" y="{cy - 34}" width="48" height="68" rx="10" fill="{fill}" '
                    f'stroke="{INK}" stroke-width="4"/>\n'
                    f'    <path d="M {cx + dx} {cy + 12} C {cx + dx - 20} {cy - 2} {cx + dx - 12} {cy - 20} '
                    f'{cx + dx} {cy - 9} C {cx + dx + 12} {cy - 20} {cx + dx + 20} {cy - 2} {cx + dx} {cy + 12} Z" '
                    f'fill="{CLOUD}" stroke="{INK}" stroke-width="3"/>\n  </g>\n')
        return out
    if k == 1:  # memories: a light bulb
        return (f'  <path d="M {cx} {cy - 40} C {cx + 30} {cy - 40} {cx + 36} {cy - 10} {cx + 22} {cy + 8} '
                f'C {cx + 14} {cy + 18} {cx + 14} {cy + 22} {cx + 14} {cy + 26} L {cx - 14} {cy + 26} '
                f'C {cx - 14} {cy + 22} {cx - 14} {cy + 18} {cx - 22} {cy + 8} C {cx - 36} {cy - 10} '
                f'{cx - 30} {cy - 40} {cx} {cy - 40} Z" fill="{SUN}" stroke="{INK}" stroke-width="4" '
                f'stroke-linejoin="round"/>\n'
                f'  <rect x="{cx - 14}" y="{cy + 26}" width="28" height="14" rx="4" fill="{MIST}" '
                f'stroke="{INK}" stroke-width="4"/>\n'
                f'  <path d="M {cx - 10} {cy - 24} Q {cx - 20} {cy - 14} {cx - 16} {cy - 2}" fill="none" '
                f'stroke="{CLOUD}" stroke-width="6" stroke-linecap="round"/>\n')
    if k == 2:  # numbers: "123"
        return text("123", 44, cx, cy + 16, fill=colour, rim=10, shadow=False)
    if k == 3:  # circles: three circles, one lit
        out = ""
        for dx, dy, fill in ((-22, 14, MIST), (22, 14, LEAF), (0, -24, MIST)):
            out += f'  <circle cx="{cx + dx}" cy="{cy + dy}" r="18" fill="{fill}" stroke="{INK}" stroke-width="4"/>\n'
        return out
    if k == 4:  # fifteen: a small board with one gap
        out = ""
        for row in range(3):
            for col in range(3):
                if row == 2 and col == 2:
                    continue
                x = cx - 39 + col * 27
                y = cy - 39 + row * 27
                out += (f'  <rect x="{x}" y="{y}" width="24" height="24" rx="5" fill="{OCEAN}" '
                        f'stroke="{INK}" stroke-width="3"/>\n')
        return out
    # picture puzzle: a framed landscape with a sun and a missing corner piece
    return (f'  <rect x="{cx - 38}" y="{cy - 32}" width="76" height="64" rx="8" fill="{SKY_LIGHT}" '
            f'stroke="{INK}" stroke-width="4"/>\n'
            f'  <path d="M {cx - 36} {cy + 22} L {cx - 12} {cy - 6} L {cx + 4} {cy + 10} L {cx + 14} {cy} '
            f'L {cx + 36} {cy + 22} L {cx + 36} {cy + 30} L {cx - 36} {cy + 30} Z" fill="{LEAF}"/>\n'
            f'  <circle cx="{cx + 18}" cy="{cy - 14}" r="9" fill="{SUN}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <rect x="{cx - 38}" y="{cy - 32}" width="76" height="64" rx="8" fill="none" '
            f'stroke="{INK}" stroke-width="4"/>\n'
            f'  <rect x="{cx + 2}" y="{cy + 2}" width="36" height="30" fill="{GRAPE}" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/>\n')


def badge(k):
    name, colour, _ = GAMES[k]
    body = disc(100, 100, 90, colour)
    body += f'  <circle cx="100" cy="100" r="66" fill="{CLOUD}" stroke="{INK}" stroke-width="4"/>\n'
    body += badge_icon(k, 100, 100, colour)
    return svg(200, 208, body, f"wheel badge of position {k} ({name}): the game's disc with its icon")


CARD_W, CARD_H = 450, 170


def fon(k):
    name, colour, _ = GAMES[k]
    w, h = CARD_W - 12, CARD_H - 18
    r = round(h * 0.2)
    body = (f'  <rect x="6" y="14" width="{w}" height="{h}" rx="{r}" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  <rect x="6" y="6" width="{w}" height="{h}" rx="{r}" fill="{colour}" stroke="{INK}" '
            f'stroke-width="6"/>\n'
            f'  <path d="M {6 + r} 16 L {w - r} 16 Q {w - 4} 16 {w - 4} {16 + r} L {w - 4} 46 '
            f'Q {w / 2} 34 16 56 L 16 {16 + r} Q 16 16 {6 + r} 16 Z" fill="{CLOUD}" fill-opacity="0.22"/>\n')
    return svg(CARD_W, CARD_H, body, f"card of wheel position {k} ({name}): unfolds from the badge to the right")


def rail():
    """The rail from the wheel's rim to a slid-out badge; it unfolds with the card."""
    w, h = 280, 48
    body = (f'  <rect x="4" y="14" width="{w - 8}" height="28" rx="14" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  <rect x="4" y="8" width="{w - 8}" height="28" rx="14" fill="{MIST}" stroke="{INK}" stroke-width="5"/>\n'
            f'  <rect x="16" y="14" width="{w - 32}" height="6" rx="3" fill="{CLOUD}" fill-opacity="0.8"/>\n')
    for x in (70, 150, 230):
        body += f'  <circle cx="{x}" cy="22" r="6" fill="{SKY_LIGHT}" stroke="{INK}" stroke-width="3"/>\n'
    return svg(w, h, body, "rail between the wheel's rim and the front badge")


NAME_W, NAME_H = 330, 130
NAME_MARGIN = 26  # clear of the badge on the left and the card's rounded end on the right


def name_picture(k, words=Words()):
    """The name on one line: every one-word name at the size the longest of them fits, a longer name
    (two words) as large as it fits, on two lines where one would be too small to read."""
    name, _, (english,) = GAMES[k]
    room = NAME_W - 2 * NAME_MARGIN
    english_single = min(fitted_size(g[2][0], room, 64) for g in GAMES if " " not in g[2][0])
    # in a language, the names of the English one-word names share a size too, never larger than theirs
    single = min([english_single] + [words.fitted_size(words(g[2][0]), room, 64) for g in GAMES
                                     if " " not in g[2][0]])
    size, lines = words.fit(english, room, single, english_single, two_lines=46)
    body = centred_lines(lines, size, NAME_W / 2, NAME_H / 2 + size * 0.36, size, leading=1.05, words=words)
    return svg(NAME_W, NAME_H, body, f"name of wheel position {k} ({name}), as its spoken name says it")


# ---------------------------------------------------------------- around the wheel

def background():
    body = (f'  <defs>\n    <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1280">\n'
            f'      <stop offset="0" stop-color="{GRAPE}"/>\n      <stop offset="0.45" stop-color="{OCEAN}"/>\n'
            f'      <stop offset="1" stop-color="{SKY}"/>\n    </linearGradient>\n'
            f'    <linearGradient id="band" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="340">\n'
            f'      <stop offset="0" stop-color="{INK}" stop-opacity="0.14"/>\n'
            f'      <stop offset="0.7" stop-color="{INK}" stop-opacity="0.1"/>\n'
            f'      <stop offset="1" stop-color="{INK}" stop-opacity="0"/>\n    </linearGradient>\n  </defs>\n'
            f'  <rect x="0" y="0" width="800" height="1280" fill="url(#sky)"/>\n')
    # rays from the wheel's hub at the left edge (design point 0, 620)
    body += f'  <g fill="{CLOUD}" fill-opacity="0.07">\n'
    for i in range(-5, 6, 2):
        a0, a1 = math.radians(i * 9 - 4), math.radians(i * 9 + 4)
        body += (f'    <path d="M 0 620 L {1600 * math.cos(a0):.0f} {620 + 1600 * math.sin(a0):.0f} '
                 f'L {1600 * math.cos(a1):.0f} {620 + 1600 * math.sin(a1):.0f} Z"/>\n')
    body += "  </g>\n"
    # a calm header band that fades out below the subtitle, and a soft floor
    body += (f'  <rect x="0" y="0" width="800" height="340" fill="url(#band)"/>\n'
             f'  <path d="M 0 1040 Q 400 960 800 1040 L 800 1280 L 0 1280 Z" fill="{CLOUD}" fill-opacity="0.14"/>\n')
    confetti = [(120, 380, SUN), (700, 360, BERRY), (560, 980, LEAF), (262, 1236, TANGERINE),
                (740, 1240, GRAPE_LIGHT), (460, 760, SKY_LIGHT), (760, 860, SUN)]
    for x, y, colour in confetti:
        body += f'  <circle cx="{x}" cy="{y}" r="9" fill="{colour}" stroke="{INK}" stroke-width="3"/>\n'
    for x, y, r in ((250, 330, 16), (660, 700, 14), (380, 1180, 12)):
        body += sparkle(x, y, r)
    return svg(800, 1280, body, "main menu backdrop: Grape-Ocean-Sky sky, rays from the wheel's hub at the "
               "left edge, a header band, confetti")


def mascot():
    """The brain of the logo, standing and waving: the player's companion under the wheel."""
    cx, cy = 130, 118
    bumps = [(-38, -16, 24), (-12, -34, 25), (18, -33, 25), (43, -14, 23), (42, 16, 22),
             (18, 32, 22), (-16, 33, 22), (-42, 14, 23), (0, 0, 40)]
    scale = 1.5
    body = f'  <ellipse cx="{cx}" cy="244" rx="70" ry="10" fill="{INK}" fill-opacity="0.25"/>\n'
    # legs and arms (behind the brain)
    body += (f'  <g stroke="{INK}" stroke-width="10" stroke-linecap="round" fill="none">\n'
             f'    <path d="M {cx - 24} 180 L {cx - 30} 232"/>\n    <path d="M {cx + 24} 180 L {cx + 30} 232"/>\n'
             f'    <path d="M {cx - 90} 128 Q {cx - 108} 116 {cx - 110} 84"/>\n'
             f'    <path d="M {cx + 90} 134 Q {cx + 104} 150 {cx + 107} 176"/>\n  </g>\n'
             f'  <ellipse cx="{cx - 34}" cy="236" rx="20" ry="10" fill="{TANGERINE}" stroke="{INK}" stroke-width="4"/>\n'
             f'  <ellipse cx="{cx + 34}" cy="236" rx="20" ry="10" fill="{TANGERINE}" stroke="{INK}" stroke-width="4"/>\n'
             f'  <circle cx="{cx - 110}" cy="78" r="13" fill="{CLOUD}" stroke="{INK}" stroke-width="4"/>\n'
             f'  <circle cx="{cx + 107}" cy="182" r="13" fill="{CLOUD}" stroke="{INK}" stroke-width="4"/>\n')
    ring = lambda fill, stroke: "".join(
        f'    <circle cx="{cx + dx * scale:.1f}" cy="{cy + dy * scale:.1f}" r="{r * scale:.1f}"/>\n'
        for dx, dy, r in bumps)
    body += f'  <g fill="{INK}" stroke="{INK}" stroke-width="12">\n{ring(INK, INK)}  </g>\n'
    body += f'  <g fill="{BERRY_LIGHT}">\n{ring(BERRY_LIGHT, None)}  </g>\n'
    body += (f'  <g fill="none" stroke="{BERRY_DARK}" stroke-width="5" stroke-linecap="round">\n'
             f'    <path d="M {cx + 3} {cy - 81} Q {cx - 6} {cy - 57} {cx + 6} {cy - 39}"/>\n'
             f'    <path d="M {cx - 66} {cy - 39} Q {cx - 45} {cy - 48} {cx - 36} {cy - 30}"/>\n'
             f'    <path d="M {cx + 45} {cy - 63} Q {cx + 39} {cy - 45} {cx + 57} {cy - 36}"/>\n'
             f'    <path d="M {cx + 72} {cy + 3} Q {cx + 57} {cy + 9} {cx + 60} {cy + 30}"/>\n  </g>\n')
    body += (f'  <circle cx="{cx - 22}" cy="{cy - 2}" r="9" fill="{INK}"/>\n'
             f'  <circle cx="{cx + 22}" cy="{cy - 2}" r="9" fill="{INK}"/>\n'
             f'  <circle cx="{cx - 19}" cy="{cy - 5}" r="3" fill="{CLOUD}"/>\n'
             f'  <circle cx="{cx + 25}" cy="{cy - 5}" r="3" fill="{CLOUD}"/>\n'
             f'  <circle cx="{cx - 40}" cy="{cy + 20}" r="9" fill="{BERRY}" fill-opacity="0.6"/>\n'
             f'  <circle cx="{cx + 40}" cy="{cy + 20}" r="9" fill="{BERRY}" fill-opacity="0.6"/>\n'
             f'  <path d="M {cx - 20} {cy + 20} Q {cx} {cy + 44} {cx + 20} {cy + 20} Z" fill="{INK}" '
             f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
             f'  <path d="M {cx - 9} {cy + 31} Q {cx} {cy + 38} {cx + 9} {cy + 31}" fill="none" stroke="{BERRY}" '
             f'stroke-width="5" stroke-linecap="round"/>\n')
    return svg(260, 260, body, "the mascot: the logo's brain with arms and legs, waving")


def ornament(mirrored):
    """A golden star rosette on a Grape disc with twinkles (the right one mirrored)."""
    body = disc(70, 66, 54, GRAPE)
    body += f'  <circle cx="70" cy="66" r="40" fill="{GRAPE_LIGHT}" stroke="{INK}" stroke-width="4"/>\n'
    body += (f'  <polygon points="{star_points(70, 68, 32, 14)}" fill="{SUN}" stroke="{INK}" stroke-width="4" '
             f'stroke-linejoin="round"/>\n')
    sx = 124 if not mirrored else 16
    body += sparkle(sx, 18, 14, SUN_LIGHT)
    body += sparkle(140 - sx, 122, 9, CLOUD)
    side = "right" if mirrored else "left"
    return svg(140, 140, body, f"top {side} ornament: a gold star rosette on a Grape disc")


def light_bar():
    """One slice of the light bar; the menu stretches it 17.6 times to the side it unfolds to. Opaque
    through and through: the two halves overlap a little at the middle, where a soft edge would show
    as a seam."""
    body = (f'  <rect x="0" y="2" width="20" height="14" fill="{INK}"/>\n'
            f'  <rect x="0" y="5" width="20" height="8" fill="{SUN}"/>\n'
            f'  <rect x="0" y="7" width="20" height="3" fill="{SUN_LIGHT}"/>\n')
    return svg(20, 18, body, "a slice of the golden light bar, stretched sideways when it unfolds")


def title():
    gap, w = 18, 480
    size = fitted_size("Brain Wheel", w - gap - 50, 84)
    _, brain = text_path(FONT, "Brain", size, 0, 0)
    _, wheel_width = text_path(FONT, "Wheel", size, 0, 0)
    left = (w - (brain + gap + wheel_width)) / 2
    body = text("Brain", size, left, 96, fill=SUN, rim=14, anchor="start")
    body += text("Wheel", size, left + brain + gap, 96, fill=CLOUD, rim=14, anchor="start")
    return svg(w, 130, body, "the menu's title \"Brain Wheel\" (drawn as a mesh that fades in)")


def subtitle(words=Words()):
    size, lines = words.fit("Train your brain!", 380, 40, 40)
    body = centred_lines(lines, size, 200, 48, 40, rim=10, words=words)
    return svg(400, 70, body, "subtitle under the light bars")


def hint(words=Words()):
    # the pill is as wide as the English words need, in every language
    _, english = text_path(FONT, "Tap the wheel", 30, 0, 0)
    w, h = round(84 + english + 26), 76
    body = (f'  <rect x="6" y="14" width="{w - 12}" height="{h - 20}" rx="28" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  <rect x="6" y="6" width="{w - 12}" height="{h - 20}" rx="28" fill="{CLOUD}" stroke="{INK}" '
            f'stroke-width="6"/>\n'
            f'  <path d="M 26 34 L 50 16 L 50 26 L 70 26 L 70 42 L 50 42 L 50 52 Z" fill="{SUN}" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/>\n')
    size, lines = words.fit("Tap the wheel", w - 84 - 20, 30, 30, two_lines=22)
    body += centred_lines(lines, size, 84, 45, 30, fill=INK, rim=0, shadow=False, anchor="start", words=words)
    return svg(w, h, body, "hint: an arrow pointing to the wheel, \"Tap the wheel\"")


def round_button(colour, icon, what):
    body = disc(60, 56, 50, colour)
    body += (f'  <path d="M 28 40 Q 36 20 60 16 Q 84 20 92 40 Q 60 28 28 40 Z" fill="{CLOUD}" '
             f'fill-opacity="0.22"/>\n')
    return svg(120, 124, body + icon, what)


def leader_button():
    icon = (f'  <path d="M 40 30 L 80 30 L 78 54 Q 74 72 60 74 Q 46 72 42 54 Z" fill="{SUN}" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <path d="M 41 36 Q 26 36 30 48 Q 34 58 44 60" fill="none" stroke="{INK}" stroke-width="4" '
            f'stroke-linecap="round"/>\n'
            f'  <path d="M 79 36 Q 94 36 90 48 Q 86 58 76 60" fill="none" stroke="{INK}" stroke-width="4" '
            f'stroke-linecap="round"/>\n'
            f'  <rect x="54" y="74" width="12" height="8" fill="{SUN}" stroke="{INK}" stroke-width="4"/>\n'
            f'  <rect x="42" y="82" width="36" height="10" rx="4" fill="{SUN}" stroke="{INK}" stroke-width="4"/>\n')
    return round_button(GRAPE, icon, "leader button: a gold cup on a Grape disc")


def site_button():
    icon = ""
    for i, fill in enumerate((SUN, BERRY, LEAF, CLOUD)):
        x = 36 + (i % 2) * 26
        y = 30 + (i // 2) * 26
        icon += f'  <rect x="{x}" y="{y}" width="22" height="22" rx="5" fill="{fill}" stroke="{INK}" stroke-width="4"/>\n'
    return round_button(OCEAN, icon, "site button: four app tiles on an Ocean disc (the publisher's games)")


def rate_button():
    icon = (f'  <polygon points="{star_points(60, 58, 32, 14)}" fill="{SUN}" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/>\n')
    return round_button(BERRY, icon, "rate button: a gold star on a Berry disc")


def entry(colour, icon, caption, what):
    w, h = 170, 180
    body = (f'  <rect x="25" y="18" width="120" height="112" rx="24" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  <rect x="25" y="10" width="120" height="112" rx="24" fill="{colour}" stroke="{INK}" '
            f'stroke-width="6"/>\n'
            f'  <path d="M 37 32 Q 37 20 49 20 L 121 20 Q 133 20 133 32 L 133 40 Q 85 32 37 46 Z" fill="{CLOUD}" '
            f'fill-opacity="0.22"/>\n')
    body += icon
    # the caption is the game's own text, drawn under the tile at run time; the picture keeps its room,
    # so that a touch on the caption opens the entry too
    return svg(w, h, body, what + f" (the caption \"{caption}\" is drawn under it by the game)")


def all_games_entry():
    icon = ""
    for i, fill in enumerate((BERRY, SUN, OCEAN)):
        y = 38 + i * 26
        icon += (f'  <circle cx="52" cy="{y + 8}" r="9" fill="{fill}" stroke="{INK}" stroke-width="3"/>\n'
                 f'  <rect x="68" y="{y}" width="56" height="16" rx="8" fill="{CLOUD}" stroke="{INK}" stroke-width="3"/>\n')
    return entry(LEAF, icon, "All games", "entry to the button menu: a list of games on a Leaf tile")


def more_games_entry():
    icon = (f'  <rect x="47" y="52" width="76" height="54" rx="8" fill="{BERRY}" stroke="{INK}" stroke-width="4"/>\n'
            f'  <rect x="41" y="38" width="88" height="20" rx="6" fill="{BERRY_LIGHT}" stroke="{INK}" stroke-width="4"/>\n'
            f'  <rect x="78" y="38" width="14" height="68" fill="{SUN}" stroke="{INK}" stroke-width="4"/>\n'
            f'  <path d="M 85 38 Q 66 14 58 28 Q 54 38 85 38 Q 104 14 112 28 Q 116 38 85 38 Z" fill="{SUN}" '
            f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n')
    return entry(TANGERINE, icon, "More games", "cross-promotion entry: a gift on a Tangerine tile")


def leader_bubble():
    """The mascot's speech bubble: room for the title, a record line for each of the six games (with air
    between them, and room for a long one to take two lines) and the progress entry, its tail pointing
    down to the mascot's head."""
    w, h = 640, 620  # narrow enough to leave the leader button beside it clear
    bottom = h - 42  # the card's lower edge; the tail hangs below it
    tail = (410, 432, 370)  # where the tail leaves the card, its tip x, where it comes back

    def outline(dy):
        return (f'M 52 {8 + dy} L {w - 52} {8 + dy} Q {w - 8} {8 + dy} {w - 8} {52 + dy} '
                f'L {w - 8} {bottom - 44 + dy} Q {w - 8} {bottom + dy} {w - 52} {bottom + dy} '
                f'L {tail[0]} {bottom + dy} L {tail[1]} {bottom + 32 + dy} L {tail[2]} {bottom + dy} '
                f'L 52 {bottom + dy} Q 8 {bottom + dy} 8 {bottom - 44 + dy} L 8 {52 + dy} Q 8 {8 + dy} 52 {8 + dy} Z')

    body = (f'  <path d="{outline(8)}" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  <path d="{outline(0)}" fill="{CLOUD}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
            f'  <rect x="26" y="26" width="{w - 52}" height="{bottom - 44}" rx="28" fill="none" '
            f'stroke="{SKY_LIGHT}" stroke-width="6"/>\n')
    return svg(w, h, body, "leader panel: the mascot's white speech bubble with a Sky inner rim, like the "
               "game's other panels; the record texts are drawn over it")


def progress_entry():
    """The records panel's way to the progress screen: an Ocean pill; its text is the game's."""
    w, h = 360, 84
    r = (h - 20) / 2
    body = (f'  <rect x="6" y="14" width="{w - 12}" height="{h - 20}" rx="{r:.0f}" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  <rect x="6" y="6" width="{w - 12}" height="{h - 20}" rx="{r:.0f}" fill="{OCEAN}" stroke="{INK}" '
            f'stroke-width="6"/>\n'
            f'  <rect x="{6 + r:.0f}" y="12" width="{w - 12 - 2 * r:.0f}" height="{r * 0.5:.0f}" rx="{r * 0.25:.0f}" '
            f'fill="{CLOUD}" fill-opacity="0.22"/>\n')
    return svg(w, h, body, "the records panel's entry to the progress screen: an Ocean pill the game writes on")


def worded(words):
    """The pictures that carry words, in the language of `words`."""
    files = {"subtitle": subtitle(words), "hint": hint(words)}
    for k in range(6):
        files[f"name/{k}"] = name_picture(k, words)
    return files


def main():
    codes, argv = language_argument(sys.argv)
    for code in codes:
        if code != "en":
            write_language("make_menu_art", code, worded, os.path.join("art", "menu"))
            continue
        root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        out = argv[1] if len(argv) > 1 else os.path.join(root, "assets", "art", "menu")
        files = {
            "wheel": wheel(), "wheel_halo": halo(), "background": background(), "mascot": mascot(),
            "ornament_left": ornament(False), "ornament_right": ornament(True), "light_bar": light_bar(),
            "title": title(), "button_leader": leader_button(), "button_site": site_button(),
            "button_rate": rate_button(), "entry_all_games": all_games_entry(),
            "entry_more_games": more_games_entry(), "leader_panel": leader_bubble(),
            "progress_entry": progress_entry(), "rail": rail(),
        }
        for k in range(6):
            files[f"badge/{k}"] = badge(k)
            files[f"fon/{k}"] = fon(k)
        files.update(worded(Words()))
        write(out, files)
        print(f"make_menu_art: wrote {len(files)} files under {out}")


if __name__ == "__main__":
    main()
