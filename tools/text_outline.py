#!/usr/bin/env python3
"""Turns a line of text into SVG path data, glyph by glyph, from a TrueType font.

The game's SVG loader draws shapes but no <text>, so every label in the art is
stored as outlines. This reads the font file directly (cmap, hmtx, loca, glyf;
the legacy kern table when the font has one) and needs nothing beyond Python 3.

    tools/text_outline.py TEXT --size 56 --x 180 --y 76 [--anchor middle]

prints the path data for TEXT with its baseline starting at (x, y) (or centred
on x with --anchor middle, ended at x with --anchor end). The default font is
DejaVu Sans Bold, the one font of the game's art; Chinese words come from the
WenQuanYi Micro Hei collection (a .ttc: --font-index picks its face).
"""
import argparse
import struct

DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
CHINESE_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


class Font:
    def __init__(self, path, index=0):
        with open(path, "rb") as f:
            self.data = f.read()
        directory = 0
        if self.data[:4] == b"ttcf":  # a collection: a list of faces, each with its own table directory
            faces = struct.unpack_from(">I", self.data, 8)[0]
            if not 0 <= index < faces:
                raise ValueError(f"{path}: has {faces} faces, no face {index}")
            directory = struct.unpack_from(">I", self.data, 12 + 4 * index)[0]
        elif index:
            raise ValueError(f"{path}: a single font, no face {index}")
        num_tables = struct.unpack_from(">H", self.data, directory + 4)[0]
        self.tables = {}
        for i in range(num_tables):
            # a collection's table offsets count from the file's start too
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, directory + 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)
        for needed in ("head", "hhea", "hmtx", "cmap", "loca", "glyf"):
            if needed not in self.tables:
                raise ValueError(f"{path}: no '{needed}' table; not a TrueType outline font")
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", self.data, head + 18)[0]
        self.long_loca = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        self.num_hmetrics = struct.unpack_from(">H", self.data, self.tables["hhea"][0] + 34)[0]
        self.cmap = self._read_cmap()
        self.kerning = self._read_kern()

    def _u16(self, at):
        return struct.unpack_from(">H", self.data, at)[0]

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        count = self._u16(base + 2)
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            sub = base + offset
            if platform == 3 and encoding == 1 and self._u16(sub) == 4:
                return self._read_cmap4(sub)
        raise ValueError("font has no Unicode BMP (format 4) character map")

    def _read_cmap4(self, sub):
        seg2 = self._u16(sub + 6)
        ends = sub + 14
        starts = ends + seg2 + 2
        deltas = starts + seg2
        ranges = deltas + seg2
        mapping = {}
        for s in range(seg2 // 2):
            end = self._u16(ends + 2 * s)
            start = self._u16(starts + 2 * s)
            delta = struct.unpack_from(">h", self.data, deltas + 2 * s)[0]
            range_offset = self._u16(ranges + 2 * s)
            for code in range(start, min(end, 0xFFFE) + 1):
                if range_offset == 0:
                    glyph = (code + delta) & 0xFFFF
                else:
                    at = ranges + 2 * s + range_offset + 2 * (code - start)
                    glyph = self._u16(at)
                    if glyph:
                        glyph = (glyph + delta) & 0xFFFF
                mapping[code] = glyph
        return mapping

    def _read_kern(self):
        pairs = {}
        if "kern" not in self.tables:
            return pairs
        base = self.tables["kern"][0]
        count = self._u16(base + 2)
        at = base + 4
        for _ in range(count):
            length, coverage = self._u16(at + 2), self._u16(at + 4)
            if coverage >> 8 == 0 and coverage & 1:  # format 0, horizontal
                n = self._u16(at + 6)
                for i in range(n):
                    left, right, value = struct.unpack_from(">HHh", self.data, at + 14 + 6 * i)
                    pairs[(left, right)] = value
            at += length
        return pairs

    def has(self, ch):
        return self.cmap.get(ord(ch), 0) != 0

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        index = min(glyph, self.num_hmetrics - 1)
        return self._u16(hmtx + 4 * index)

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack_from(">II", self.data, loca + 4 * glyph)
        else:
            a, b = (2 * v for v in struct.unpack_from(">HH", self.data, loca + 2 * glyph))
        return self.tables["glyf"][0] + a, b - a

    def contours(self, glyph, dx=0, dy=0):
        """The glyph's contours as lists of (x, y, on_curve) in font units."""
        at, length = self._glyph_range(glyph)
        if length == 0:
            return []
        n = struct.unpack_from(">h", self.data, at)[0]
        if n < 0:
            return self._composite(at + 10, dx, dy)
        ends = struct.unpack_from(f">{n}H", self.data, at + 10)
        count = ends[-1] + 1 if n else 0
        p = at + 10 + 2 * n
        p += 2 + self._u16(p)  # skip the hinting instructions
        flags = []
        while len(flags) < count:
            flag = self.data[p]
            p += 1
            flags.append(flag)
            if flag & 8:
                repeat = self.data[p]
                p += 1
                flags.extend([flag] * repeat)
        coords = []
        for short_bit, same_bit in ((2, 16), (4, 32)):
            value, values = 0, []
            for flag in flags:
                if flag & short_bit:
                    step = self.data[p]
                    p += 1
                    value += step if flag & same_bit else -step
                elif not flag & same_bit:
                    value += struct.unpack_from(">h", self.data, p)[0]
                    p += 2
                values.append(value)
            coords.append(values)
        points = [(x + dx, y + dy, bool(f & 1)) for x, y, f in zip(coords[0], coords[1], flags)]
        result, first = [], 0
        for end in ends:
            result.append(points[first:end + 1])
            first = end + 1
        return result

    def _composite(self, p, dx, dy):
        result = []
        while True:
            flags, glyph = struct.unpack_from(">HH", self.data, p)
            p += 4
            if flags & 1:
                a, b = struct.unpack_from(">hh", self.data, p)
                p += 4
            else:
                a, b = struct.unpack_from(">bb", self.data, p)
                p += 2
            # scales (flags 8, 64, 128) are skipped: the glyphs of labels use none
            p += 2 if flags & 8 else 4 if flags & 64 else 8 if flags & 128 else 0
            offset = (a, b) if flags & 2 else (0, 0)
            result += self.contours(glyph, dx + offset[0], dy + offset[1])
            if not flags & 32:
                return result


def contour_path(points, to_svg):
    """SVG commands of one closed quadratic contour."""
    if not points:
        return ""
    # start on an on-curve point; between two off-curve points lies an implied one
    start = next((i for i, pt in enumerate(points) if pt[2]), None)
    if start is None:
        a, b = points[0], points[1]
        points = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True)] + points[1:] + points[:1]
        start = 0
    pts = points[start:] + points[:start]
    fmt = lambda x, y: "%s %s" % tuple(("%.1f" % v).rstrip("0").rstrip(".") for v in to_svg(x, y))
    out = ["M " + fmt(pts[0][0], pts[0][1])]
    control = None
    for x, y, on in pts[1:] + pts[:1]:
        if on:
            out.append(("Q %s %s" % (fmt(*control), fmt(x, y))) if control else "L " + fmt(x, y))
            control = None
        else:
            if control:
                mx, my = (control[0] + x) / 2, (control[1] + y) / 2
                out.append("Q %s %s" % (fmt(*control), fmt(mx, my)))
            control = (x, y)
    return " ".join(out) + " Z"


