"""The shapes the art's generators share: the SVG frame of a picture and a few drawn forms, in the
style of assets/README.md."""
import math

from palette import CLOUD, INK


def svg(width, height, body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n{body}</svg>\n')


def disc(cx, cy, r, fill, outline=6, shadow=8):
    out = ""
    if shadow:
        out += f'  <circle cx="{cx}" cy="{cy + shadow}" r="{r}" fill="{INK}" fill-opacity="0.25"/>\n'
    out += f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="{outline}"/>\n'
    return out


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def sparkle(cx, cy, r, fill=CLOUD):
    """A four-pointed twinkle."""
    s = r * 0.28
    return (f'  <path d="M {cx} {cy - r} Q {cx + s} {cy - s} {cx + r} {cy} Q {cx + s} {cy + s} {cx} {cy + r} '
            f'Q {cx - s} {cy + s} {cx - r} {cy} Q {cx - s} {cy - s} {cx} {cy - r} Z" fill="{fill}"/>\n')


def arc_segment(cx, cy, r_out, r_in, a0, a1):
    """A ring segment between angles a0 and a1 (degrees, SVG's clockwise y-down frame)."""
    p = lambda r, a: (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
    x0, y0 = p(r_out, a0)
    x1, y1 = p(r_out, a1)
    x2, y2 = p(r_in, a1)
    x3, y3 = p(r_in, a0)
    return (f"M {x0:.1f} {y0:.1f} A {r_out} {r_out} 0 0 1 {x1:.1f} {y1:.1f} "
            f"L {x2:.1f} {y2:.1f} A {r_in} {r_in} 0 0 0 {x3:.1f} {y3:.1f} Z")
