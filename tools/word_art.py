#!/usr/bin/env python3
"""Words drawn inside the art, in the style of assets/README.md ("Text in art"), in every language the
game speaks.

English is the plain tree (assets/art); every other language of po/ gets the same pictures with its
own words under assets/lang/CODE/art, the same width and height. The words are the catalogue's
(po/CODE.po): the English words are the msgids. ART_WORDS lists every text drawn in art; the
generators may ask for no other, and tools/update_pot.sh puts them into the template with
    tools/word_art.py --pot OUTPUT.pot
Latin, Greek and Cyrillic come from DejaVu Sans Bold, Chinese from WenQuanYi Micro Hei.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from palette import CLOUD, INK  # noqa: E402
from text_outline import CHINESE_FONT, DEFAULT_FONT, Font, text_path  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ENGLISH = "en"
# A translation may shrink to this share of the English size and no further: smaller words are not
# read on a phone. Beyond it the picture takes two lines, or the catalogue's words must be shorter.
SMALLEST_SHARE = 0.6

# Every text drawn in art: its English words, where it is drawn, and a note for the translators
# (none where the code shows the same words, which carry their own).
ART_WORDS = [
    ("START", "assets/art/ui/button_start.svg",
     "the green button that starts the memories, numbers, circles, fifteen and pairs games; drawn in "
     "capitals where your language has them, and about as wide as START (one short word)"),
    ("Train your brain!", "assets/art/menu/subtitle.svg",
     "the menu's line under the title \"Brain Wheel\"; drawn in art, about as long as the English"),
    ("Tap the wheel", "assets/art/menu/hint.svg",
     "the hint beside the menu's wheel (press it to turn it); drawn in art, about as long as the English"),
    ("Rate us", "assets/art/menu/list_rate.svg",
     "the button of the \"All games\" list that opens the store's rating page; drawn in art, at most "
     "two short lines"),
    ("More games", "assets/art/menu/list_other_games.svg", None),
    ("Pairs", "assets/art/menu/name/0.svg assets/art/menu/list_pairs.svg", None),
    ("Memories", "assets/art/menu/name/1.svg assets/art/menu/list_memories.svg", None),
    ("Numbers", "assets/art/menu/name/2.svg assets/art/menu/list_numbers.svg", None),
    ("Circles", "assets/art/menu/name/3.svg assets/art/menu/list_circles.svg", None),
    ("Fifteen", "assets/art/menu/name/4.svg assets/art/menu/list_fifteen.svg", None),
    ("Picture puzzle", "assets/art/menu/name/5.svg", None),
]
KNOWN = {english for english, _, _ in ART_WORDS}

FONT = Font(DEFAULT_FONT)
_fonts = {}


def languages():
    """The codes of every catalogue but English's, in order."""
    return sorted(name[:-3] for name in os.listdir(os.path.join(ROOT, "po"))
                  if name.endswith(".po") and name[:-3] != ENGLISH)


def _unquote(line):
    body = line[line.index('"') + 1:line.rindex('"')]
    out, i = [], 0
    while i < len(body):
        if body[i] == "\\" and i + 1 < len(body):
            out.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\"}.get(body[i + 1], body[i + 1]))
            i += 2
        else:
            out.append(body[i])
            i += 1
    return "".join(out)


def read_catalogue(path):
    """msgid -> msgstr of every translated, not fuzzy, singular entry of a PO file."""
    entries = {}
    entry, field, flags = {}, None, ""

    def finish():
        nonlocal entry, field, flags
        if entry.get("msgid") and entry.get("msgstr") and "fuzzy" not in flags and "msgid_plural" not in entry:
            entries[entry["msgid"]] = entry["msgstr"]
        entry, field, flags = {}, None, ""

    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if line.startswith("#~"):  # an obsolete entry
                continue
            if not line or (line.startswith("#") and field and field.startswith("msgstr")):
                finish()
            if line.startswith("#,"):
                flags += line
            elif line.startswith('"') and field:
                entry[field] += _unquote(line)
            elif line and not line.startswith("#"):
                field = line.split(None, 1)[0]
                if field == "msgid" and "msgstr" in entry:
                    saved = flags
                    finish()
                    flags = saved
                entry[field] = _unquote(line)
    finish()
    return entries


