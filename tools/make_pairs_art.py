#!/usr/bin/env python3
"""Writes the pairs game's art under assets/art/pairs (see assets/README.md for the style).

The card pictures are drawn in white and Mist with Ink outlines: the game tints each picture with the
colour of its picture id, so the white parts take the tint and the outlines stay dark.
Run from the repository's root; it gives the same bytes on every run.
"""
import math
import os

INK = "#2B2D42"
CLOUD = "#FFFFFF"
MIST = "#E8EDF2"
MIST_LIGHT = "#F4F6F8"
SKY = "#4FC3F7"
SKY_LIGHT = "#A7E1FB"
OCEAN = "#2F80ED"
LEAF = "#5CCB5F"
LEAF_LIGHT = "#AEE5AF"
LEAF_DARK = "#4D9C56"
SUN = "#FFC93C"
SUN_LIGHT = "#FFE49E"
BERRY = "#F0506E"
BERRY_LIGHT = "#F8A8B6"
BERRY_DARK = "#B54661"
GRAPE = "#8E6CEF"
GRAPE_LIGHT = "#C6B6F7"
TANGERINE = "#FF8A3D"

OUT = "assets/art/pairs"


def svg(width, height, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n' + "\n".join("  " + line for line in body)
            + "\n</svg>\n")


