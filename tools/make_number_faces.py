#!/usr/bin/env python3
"""Writes the fifteen puzzle's number faces, assets/Numbers/0.svg .. 15.svg.

Face k shows the number k + 1 on a rounded tile, one colour per board row
(Berry, Tangerine, Leaf, Ocean); face 15 is the empty cell, a flat Mist tile
that the game tints. The numbers are DejaVu Sans Bold outlines (see
text_outline.py). Usage: tools/make_number_faces.py [output-dir]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from text_outline import DEFAULT_FONT, Font, text_path  # noqa: E402

INK = "#2B2D42"
ROWS = [("Berry", "#F0506E"), ("Tangerine", "#FF8A3D"), ("Leaf", "#5CCB5F"), ("Ocean", "#2F80ED")]


def face(font, k):
    if k == 15:
        return """  <!-- the empty cell: flat and neutral, the game tints it -->
  <rect x="10" y="10" width="180" height="180" rx="36" fill="#E8EDF2"/>
"""
    name, colour = ROWS[k // 4]
    number = str(k + 1)
    size = 104 if len(number) == 1 else 92
    d, _ = text_path(font, number, size, 100, 95 + round(size * 0.36), "middle")
    return f"""  <!-- flat offset shadow -->
  <rect x="10" y="18" width="180" height="174" rx="36" fill="{INK}" fill-opacity="0.25"/>
  <!-- tile face ({name}) with its highlight band -->
  <rect x="10" y="8" width="180" height="174" rx="36" fill="{colour}" stroke="{INK}" stroke-width="6"/>
  <path d="M 24 60 Q 24 22 62 22 L 138 22 Q 176 22 176 60 L 176 66 Q 100 52 24 74 Z" fill="#FFFFFF" fill-opacity="0.22"/>
  <!-- "{number}" in DejaVu Sans Bold: an ink rim under a white fill -->
  <path d="{d}" fill="none" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>
  <path d="{d}" fill="#FFFFFF"/>
"""


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "Numbers")
    os.makedirs(out, exist_ok=True)
    font = Font(DEFAULT_FONT)
    for k in range(16):
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
               + face(font, k) + "</svg>\n")
        with open(os.path.join(out, f"{k}.svg"), "w") as f:
            f.write(svg)
    print(f"make_number_faces: wrote 16 faces under {out}")


if __name__ == "__main__":
    main()
