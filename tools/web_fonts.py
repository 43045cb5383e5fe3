#!/usr/bin/python3
"""The web site's fonts, from the system's font packages (fonts-dejavu-core, fonts-wqy-microhei), with
fontTools (python3-fonttools): DejaVu Sans and Sans Bold cut down to the scripts the game writes in
(Latin, Greek, Cyrillic, punctuation and common symbols), and the first face of WenQuanYi Micro Hei
taken out of its collection and cut down to the characters the game writes in Chinese (its catalogue
po/zh.po, and the other Chinese texts of the source: the rating prompts' and the language list's), for
Chinese (the page fetches it only when a Chinese text shows).
Usage: tools/web_fonts.py OUTPUT_FOLDER SOURCE_FOLDER"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

DEJAVU = pathlib.Path("/usr/share/fonts/truetype/dejavu")
WQY = pathlib.Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
RANGES = "U+0020-017F,U+0370-03FF,U+0400-045F,U+2000-206F,U+20A0-20CF,U+2100-2122,U+2190-2193,U+25A0-25CF," \
         "U+2600-2606,U+2713-2716,U+FFFD"

if len(sys.argv) != 3:
    sys.exit(__doc__)
out = pathlib.Path(sys.argv[1])
root = pathlib.Path(sys.argv[2])
out.mkdir(parents=True, exist_ok=True)
for name in ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf"):
    source = DEJAVU / name
    if not source.exists():
        sys.exit(f"font missing: {source} (install fonts-dejavu-core)")
    subset.main([str(source), f"--unicodes={RANGES}", "--layout-features=*", "--no-hinting",
                 "--desubroutinize", f"--output-file={out / name}"])
if not WQY.exists():
    sys.exit(f"font missing: {WQY} (install fonts-wqy-microhei)")
# Every character outside the Latin, Greek and Cyrillic scripts in the Chinese catalogue and the source's
# texts, with ASCII and the full-width punctuation Chinese sentences use.
texts = (root / "po" / "zh.po").read_text(encoding="utf-8")
for code in sorted((root / "src" / "game").rglob("*.cpp")):
    texts += "".join(re.findall(r'"([^"]*)"', code.read_text(encoding="utf-8")))
wanted = {c for c in texts if ord(c) >= 0x2E80} | {chr(c) for c in range(0x20, 0x7F)} | set("，。！？：；、（）…—")
face = TTCollection(str(WQY)).fonts[0]
face.save(str(out / "wqy-microhei-whole.ttf"))
subset.main([str(out / "wqy-microhei-whole.ttf"), "--unicodes=" + ",".join(f"U+{ord(c):04X}" for c in sorted(wanted)),
             "--layout-features=*", "--no-hinting", "--desubroutinize", f"--output-file={out / 'wqy-microhei.ttf'}"])
(out / "wqy-microhei-whole.ttf").unlink()