def write(name, text):
    path = os.path.join(OUT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def f(value):
    text = f"{value:.1f}"
    return text[:-2] if text.endswith(".0") else text


def rect(x, y, w, h, r, fill, stroke=None, width=6, extra=""):
    s = f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"'
    return s + extra + "/>"


def shadow(x, y, w, h, r, drop=8):
    return rect(x, y + drop, w, h, r, INK, extra=' fill-opacity="0.25"')


def path(d, fill, stroke=INK, width=4, extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    return s + extra + "/>"


def circle(cx, cy, r, fill, stroke=INK, width=4, extra=""):
    s = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{width}"'
    return s + extra + "/>"


def star_points(cx, cy, outer, inner, points=5, turn=-90.0):
    pts = []
    for k in range(points * 2):
        radius = outer if k % 2 == 0 else inner
        angle = math.radians(turn + k * 180.0 / points)
        pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return "M " + " L ".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"


def highlight(x, y, w, h, opacity=0.22):
    """One flat white band on the upper part of a pill or tile."""
    r = h / 2
    return (f'<path d="M {f(x + r)} {f(y)} L {f(x + w - r)} {f(y)} Q {f(x + w)} {f(y)} {f(x + w)} {f(y + r)} '
            f'Q {f(x + w / 2)} {f(y + h * 0.55)} {f(x)} {f(y + r)} Q {f(x)} {f(y)} {f(x + r)} {f(y)} Z" '
            f'fill="{CLOUD}" fill-opacity="{opacity}"/>')


# --- cards -------------------------------------------------------------------------------------------

CARD_W, CARD_H = 256, 216


def card_back():
    body = [shadow(8, 8, 240, 196, 40),
            rect(8, 6, 240, 196, 40, BERRY, INK),
            rect(26, 24, 204, 160, 28, BERRY_DARK, CLOUD, 4, ' stroke-opacity="0.55"'),
            highlight(16, 12, 224, 56, 0.2)]
    # A small lattice of hearts and dots, and a big Sun star in the middle.
    for cx, cy in ((62, 60), (194, 60), (62, 148), (194, 148)):
        body.append(circle(cx, cy, 9, BERRY_LIGHT, INK, 3))
    body.append(path(star_points(128, 106, 54, 24), SUN, INK, 5))
    body.append(path(star_points(128, 106, 22, 10), SUN_LIGHT, None))
    return svg(CARD_W, CARD_H, "pairs card, back: a Berry card with a Sun star", body)


def card_face():
    body = [shadow(8, 8, 240, 196, 40),
            rect(8, 6, 240, 196, 40, CLOUD, INK),
            rect(22, 20, 212, 168, 30, MIST_LIGHT, MIST, 4)]
    return svg(CARD_W, CARD_H, "pairs card, face: a white card; the picture is drawn over it", body)


def eyes(cx, cy, gap=16, r=6):
    return [circle(cx - gap, cy, r, INK, None), circle(cx + gap, cy, r, INK, None),
            circle(cx - gap + 2, cy - 2, 2, CLOUD, None), circle(cx + gap + 2, cy - 2, 2, CLOUD, None)]


def smile(cx, cy, w=16):
    return path(f"M {f(cx - w)} {f(cy)} Q {f(cx)} {f(cy + w * 0.9)} {f(cx + w)} {f(cy)}", "none", INK, 4)


# Each picture: a list of SVG lines centred on the card (128, 106), about 150 px across.
def pic_heart():
    d = "M 128 170 C 60 126 56 76 82 58 C 102 44 122 54 128 72 C 134 54 154 44 174 58 C 200 76 196 126 128 170 Z"
    return [path(d, CLOUD, INK, 5), path("M 92 74 Q 100 64 110 66", "none", MIST, 6)] + eyes(128, 104) + [smile(128, 122, 12)]


def pic_star():
    return [path(star_points(128, 110, 74, 34), CLOUD, INK, 5)] + eyes(128, 112, 14, 5) + [smile(128, 128, 10)]


def pic_sun():
    body = []
    for k in range(12):
        a = math.radians(k * 30)
        x1, y1 = 128 + 52 * math.cos(a), 106 + 52 * math.sin(a)
        x2, y2 = 128 + 74 * math.cos(a), 106 + 74 * math.sin(a)
        body.append(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>')
        body.append(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{CLOUD}" stroke-width="6" stroke-linecap="round"/>')
    body.append(circle(128, 106, 46, CLOUD, INK, 5))
    return body + eyes(128, 100, 15, 5) + [smile(128, 116, 12)]


def pic_tree():
    return [rect(116, 122, 24, 54, 8, MIST, INK, 4),
            circle(128, 86, 50, CLOUD, INK, 5),
            circle(94, 112, 28, CLOUD, INK, 5), circle(162, 112, 28, CLOUD, INK, 5),
            path("M 80 120 Q 128 142 176 120 L 176 112 Q 128 130 80 112 Z", CLOUD, None),
            circle(110, 72, 8, MIST, None), circle(148, 92, 7, MIST, None), circle(124, 104, 6, MIST, None)]


def pic_fish():
    return [path("M 60 106 Q 100 52 160 78 L 196 56 L 192 106 L 196 156 L 160 134 Q 100 160 60 106 Z", CLOUD, INK, 5),
            path("M 118 70 Q 132 52 150 66", MIST, INK, 4),
            path("M 126 92 Q 138 106 126 120", "none", INK, 4),
            circle(90, 100, 8, INK, None), circle(92, 98, 3, CLOUD, None),
            path("M 70 118 Q 78 122 86 118", "none", INK, 4)]


def pic_drop():
    return [path("M 128 36 C 152 76 184 104 184 134 C 184 166 158 182 128 182 C 98 182 72 166 72 134 "
                 "C 72 104 104 76 128 36 Z", CLOUD, INK, 5),
            path("M 96 130 Q 96 110 110 96", "none", MIST, 8)] + eyes(128, 132, 16, 5) + [smile(128, 150, 10)]


def pic_flower():
    body = []
    for k in range(6):
        a = math.radians(k * 60 - 90)
        body.append(circle(128 + 40 * math.cos(a), 98 + 40 * math.sin(a), 26, CLOUD, INK, 4))
    body.append(circle(128, 98, 26, SUN_LIGHT, INK, 4))
    body.append(path("M 128 150 L 128 184", "none", INK, 6))
    return body + eyes(128, 96, 9, 4)


def pic_apple():
    return [path("M 128 70 C 100 52 64 62 64 104 C 64 146 96 178 116 174 Q 128 170 140 174 "
                 "C 160 178 192 146 192 104 C 192 62 156 52 128 70 Z", CLOUD, INK, 5),
            path("M 128 70 Q 124 52 134 36", "none", INK, 6),
            path("M 134 50 Q 158 34 174 46 Q 158 64 134 50 Z", LEAF_LIGHT, INK, 4),
            path("M 84 96 Q 86 80 100 74", "none", MIST, 8)] + eyes(128, 112, 17, 5) + [smile(128, 130, 11)]


def pic_mushroom():
    return [path("M 104 120 L 100 170 Q 128 180 156 170 L 152 120 Z", MIST_LIGHT, INK, 4),
            path("M 56 124 C 56 72 92 44 128 44 C 164 44 200 72 200 124 Q 128 138 56 124 Z", CLOUD, INK, 5),
            circle(96, 88, 12, MIST, INK, 3), circle(146, 70, 10, MIST, INK, 3), circle(166, 104, 9, MIST, INK, 3)] + \
        eyes(128, 148, 12, 4)


def pic_moon():
    return [path("M 150 40 C 100 44 70 82 72 118 C 74 158 110 182 150 176 C 124 162 108 138 110 108 "
                 "C 112 78 128 54 150 40 Z", CLOUD, INK, 5),
            path(star_points(168, 84, 18, 8), CLOUD, INK, 4),
            path(star_points(178, 144, 12, 5), CLOUD, INK, 3),
            circle(98, 108, 5, INK, None), path("M 92 128 Q 100 134 108 128", "none", INK, 4)]


def pic_house():
    return [rect(74, 96, 108, 80, 8, CLOUD, INK, 5),
            path("M 60 104 L 128 42 L 196 104 Z", MIST, INK, 5),
            rect(114, 130, 28, 46, 6, MIST, INK, 4),
            rect(86, 110, 22, 22, 4, SKY_LIGHT, INK, 4), rect(148, 110, 22, 22, 4, SKY_LIGHT, INK, 4),
            rect(156, 52, 16, 30, 3, MIST, INK, 4)]


def pic_balloon():
    return [path("M 128 146 Q 118 166 134 184", "none", INK, 4),
            path("M 128 34 C 170 34 188 66 186 94 C 184 124 152 146 128 148 C 104 146 72 124 70 94 "
                 "C 68 66 86 34 128 34 Z", CLOUD, INK, 5),
            path("M 118 148 L 138 148 L 134 158 L 122 158 Z", MIST, INK, 4),
            path("M 92 80 Q 96 58 116 52", "none", MIST, 8)] + eyes(128, 92, 16, 5) + [smile(128, 110, 11)]


PICTURES = [("heart", pic_heart), ("star", pic_star), ("sun", pic_sun), ("tree", pic_tree), ("fish", pic_fish),
            ("drop", pic_drop), ("flower", pic_flower), ("apple", pic_apple), ("mushroom", pic_mushroom),
            ("moon", pic_moon), ("house", pic_house), ("balloon", pic_balloon)]


# --- screen UI ------------------------------------------------------------------------------------------

def background():
    body = ['<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1280">'
            f'<stop offset="0" stop-color="{SKY}"/><stop offset="0.7" stop-color="{SKY_LIGHT}"/>'
            '<stop offset="1" stop-color="#D3F0FD"/></linearGradient></defs>',
            '<rect x="0" y="0" width="800" height="1280" fill="url(#sky)"/>']
    # Faint cards drifting at tilts, kept to the sides.
    for x, y, turn in ((40, 300, -14), (760, 380, 12), (60, 1030, 10), (740, 980, -9), (730, 170, 18),
                       (30, 700, 8), (770, 700, -16)):
        body.append(f'<g transform="rotate({turn} {x} {y})">' + rect(x - 64, y - 54, 128, 108, 24, CLOUD,
                                                                       extra=' fill-opacity="0.25"') + '</g>')
    # a hill with a soft rim of light grass, and a few flowers as small outlined dots
    body.append(f'<path d="M -10 1150 Q 200 1080 420 1130 Q 620 1176 810 1110 L 810 1290 L -10 1290 Z" '
                f'fill="{LEAF_LIGHT}"/>')
    body.append(f'<path d="M -10 1210 Q 260 1160 520 1206 Q 680 1232 810 1196 L 810 1290 L -10 1290 Z" '
                f'fill="{LEAF}"/>')
    for x, y, colour in ((90, 1236, SUN), (300, 1250, BERRY), (610, 1240, CLOUD), (730, 1226, GRAPE)):
        body.append(circle(x, y, 8, colour, INK, 3))
    return svg(800, 1280, "pairs backdrop: the game screens' sky with faint cards over a green hill", body)


OCEAN_DARK = "#2E67BA"
# Board sizes as the game names them: x rows of cards up the screen, y columns across it.
BOARDS = [(3, 2), (4, 2), (4, 3), (4, 4), (5, 4)]
SLOT_W, SLOT_H = 128, 108   # a card at half size
STEP_W, STEP_H = 140, 120   # the grid's spacing


def tray(rows, columns):
    """An Ocean frame round a dark well exactly under the board, with a slot for each card."""
    board_w = columns * STEP_W - (STEP_W - SLOT_W)
    board_h = rows * STEP_H - (STEP_H - SLOT_H)
    margin = 30
    w, h = board_w + 2 * margin, board_h + 2 * margin + 8
    body = [shadow(6, 6, w - 12, h - 16, 44, 10),
            rect(6, 6, w - 12, h - 16, 44, OCEAN, INK),
            highlight(24, 12, w - 48, 30, 0.2),
            rect(margin - 12, margin - 12, board_w + 24, board_h + 24, 24, OCEAN_DARK, INK, 4)]
    for row in range(rows):
        for col in range(columns):
            x, y = margin + col * STEP_W, margin + row * STEP_H
            body.append(rect(x + 4, y + 4, SLOT_W - 8, SLOT_H - 8, 20, CLOUD, extra=' fill-opacity="0.14"'))
    return svg(w, h, f"pairs board tray for {rows}x{columns}: an Ocean frame, a dark well, a slot per card", body)


def settings_panel():
    w, h = 680, 860
    body = [shadow(6, 6, w - 12, h - 20, 44, 10),
            rect(6, 6, w - 12, h - 20, 44, CLOUD, INK),
            # the header band, flat-bottomed
            path(f"M 50 9 L {w - 50} 9 Q {w - 9} 9 {w - 9} 50 L {w - 9} 116 L 9 116 L 9 50 Q 9 9 50 9 Z",
                 BERRY, None),
            f'<line x1="9" y1="116" x2="{w - 9}" y2="116" stroke="{INK}" stroke-width="6"/>',
            highlight(24, 16, w - 48, 44, 0.2),
            rect(24, 134, w - 48, h - 176, 30, "none", SKY_LIGHT, 4),
            rect(6, 6, w - 12, h - 20, 44, "none", INK),
            # caption tabs for "BOARD SIZE" and "SPEED"
            rect(190, 136, 300, 54, 27, GRAPE, INK, 5), rect(240, 326, 200, 54, 27, GRAPE, INK, 5),
            f'<line x1="60" y1="308" x2="{w - 60}" y2="308" stroke="{MIST}" stroke-width="6" stroke-linecap="round"/>',
            f'<line x1="60" y1="510" x2="{w - 60}" y2="510" stroke="{MIST}" stroke-width="6" stroke-linecap="round"/>']
    return svg(w, h, "pairs settings panel: white with a Berry header band and Grape caption tabs", body)


def pill(w, h, fill, comment, outline=6, shine=True, drop=6):
    r = (h - 2 * outline) / 2
    body = [shadow(outline, outline, w - 2 * outline, h - 2 * outline - drop, r, drop),
            rect(outline, outline, w - 2 * outline, h - 2 * outline - drop, r, fill, INK, outline)]
    if shine:
        body.append(highlight(outline + 14, outline + 6, w - 2 * outline - 28, (h - 2 * outline - drop) * 0.42))
    return svg(w, h, comment, body)


def slider_track():
    body = [rect(6, 10, 408, 44, 22, MIST, INK)]
    for k in range(5):
        body.append(circle(32 + k * 89, 32, 6, CLOUD, INK, 3))
    return svg(420, 64, "size slider track: a Mist groove with a dot at each of the five sizes", body)


def slider_fill():
    return svg(420, 64, "size slider fill: the Berry part left of the handle",
               [rect(9, 13, 402, 38, 19, BERRY), highlight(20, 16, 380, 14, 0.25)])


def slider_handle():
    return svg(84, 84, "size slider handle: a white knob with a Berry heart-dot",
               [circle(42, 46, 34, INK, None, extra=' fill-opacity="0.25"'),
                circle(42, 40, 34, CLOUD, INK, 6), circle(42, 40, 14, BERRY, INK, 4)])


def speed_mark():
    return svg(190, 124, "the chosen speed: a Sun ring around its button",
               [rect(4, 4, 182, 116, 58, SUN, INK, 5)])


def game_panel():
    w, h = 720, 150
    body = [shadow(6, 6, w - 12, h - 20, 44, 8),
            rect(6, 6, w - 12, h - 20, 44, CLOUD, INK),
            # a clock at the left end of the time bar
            circle(72, 66, 36, SUN, INK, 5), circle(72, 66, 24, CLOUD, INK, 4),
            path("M 72 50 L 72 66 L 84 74", "none", INK, 5),
            rect(62, 20, 20, 12, 4, SUN, INK, 4)]
    return svg(w, h, "pairs game panel: a white plate holding a clock and the time bar", body)


def time_bar():
    return svg(560, 72, "time bar trough: a Mist groove with an Ink outline",
               [rect(6, 8, 548, 56, 28, MIST, INK), rect(14, 16, 532, 40, 20, MIST_LIGHT)])


def time_fill():
    return svg(530, 44, "time bar fill: a Leaf bar; the game shows its left part as time runs out",
               [rect(2, 2, 526, 40, 20, LEAF, LEAF_DARK, 3), highlight(14, 5, 502, 14, 0.3)])


def banner(fill, comment):
    w, h = 700, 170
    body = [shadow(8, 14, w - 16, h - 30, 64, 10),
            rect(8, 8, w - 16, h - 30, 64, fill, INK),
            highlight(30, 16, w - 60, 50, 0.22)]
    for x, y, s in ((44, 34, 16), (w - 44, 34, 16), (30, 110, 10), (w - 30, 110, 10)):
        body.append(path(star_points(x, y, s, s * 0.45), SUN, INK, 3))
    return svg(w, h, comment, body)


def sparkle():
    return svg(48, 48, "a sparkle of a found pair: a white four-point star (the effect tints it)",
               [path(star_points(24, 24, 21, 7, 4), CLOUD, INK, 3)])


def main():
    write("card_back", card_back())
    write("card_face", card_face())
    for k, (name, draw) in enumerate(PICTURES):
        write(f"cards/{k}", svg(CARD_W, CARD_H, f"card picture {k}: a {name}, white for the tint of id {k}",
                                draw()))
    write("background", background())
    write("settings_panel", settings_panel())
    write("game_panel", game_panel())
    write("time_bar", time_bar())
    write("time_fill", time_fill())
    write("slider_track", slider_track())
    write("slider_fill", slider_fill())
    write("slider_handle", slider_handle())
    write("size_chip", pill(150, 96, BERRY, "board size chip: a Berry pill; the game writes the size on it"))
    write("speed_button", pill(170, 104, BERRY, "speed control: a Berry pill; the game writes its speed on it"))
    write("speed_mark", speed_mark())
    write("reward_chip", pill(560, 96, SUN, "reward chip: a Sun pill; the game writes the reward on it"))
    write("points_chip", pill(560, 70, OCEAN, "points chip: an Ocean pill; the game writes the total on it",
                              outline=5, drop=5))
    write("banner_win", banner(BERRY, "win banner: a Berry pill with Sun stars; the game writes its message on it"))
    write("banner_lose", banner(OCEAN, "loss banner: an Ocean pill; the game writes its message on it"))
    for rows, columns in BOARDS:
        write(f"tray_{rows}x{columns}", tray(rows, columns))
    write("sparkle", sparkle())


if __name__ == "__main__":
    main()
