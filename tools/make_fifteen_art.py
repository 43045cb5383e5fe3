#!/usr/bin/env python3
"""Writes the fifteen scenes' art, assets/art/fifteen/*.svg (except picture.svg), in the style of
assets/README.md.

  background.svg    the backdrop of both fifteen scenes: a bright sky over a hill
  board_tray.svg    the number board's tray: an Ocean frame round a dark well with sixteen slots,
                    the solved order faintly in them (what the player sees before a deal)
  picture_tray.svg  the picture board's tray, the same frame sized for the picture's 720 px board
  tile_frame.svg    laid over every picture tile: a rounded Ink edge, the corners in the well's
                    colour, so the tiles read as tiles
  hole_slot.svg     laid over the picture board's black empty tile instead: one slot of the tray, so
                    the hole reads as the tray showing through
  goal_card.svg     the white card under the picture game's small picture of the goal
  goal.svg          that picture: the board's square of picture.svg, drawn small
  time_chip.svg     the running time's pill
  banner.svg        the win message's pill
  chip.svg          the pills of the two result lines

Texts are DejaVu Sans Bold outlines (see text_outline.py).
Usage: tools/make_fifteen_art.py [output-dir]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_menu_art import (CLOUD, FONT, GRAPE, INK, LEAF, OCEAN, SKY, SKY_LIGHT, BERRY,  # noqa: E402
                           svg)
from text_outline import text_path  # noqa: E402

LEAF_LIGHT = "#AEE5AF"
OCEAN_DARK = "#2E67BA"  # Ocean mixed 30 % with Ink: the wells the tiles sit in

# The number board is four tiles of 533.33 / 4 px; the picture board four of 180 px.
NUMBER_BOARD = 1600 / 3
PICTURE_BOARD = 720


def background():
    body = (f'  <defs>\n    <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1280">\n'
            f'      <stop offset="0" stop-color="{SKY}"/>\n      <stop offset="0.7" stop-color="{SKY_LIGHT}"/>\n'
            f'      <stop offset="1" stop-color="#D3F0FD"/>\n    </linearGradient>\n  </defs>\n'
            f'  <rect x="0" y="0" width="800" height="1280" fill="url(#sky)"/>\n')
    # faint tiles drifting in the sky, kept clear of the board's middle
    body += f'  <g fill="{CLOUD}" fill-opacity="0.25">\n'
    for x, y, size, turn in ((-40, 40, 170, -12), (650, 30, 130, 10), (660, 840, 180, -8), (-30, 880, 150, 14),
                             (560, 1010, 90, 6)):
        c = x + size / 2, y + size / 2
        body += (f'    <rect x="{x}" y="{y}" width="{size}" height="{size}" rx="{round(size * 0.2)}" '
                 f'transform="rotate({turn} {c[0]:.0f} {c[1]:.0f})"/>\n')
    body += "  </g>\n"
    # a hill with a soft rim of light grass, and a few flowers as small outlined dots
    body += (f'  <path d="M -10 1150 Q 200 1080 420 1130 Q 620 1176 810 1110 L 810 1290 L -10 1290 Z" '
             f'fill="{LEAF_LIGHT}"/>\n'
             f'  <path d="M -10 1210 Q 260 1160 520 1206 Q 680 1232 810 1196 L 810 1290 L -10 1290 Z" '
             f'fill="{LEAF}"/>\n')
    for x, y, colour in ((90, 1236, "#FFC93C"), (300, 1250, BERRY), (610, 1240, CLOUD), (730, 1226, GRAPE)):
        body += f'  <circle cx="{x}" cy="{y}" r="8" fill="{colour}" stroke="{INK}" stroke-width="3"/>\n'
    return svg(800, 1280, body, "backdrop of the fifteen scenes: a bright sky with faint tiles over a green hill")


def tray(size, board, slots, what, numbers=False):
    """An Ocean frame of `size` px round a dark well that holds a `board` px board of `slots` x `slots`."""
    margin = (size - board) / 2
    body = (f'  <rect x="6" y="16" width="{size - 12}" height="{size - 16}" rx="44" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  <rect x="6" y="6" width="{size - 12}" height="{size - 16}" rx="44" fill="{OCEAN}" stroke="{INK}" '
            f'stroke-width="6"/>\n'
            f'  <path d="M 50 14 L {size - 50} 14 Q {size - 16} 14 {size - 14} 40 Q {size / 2} 26 14 40 '
            f'Q 16 14 50 14 Z" fill="{CLOUD}" fill-opacity="0.22"/>\n')
    # the well: exactly under the board, with a thin Ink edge so the frame reads as raised
    well = margin - 6
    body += (f'  <rect x="{well:.1f}" y="{well:.1f}" width="{board + 12:.1f}" height="{board + 12:.1f}" rx="18" '
             f'fill="{OCEAN_DARK}" stroke="{INK}" stroke-width="4"/>\n')
    cell = board / slots
    inset = max(5.0, cell * 0.05)
    for row in range(slots):
        for col in range(slots):
            x, y = margin + col * cell + inset, margin + row * cell + inset
            w = cell - 2 * inset
            body += (f'  <rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{w:.1f}" rx="{w * 0.2:.1f}" '
                     f'fill="{CLOUD}" fill-opacity="0.14"/>\n')
            k = row * slots + col + 1
            if numbers and k < slots * slots:
                d, _ = text_path(FONT, str(k), round(cell * 0.42), x + w / 2, y + w / 2 + cell * 0.15, "middle")
                body += f'  <!-- "{k}" -->\n  <path d="{d}" fill="{CLOUD}" fill-opacity="0.3"/>\n'
    return svg(size, size, body, what)


def tile_frame():
    s, r = 180, 28
    # everything outside a rounded square, in the well's colour (even-odd: the square's ring only)
    corners = (f'M 0 0 H {s} V {s} H 0 Z M {r} 3 H {s - r} Q {s - 3} 3 {s - 3} {r} V {s - r} '
               f'Q {s - 3} {s - 3} {s - r} {s - 3} H {r} Q 3 {s - 3} 3 {s - r} V {r} Q 3 3 {r} 3 Z')
    body = (f'  <path d="{corners}" fill="{OCEAN_DARK}" fill-rule="evenodd"/>\n'
            f'  <rect x="5" y="5" width="{s - 10}" height="{s - 10}" rx="{r - 3}" fill="none" stroke="{INK}" '
            f'stroke-width="6"/>\n'
            f'  <rect x="11" y="11" width="{s - 22}" height="{s - 22}" rx="{r - 9}" fill="none" stroke="{CLOUD}" '
            f'stroke-opacity="0.45" stroke-width="3"/>\n')
    return svg(s, s, body, "edge of a picture tile: a rounded Ink outline with the well's colour in the corners")


def hole_slot():
    """The picture board's hole: the well with one slot, exactly as the tray draws a slot of a 180 px cell
    (inset 9 px, corners 20 %), covering the whole cell so none of the black tile under it shows."""
    s, inset = 180, 9
    w = s - 2 * inset
    body = (f'  <rect x="0" y="0" width="{s}" height="{s}" fill="{OCEAN_DARK}"/>\n'
            f'  <rect x="{inset}" y="{inset}" width="{w}" height="{w}" rx="{w * 0.2:.1f}" fill="{CLOUD}" '
            f'fill-opacity="0.14"/>\n')
    return svg(s, s, body, "the picture board's hole: a slot of the tray, laid over the black empty tile")


GOAL = 170  # px: the goal picture's side


def goal(root):
    """The picture game's goal: the board's square of picture.svg (x 40..760, y 280..1000), small. The
    same drawing, so it stays crisp at its own size rather than a big texture scaled far down."""
    with open(os.path.join(root, "assets", "art", "fifteen", "picture.svg")) as f:
        picture = f.read()
    start = picture.index(">", picture.index("<svg")) + 1
    end = picture.rindex("</svg>")
    scale = GOAL / PICTURE_BOARD
    body = (f'  <g transform="scale({scale:.6f}) translate(-40 -280)">\n{picture[start:end]}  </g>\n')
    return svg(GOAL, GOAL, body, "the picture game's goal: the board's square of picture.svg, made from it "
               "by make_fifteen_art.py")


def goal_card():
    """The card under the picture game's small picture of the goal: white, like a photo's border."""
    s = 190
    body = (f'  <rect x="6" y="14" width="{s - 12}" height="{s - 16}" rx="22" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  <rect x="6" y="6" width="{s - 12}" height="{s - 16}" rx="22" fill="{CLOUD}" stroke="{INK}" '
            f'stroke-width="5"/>\n')
    return svg(s, s, body, "card under the picture game's small picture of the goal")


def pill(w, h, colour, what):
    r = (h - 20) / 2
    body = (f'  <rect x="6" y="14" width="{w - 12}" height="{h - 20}" rx="{r:.0f}" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  <rect x="6" y="6" width="{w - 12}" height="{h - 20}" rx="{r:.0f}" fill="{colour}" stroke="{INK}" '
            f'stroke-width="6"/>\n'
            f'  <path d="M {6 + r:.0f} 13 L {w - 6 - r:.0f} 13 Q {w - 16} 13 {w - 14} {6 + r * 0.7:.0f} '
            f'Q {w / 2} {6 + r * 0.45:.0f} 14 {6 + r * 0.75:.0f} Q 16 13 {6 + r:.0f} 13 Z" fill="{CLOUD}" '
            f'fill-opacity="0.22"/>\n')
    return svg(w, h, body, what)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "art", "fifteen")
    files = {
        "background": background(),
        "board_tray": tray(612, NUMBER_BOARD, 4, "tray of the number board: an Ocean frame round a dark well; "
                           "its slots show the solved order faintly until a board is dealt", numbers=True),
        "picture_tray": tray(790, PICTURE_BOARD, 4, "tray of the picture board: an Ocean frame round a dark well"),
        "tile_frame": tile_frame(),
        "hole_slot": hole_slot(),
        "goal_card": goal_card(),
        "goal": goal(root),
        "time_chip": pill(320, 80, GRAPE, "running time of the number fifteen game: a Grape pill"),
        "banner": pill(560, 140, BERRY, "win banner of the number fifteen scene: a Berry pill; the game writes "
                       "its win message on it"),
        "chip": pill(560, 90, OCEAN, "result chip of the number fifteen scene: an Ocean pill; the game writes "
                     "its time on it"),
    }
    for name, content in files.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(content)
    print(f"make_fifteen_art: wrote {len(files)} files under {out}")


if __name__ == "__main__":
    main()
