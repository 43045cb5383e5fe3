#!/usr/bin/env python3
"""Writes the desktop icon, desktop/game.brainwheel.BrainWheel.svg: the logo's game wheel with the smiling brain
(assets/art/intro/logo.svg without its title) on a rounded Grape-to-Ocean square, the intro's sky.

Usage: tools/make_icon.py [output.svg]
"""
import os
import sys

SIZE = 256
WHEEL_CENTRE = (300, 155)  # of logo.svg, halfway between the wheel and its flat shadow
WHEEL_SPAN = 266           # the wheel with its outline and shadow, in logo pixels


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "desktop", "game.brainwheel.BrainWheel.svg")
    with open(os.path.join(root, "assets", "art", "intro", "logo.svg")) as f:
        logo = f.read()
    start = logo.index(">", logo.index("<svg")) + 1
    end = logo.index("<!-- the title")  # everything before the title: the wheel and the brain
    scale = SIZE * 0.8 / WHEEL_SPAN
    dx, dy = SIZE / 2 - WHEEL_CENTRE[0] * scale, SIZE / 2 - WHEEL_CENTRE[1] * scale
    icon = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f'  <!-- Brain Wheel\'s desktop icon: the logo\'s wheel and brain on the intro\'s sky; made from\n'
            f'       assets/art/intro/logo.svg by tools/make_icon.py -->\n'
            f'  <defs>\n    <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{SIZE}">\n'
            f'      <stop offset="0" stop-color="#8E6CEF"/>\n      <stop offset="1" stop-color="#2F80ED"/>\n'
            f'    </linearGradient>\n  </defs>\n'
            f'  <rect x="8" y="8" width="{SIZE - 16}" height="{SIZE - 16}" rx="48" fill="url(#sky)" '
            f'stroke="#2B2D42" stroke-width="6"/>\n'
            f'  <g transform="translate({dx:.3f} {dy:.3f}) scale({scale:.6f})">{logo[start:end]}  </g>\n'
            f'</svg>\n')
    with open(out, "w") as f:
        f.write(icon)
    print(f"make_icon: wrote {out}")


if __name__ == "__main__":
    main()
