#!/usr/bin/env python3
"""Makes the web page's icons from the game's logo: its wheel with the smiling brain, on a Grape
rounded square (a full square for "maskable" home-screen icons, whose corners the phone cuts).
Writes src/platform/web/site/icon.svg and the PNGs that the manifest lists (rsvg-convert).
Usage: tools/make_web_icons.py"""
import pathlib
import re
import subprocess

root = pathlib.Path(__file__).resolve().parent.parent
site = root / "src/platform/web/site"
logo = (root / "assets/art/intro/logo.svg").read_text()
body = re.sub(r"^.*?<svg[^>]*>", "", logo, count=1, flags=re.S)
body = body[: body.index("<!-- the title")]  # the wheel only, without the title under it
# The wheel of the logo sits in the square 160..440 x 20..300 of its 600 x 400 frame.
wheel = ('<svg x="{x}" y="{x}" width="{w}" height="{w}" viewBox="160 20 280 280">' + body + "</svg>")


def icon(size, radius, inset):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n'
            f'  <!-- Brain Wheel: the logo\'s wheel on Grape -->\n'
            f'  <rect width="{size}" height="{size}" rx="{radius}" fill="#8E6CEF"/>\n'
            + wheel.format(x=inset, w=size - 2 * inset) + "\n</svg>\n")


(site / "icon.svg").write_text(icon(512, 112, 40))
(site / "icon-maskable.svg").write_text(icon(512, 0, 90))
for name, source, size in [("icon-192.png", "icon.svg", 192), ("icon-512.png", "icon.svg", 512),
                           ("icon-maskable-512.png", "icon-maskable.svg", 512), ("apple-touch-icon.png", "icon-maskable.svg", 180)]:
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(site / source), "-o", str(site / name)], check=True)
(site / "icon-maskable.svg").unlink()