def text_path(font, text, size, x, y, anchor="start"):
    scale = size / font.units_per_em
    glyphs = [font.cmap.get(ord(ch), 0) for ch in text]
    pens, pen = [], 0
    for i, glyph in enumerate(glyphs):
        pens.append(pen)
        pen += font.advance(glyph)
        if i + 1 < len(glyphs):
            pen += font.kerning.get((glyph, glyphs[i + 1]), 0)
    width = pen * scale
    left = x - (width / 2 if anchor == "middle" else width if anchor == "end" else 0)
    parts = []
    for glyph, pen_x in zip(glyphs, pens):
        to_svg = lambda gx, gy, px=pen_x: (left + (px + gx) * scale, y - gy * scale)
        parts += [contour_path(c, to_svg) for c in font.contours(glyph)]
    return " ".join(p for p in parts if p), width


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("text")
    parser.add_argument("--size", type=float, required=True, help="font size in SVG pixels")
    parser.add_argument("--x", type=float, default=0)
    parser.add_argument("--y", type=float, default=0, help="baseline")
    parser.add_argument("--anchor", choices=("start", "middle", "end"), default="start")
    parser.add_argument("--font", default=DEFAULT_FONT)
    parser.add_argument("--font-index", type=int, default=0, help="the face of a font collection (.ttc)")
    args = parser.parse_args()
    d, _ = text_path(Font(args.font, args.font_index), args.text, args.size, args.x, args.y, args.anchor)
    print(d)


if __name__ == "__main__":
    main()
