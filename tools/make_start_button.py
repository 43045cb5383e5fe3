#!/usr/bin/env python3
"""Writes the START button of the games (assets/art/ui/button_start.svg): a Leaf pill with a flat
shadow and its white label over an ink rim, in the style of assets/README.md; with --lang, the
button with the catalogue's word for START under assets/lang/CODE/art/ui (see word_art.py).
Usage: tools/make_start_button.py [assets-dir]
       tools/make_start_button.py --lang CODE|all
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from palette import CLOUD, INK, LEAF  # noqa: E402
from text_outline import text_path  # noqa: E402
from word_art import ENGLISH, Words, language_argument, write  # noqa: E402

W, H = 360, 120
LABEL_ROOM = 260  # clear of the pill's round ends
ENGLISH_SIZE, BASELINE = 56, 76


def start_button(words=Words()):
    size, (label,) = words.fit("START", LABEL_ROOM, ENGLISH_SIZE, ENGLISH_SIZE)
    bold = words.weight(size)
    rim = round(10 + bold, 1) if bold else 10
    fill_stroke = f' stroke="{CLOUD}" stroke-width="{bold}" stroke-linejoin="round"' if bold else ""
    d, _ = text_path(words.font, label, size, W / 2, BASELINE - (ENGLISH_SIZE - size) * 0.36, "middle")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  <!-- START: a Leaf pill with a flat shadow, white label with an ink rim -->\n'
            f'  <rect x="6" y="14" width="348" height="100" rx="50" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  <rect x="6" y="6" width="348" height="100" rx="50" fill="{LEAF}" stroke="{INK}" stroke-width="6"/>\n'
            f'  <path d="M 46 20 L 314 20 Q 338 20 338 40 Q 180 30 22 44 Q 24 20 46 20 Z" fill="{CLOUD}" '
            f'fill-opacity="0.25"/>\n'
            f'  <!-- "{label}" in {words.font_name}, as outlines: an ink rim under a white fill -->\n'
            f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{rim}" stroke-linejoin="round"/>\n'
            f'  <path d="{d}" fill="{CLOUD}"{fill_stroke}/>\n'
            f'</svg>\n')


def main():
    codes, argv = language_argument(sys.argv)
    for code in codes:
        words = Words(code)
        if code == ENGLISH and len(argv) > 1:
            out = os.path.join(argv[1], "art", "ui")
        else:
            out = os.path.join(words.art_folder(), "ui")
        english = None if code == ENGLISH else os.path.join(Words().art_folder(), "ui")
        write(out, {"button_start": start_button(words)}, english)
        print(f"make_start_button: wrote {out}/button_start.svg" if os.path.exists(f"{out}/button_start.svg")
              else f"make_start_button: {code} draws the English START")


if __name__ == "__main__":
    main()
