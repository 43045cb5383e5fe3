#!/usr/bin/env python3
"""Writes the rating prompts' art (assets/art/rating/*.svg) and the button menu's
(assets/art/menu/list_*.svg), in the style of assets/README.md and with the main
menu's shapes and game colours (make_menu_art.py).

Rate-us window: the window, the row of five star sockets, the star, OK and exit.
Rating popup: its panel, the rate and later controls (pictures only: the popup's
text is the one thing it says, in the player's language).
Button menu: one button per game (its badge icon and name), the
other-games and rate buttons.
Texts are DejaVu Sans Bold outlines (see word_art.py).
Usage: tools/make_rating_art.py [assets-dir]
       tools/make_rating_art.py --lang CODE|all   (the pictures with words, under assets/lang/CODE)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_menu_art import GAMES, badge_icon, fitted_size  # noqa: E402
from shapes import disc, sparkle, star_points, svg  # noqa: E402
from palette import BERRY, CLOUD, GRAPE, GRAPE_LIGHT, INK, LEAF, OCEAN, SKY, SKY_LIGHT, SUN, SUN_LIGHT  # noqa: E402
from word_art import Words, centred_lines, language_argument, write, write_language  # noqa: E402

LEAF_DARK = "#4D9C56"


def pill(x, y, w, h, fill, outline=6, shadow=8, band=True):
    """A rounded button body with its flat shadow and a light band on its upper part."""
    r = h / 2
    out = (f'  <rect x="{x}" y="{y + shadow}" width="{w}" height="{h}" rx="{r}" fill="{INK}" fill-opacity="0.25"/>\n'
           f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" stroke="{INK}" '
           f'stroke-width="{outline}"/>\n')
    if band:
        out += (f'  <rect x="{x + r * 0.6:.0f}" y="{y + h * 0.14:.0f}" width="{w - r * 1.2:.0f}" '
                f'height="{h * 0.22:.0f}" rx="{h * 0.11:.0f}" fill="{CLOUD}" fill-opacity="0.22"/>\n')
    return out


def panel(x, y, w, h, fill, r=44, outline=6, shadow=10):
    return (f'  <rect x="{x}" y="{y + shadow}" width="{w}" height="{h}" rx="{r}" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{outline}"/>\n')


def star(cx, cy, outer, fill=SUN, outline=5):
    return (f'  <polygon points="{star_points(cx, cy, outer, outer * 0.45)}" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{outline}" stroke-linejoin="round"/>\n')


# ---------------------------------------------------------------- the rate-us window

def window():
    w, h = 680, 620
    body = panel(6, 6, w - 12, h - 22, OCEAN)
    # a lighter header where the two lines stand, and a highlight band
    body += (f'  <rect x="30" y="30" width="{w - 60}" height="196" rx="34" fill="{SKY}" fill-opacity="0.45"/>\n'
             f'  <rect x="60" y="40" width="{w - 120}" height="22" rx="11" fill="{CLOUD}" fill-opacity="0.2"/>\n')
    # the tray of the stars
    body += (f'  <rect x="26" y="254" width="{w - 52}" height="156" rx="40" fill="{INK}" fill-opacity="0.25"/>\n'
             f'  <rect x="26" y="246" width="{w - 52}" height="156" rx="40" fill="{SKY_LIGHT}" stroke="{INK}" '
             f'stroke-width="5"/>\n')
    for x, y, r, fill in ((58, 470, 12, SUN_LIGHT), (622, 474, 10, CLOUD), (96, 548, 8, CLOUD), (588, 552, 12, SUN_LIGHT)):
        body += sparkle(x, y, r, fill)
    return svg(w, h, body, "rate-us window: an Ocean panel with a light header for its two lines and a tray for "
               "the five stars")


def star_row():
    w, h = 640, 140
    body = ""
    for i in range(5):
        cx = 80 + i * 120
        body += (f'  <polygon points="{star_points(cx, h / 2 + 4, 52, 24)}" fill="{INK}" fill-opacity="0.25" '
                 f'stroke="{INK}" stroke-opacity="0.4" stroke-width="4" stroke-linejoin="round"/>\n')
    return svg(w, h, body, "five star sockets under the stars: an unchosen star shows pale over its socket")


def star_picture():
    w, h = 112, 108
    body = (f'  <polygon points="{star_points(56, 62, 50, 23)}" fill="{INK}" fill-opacity="0.25"/>\n'
            + star(56, 56, 50)
            + f'  <path d="M 40 40 L 52 22 L 56 34 Z" fill="{CLOUD}" fill-opacity="0.55"/>\n')
    return svg(w, h, body, "a gold star of the rate-us window (drawn at half alpha until chosen)")


def ok_button():
    w, h = 260, 104
    body = pill(6, 4, w - 12, h - 16, LEAF)
    cx, cy = w / 2, (h - 12) / 2 + 2
    body += (f'  <path d="M {cx - 30} {cy} L {cx - 8} {cy + 20} L {cx + 32} {cy - 20}" fill="none" stroke="{INK}" '
             f'stroke-width="24" stroke-linecap="round" stroke-linejoin="round"/>\n'
             f'  <path d="M {cx - 30} {cy} L {cx - 8} {cy + 20} L {cx + 32} {cy - 20}" fill="none" stroke="{CLOUD}" '
             f'stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return svg(w, h, body, "OK of the rate-us window: a Leaf pill with a white check mark")


def exit_button():
    w, h = 100, 104
    body = disc(50, 48, 42, BERRY)
    for d in (f"M 34 32 L 66 64", f"M 66 32 L 34 64"):
        body += f'  <path d="{d}" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>\n'
    for d in (f"M 34 32 L 66 64", f"M 66 32 L 34 64"):
        body += f'  <path d="{d}" stroke="{CLOUD}" stroke-width="9" stroke-linecap="round"/>\n'
    return svg(w, h, body, "exit of the rate-us window: a Berry disc with a white cross")


# ---------------------------------------------------------------- the rating popup

def popup():
    w, h = 640, 400
    body = panel(6, 6, w - 12, h - 22, GRAPE)
    body += (f'  <rect x="26" y="26" width="{w - 52}" height="212" rx="30" fill="{GRAPE_LIGHT}" fill-opacity="0.35"/>\n'
             f'  <rect x="60" y="34" width="{w - 120}" height="18" rx="9" fill="{CLOUD}" fill-opacity="0.2"/>\n')
    for i, (x, y, r) in enumerate(((44, 44, 26), (w - 44, 44, 26))):
        body += star(x, y, r, SUN, 4)
    return svg(w, h, body, "rating popup: a Grape panel with gold stars in its top corners, for the white text "
               "and the two controls")


def popup_rate():
    w, h = 240, 100
    body = pill(6, 4, w - 12, h - 16, LEAF)
    cy = (h - 12) / 2 + 2
    for dx, r in ((-56, 20), (0, 30), (56, 20)):
        body += star(w / 2 + dx, cy + (4 if r < 30 else 0), r, SUN, 4)
    return svg(w, h, body, "the popup's rate control: a Leaf pill with three gold stars")


def popup_later():
    w, h = 240, 100
    body = pill(6, 4, w - 12, h - 16, SKY)
    cx, cy = w / 2, (h - 12) / 2 + 2
    body += (f'  <circle cx="{cx}" cy="{cy}" r="30" fill="{CLOUD}" stroke="{INK}" stroke-width="5"/>\n'
             f'  <path d="M {cx} {cy - 18} L {cx} {cy} L {cx + 14} {cy + 8}" fill="none" stroke="{INK}" '
             f'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>\n'
             f'  <circle cx="{cx}" cy="{cy}" r="4" fill="{INK}"/>\n')
    return svg(w, h, body, "the popup's later control: a Sky pill with a clock")


# ---------------------------------------------------------------- the button menu

def list_button(k, words=Words()):
    name, colour, lines = GAMES[k]
    w, h = 560, 130
    body = pill(6, 6, w - 12, h - 18, colour)
    # the game's badge at the left end, as on the wheel
    body += f'  <circle cx="62" cy="62" r="50" fill="{CLOUD}" stroke="{INK}" stroke-width="5"/>\n'
    icon = badge_icon(k, 0, 0, colour)
    body += f'  <g transform="translate(62 62) scale(0.82)">\n{icon}  </g>\n'
    english = " ".join(lines)
    english_size = fitted_size(english, w - 170, 54)
    size, lines = words.fit(english, w - 170, 54, english_size, two_lines=44)
    body += centred_lines(lines, size, 130, 62 + english_size * 0.36, english_size, rim=12, shadow=False,
                          anchor="start", words=words)
    return svg(w, h, body, f"button menu: the {name} button, its badge icon and name")


SMALL_W = 280
SMALL_ROOM = SMALL_W - 116


def small_captions(words):
    """The lines of the two small buttons' captions: "More games" on two lines (one where it is one
    word), "Rate us" on one (two where that draws both captions larger), and the size they share."""
    english_size = min(fitted_size(line, SMALL_ROOM, 36) for line in ("More", "games", "Rate us"))
    more = words.split(words("More games"))
    shared = lambda rate: min(words.fitted_size(line, SMALL_ROOM, 36) for line in more + rate)
    rate = [words("Rate us")]
    if words.code != "en" and shared(words.split(rate[0])) > shared(rate):
        rate = words.split(rate[0])
    size = shared(rate)
    if size < 0.6 * english_size:
        raise ValueError(f'po/{words.code}.po: "{words("More games")}" or "{words("Rate us")}" fits the '
                         f'small buttons only at {size} px: reword it shorter')
    return size, more, rate


def small_button(colour, icon, lines, size, what, words):
    """A pill with an icon at its left end and a caption of one or two lines."""
    w, h = SMALL_W, 120
    body = pill(6, 6, w - 12, h - 18, colour)
    body += icon
    body += centred_lines(lines, size, 100, 57 + size * 0.36, size, rim=10, shadow=False, anchor="start",
                          words=words)
    return svg(w, h, body, what)


def other_games_button(words=Words()):
    icon = ""
    for i, fill in enumerate((SUN, BERRY, LEAF, CLOUD)):
        x = 30 + (i % 2) * 26
        y = 32 + (i // 2) * 26
        icon += f'  <rect x="{x}" y="{y}" width="22" height="22" rx="5" fill="{fill}" stroke="{INK}" stroke-width="4"/>\n'
    size, more, _ = small_captions(words)
    return small_button(OCEAN, icon, more, size, "button menu: other games, four app tiles on an Ocean pill", words)


def rate_button(words=Words()):
    size, _, rate = small_captions(words)
    return small_button(BERRY, star(56, 58, 34, SUN, 4), rate, size, "button menu: rate us, a gold star on a "
                        "Berry pill", words)


def worded(words):
    """The pictures that carry words, in the language of `words`."""
    files = {"art/menu/list_other_games": other_games_button(words), "art/menu/list_rate": rate_button(words)}
    for k, (name, _, _) in enumerate(GAMES):
        if name != "picture":  # the button menu has the five games; the picture puzzle is on the wheel only
            files[f"art/menu/list_{name}"] = list_button(k, words)
    return files


def main():
    codes, argv = language_argument(sys.argv)
    for code in codes:
        if code != "en":
            write_language("make_rating_art", code, worded)
            continue
        root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        out = argv[1] if len(argv) > 1 else os.path.join(root, "assets")
        files = {
            "art/rating/window": window(), "art/rating/star_row": star_row(), "art/rating/star": star_picture(),
            "art/rating/button_ok": ok_button(), "art/rating/button_exit": exit_button(),
            "art/rating/popup": popup(), "art/rating/popup_rate": popup_rate(),
            "art/rating/popup_later": popup_later(),
        }
        files.update(worded(Words()))
        write(out, files)
        print(f"make_rating_art: wrote {len(files)} files under {out}")


if __name__ == "__main__":
    main()
