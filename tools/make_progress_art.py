#!/usr/bin/env python3
"""Writes the progress screen's art, assets/art/progress/*.svg, in the style of assets/README.md.

  background.svg  the backdrop: the game screens' sky with faint rising bars over a green hill
  card.svg        a game's card: a white panel with a Sky light inner rim and a flat shadow
  well.svg        the chart's well on a card: a Mist plate with an Ink outline
  size_tab.svg    the pairs chart's board tab: a small Berry pill the game writes the size on
  size_tab_next.svg  the same tab, longer, with a white arrow at its end: a press shows the next board
  chip.svg        the Ocean pill the days played are written on

The chart's bars, baseline and scale are drawn by the game (quads in Ink and each game's colour), so no
text, line or bar is art.
Usage: tools/make_progress_art.py [output-dir]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_menu_art import CLOUD, GRAPE, INK, LEAF, MIST, SKY, SKY_LIGHT, SUN, BERRY, svg  # noqa: E402
from make_fifteen_art import pill  # noqa: E402

LEAF_LIGHT = "#AEE5AF"

CARD_W, CARD_H = 740, 156  # the panel 136 px high, its shadow below it
WELL_W, WELL_H = 290, 116
TAB_W, TAB_H = 100, 36
TAB_ARROW = 28  # the arrowed tab's extra length


def background():
    body = (f'  <defs>\n    <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1280">\n'
            f'      <stop offset="0" stop-color="{SKY}"/>\n      <stop offset="0.7" stop-color="{SKY_LIGHT}"/>\n'
            f'      <stop offset="1" stop-color="#D3F0FD"/>\n    </linearGradient>\n  </defs>\n'
            f'  <rect x="0" y="0" width="800" height="1280" fill="url(#sky)"/>\n')
    # faint bars rising like a chart, at the edges where the cards leave the sky free
    body += f'  <g fill="{CLOUD}" fill-opacity="0.22">\n'
    for x, height in ((-20, 120), (40, 180), (100, 150), (160, 240)):
        body += f'    <rect x="{x}" y="{260 - height}" width="46" height="{height}" rx="12"/>\n'
    for x, height in ((600, 140), (660, 200), (720, 260)):
        body += f'    <rect x="{x}" y="{250 - height}" width="46" height="{height}" rx="12"/>\n'
    body += "  </g>\n"
    body += (f'  <path d="M -10 1180 Q 220 1120 430 1166 Q 640 1210 810 1150 L 810 1290 L -10 1290 Z" '
             f'fill="{LEAF_LIGHT}"/>\n'
             f'  <path d="M -10 1232 Q 250 1190 520 1230 Q 690 1252 810 1222 L 810 1290 L -10 1290 Z" '
             f'fill="{LEAF}"/>\n')
    for x, y, colour in ((70, 1258, SUN), (330, 1266, BERRY), (590, 1262, CLOUD), (740, 1250, GRAPE)):
        body += f'  <circle cx="{x}" cy="{y}" r="8" fill="{colour}" stroke="{INK}" stroke-width="3"/>\n'
    return svg(800, 1280, body, "backdrop of the progress screen: a bright sky with faint rising bars over a "
               "green hill")


def card():
    w, h = CARD_W - 12, CARD_H - 20
    body = (f'  <rect x="6" y="14" width="{w}" height="{h}" rx="44" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  <rect x="6" y="6" width="{w}" height="{h}" rx="44" fill="{CLOUD}" stroke="{INK}" stroke-width="6"/>\n'
            f'  <rect x="24" y="24" width="{w - 36}" height="{h - 36}" rx="28" fill="none" stroke="{SKY_LIGHT}" '
            f'stroke-width="6"/>\n')
    return svg(CARD_W, CARD_H, body, "a game's card on the progress screen: a white panel with a Sky light "
               "inner rim; the game writes its name, record and chart on it")


def well():
    w, h = WELL_W - 8, WELL_H - 8
    body = f'  <rect x="4" y="4" width="{w}" height="{h}" rx="20" fill="{MIST}" stroke="{INK}" stroke-width="4"/>\n'
    return svg(WELL_W, WELL_H, body, "the chart's well on a progress card: a Mist plate with an Ink outline; the "
               "game draws the scale, the baseline and the bars in it")


def size_tab(arrow):
    w, h = TAB_W + (TAB_ARROW if arrow else 0), TAB_H
    body = (f'  <rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{(h - 4) / 2:.0f}" fill="{BERRY}" '
            f'stroke="{INK}" stroke-width="3"/>\n')
    if arrow:
        x = w - 34
        body += (f'  <path d="M {x} 8 L {x + 17} 18 L {x} 28 Z" fill="{CLOUD}" stroke="{INK}" stroke-width="3" '
                 f'stroke-linejoin="round"/>\n')
        return svg(w, h, body, "the pairs chart's board tab when more boards were played: a Berry pill with a "
                   "white arrow at its end; the game writes the board size charted on it")
    return svg(w, h, body, "the pairs chart's board tab: a Berry pill (the game's colour); the game writes the "
               "board size charted on it")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "art", "progress")
    os.makedirs(out, exist_ok=True)
    files = {
        "background": background(),
        "card": card(),
        "well": well(),
        "size_tab": size_tab(False),
        "size_tab_next": size_tab(True),
        "chip": pill(360, 100, "#2F80ED", "days played on the progress screen: an Ocean pill; the game writes "
                     "the count on it"),
    }
    for name, content in files.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(content)
    print(f"make_progress_art: wrote {len(files)} files under {out}")


if __name__ == "__main__":
    main()