class Words:
    """A language's words for the art and the font that draws them."""

    def __init__(self, code=ENGLISH, catalogue=None):
        """`catalogue` (msgid -> msgstr) stands in for po/CODE.po where given."""
        self.code = code
        if catalogue is None:
            catalogue = {} if code == ENGLISH else read_catalogue(os.path.join(ROOT, "po", code + ".po"))
        self.catalogue = catalogue
        path, index = (CHINESE_FONT, 0) if code.startswith("zh") else (DEFAULT_FONT, 0)
        if path not in _fonts:
            _fonts[path] = FONT if path == DEFAULT_FONT else Font(path, index)
        self.font = _fonts[path]
        self.font_name = "WenQuanYi Micro Hei" if path == CHINESE_FONT else "DejaVu Sans Bold"

    def weight(self, size):
        """How much a stroke of the fill's own colour thickens the letters at `size`: the Chinese face
        has one weight, a light one beside DejaVu Sans Bold."""
        return round(size * 0.04, 1) if self.font_name == "WenQuanYi Micro Hei" else 0

    def __call__(self, english):
        if english not in KNOWN:
            raise ValueError(f'"{english}" is drawn in art but not listed in word_art.ART_WORDS')
        if self.code == ENGLISH:
            return english
        words = self.catalogue.get(english)
        if not words:
            raise ValueError(f'po/{self.code}.po: no translation of "{english}" (run tools/update_pot.sh '
                             f'and translate it)')
        missing = sorted({ch for ch in words if not ch.isspace() and not self.font.has(ch)})
        if missing:
            raise ValueError(f'po/{self.code}.po: "{words}" has letters {self.font_name} lacks: {"".join(missing)}')
        return words

    def art_folder(self):
        if self.code == ENGLISH:
            return os.path.join(ROOT, "assets", "art")
        return os.path.join(ROOT, "assets", "lang", self.code, "art")

    def width(self, words, size):
        return text_path(self.font, words, size, 0, 0)[1]

    def fitted_size(self, words, width, largest):
        """The largest font size (at most `largest`) at which `words` fit in `width` pixels."""
        return min(largest, int(100 * width / self.width(words, 100)))

    def split(self, words):
        """`words` as two lines, cut at the space that leaves the longer line shortest (one line when
        there is no space)."""
        cuts = [i for i, ch in enumerate(words) if ch == " "]
        if not cuts:
            return [words]
        best = min(cuts, key=lambda i: max(self.width(words[:i], 100), self.width(words[i + 1:], 100)))
        return [words[:best], words[best + 1:]]

    def fit(self, english, width, largest, english_size, two_lines=0):
        """The translation of `english` as (size, lines): one line as large as fits in `width` (at most
        `largest`); below SMALLEST_SHARE of `english_size`, two lines where the picture has room for
        them (`two_lines`: their largest size), split where the longer line is shortest."""
        words = self(english)
        floor = math.ceil(SMALLEST_SHARE * english_size)
        size = self.fitted_size(words, width, largest)
        if size >= floor or self.code == ENGLISH:
            return size, [words]
        if two_lines and " " in words:
            lines = self.split(words)
            size = min(self.fitted_size(line, width, two_lines) for line in lines)
            if size >= floor:
                return size, lines
        raise ValueError(f'po/{self.code}.po: "{words}" fits {width} px only at {size} px, under the '
                         f'{floor} px a player reads (60 % of the English): reword it shorter')


def text(words, size, x, y, fill=CLOUD, rim=12, shadow=True, anchor="middle", font=FONT, bold=0):
    """A text as outlines: flat shadow, ink rim, fill (the README's text style); `bold` thickens
    the letters by a stroke of the fill's colour (the rim grows with it)."""
    d, _ = text_path(font, words, size, x, y, anchor)
    out = f'  <!-- "{words}" -->\n'
    if bold:
        rim = round(rim + bold, 1) if rim else 0
        fill_stroke = f' stroke="{fill}" stroke-width="{bold}" stroke-linejoin="round"'
    else:
        fill_stroke = ""
    if shadow:
        out += (f'  <path d="{d}" transform="translate(0 {max(4, size // 10)})" fill="{INK}" fill-opacity="0.25" '
                f'stroke="{INK}" stroke-opacity="0.25" stroke-width="{rim}" stroke-linejoin="round"/>\n')
    if rim:
        out += f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{rim}" stroke-linejoin="round"/>\n'
    out += f'  <path d="{d}" fill="{fill}"{fill_stroke}/>\n'
    return out


def centred_lines(lines, size, x, baseline, english_size, words, leading=1.1, **style):
    """Lines drawn by text() in the font of `words`, about the middle the English words have on one
    line at `english_size` with `baseline`, so that smaller or more lines keep the English words'
    place (English itself is drawn exactly where it always was)."""
    shift = (english_size - size) * 0.36  # about half a capital's height
    return "".join(text(line, size, x, baseline - shift + (i - (len(lines) - 1) / 2) * size * leading,
                        font=words.font, bold=words.weight(size), **style)
                   for i, line in enumerate(lines))


def write(folder, files, english_folder=None):
    """Writes each name -> content under `folder` as NAME.svg. With `english_folder`, a language's
    picture that comes out as the English one (the same words) is not written: the game then shows
    the English file, and a copy left from older words goes."""
    for name, content in files.items():
        path = os.path.join(folder, name + ".svg")
        if english_folder:
            with open(os.path.join(english_folder, name + ".svg"), encoding="utf-8") as f:
                if f.read() == content:
                    if os.path.exists(path):
                        os.remove(path)
                    continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)


def write_language(tool, code, worded, folder=None):
    """Writes language `code`'s pictures with words (`worded(words)`: name -> content) under that
    language's own assets folder (or its `folder` under it), leaving out those that come out as the
    English ones."""
    def under(words):
        root = os.path.dirname(words.art_folder())
        return os.path.join(root, folder) if folder else root
    out = under(Words(code))
    write(out, worded(Words(code)), under(Words()))
    print(f"{tool}: wrote the worded pictures under {out}")


def language_argument(argv):
    """The languages a generator writes: English alone by default, `--lang CODE` one, `--lang all`
    every language but English; the rest of argv is left as it was."""
    if "--lang" not in argv:
        return [ENGLISH], argv
    at = argv.index("--lang")
    if at + 1 >= len(argv):
        sys.exit("--lang takes a catalogue's code (ru, de, ...) or all")
    code = argv[at + 1]
    rest = argv[:at] + argv[at + 2:]
    if code == "all":
        return languages(), rest
    if code != ENGLISH and code not in languages():
        sys.exit(f"--lang {code}: there is no po/{code}.po")
    return [code], rest


def write_template(path):
    def quoted(s):
        return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'
    lines = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
    for english, where, note in ART_WORDS:
        if note:
            lines.append(f"#. TRANSLATORS: {note}")
        lines += [f"#: {where}", f"msgid {quoted(english)}", 'msgstr ""', ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] != "--pot":
        sys.exit("usage: tools/word_art.py --pot OUTPUT.pot")
    write_template(sys.argv[2])
