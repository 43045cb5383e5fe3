#!/usr/bin/python3
"""The web site's fonts, from the system's font packages (fonts-dejavu-core, fonts-wqy-microhei), with
fontTools (python3-fonttools): DejaVu Sans and Sans Bold cut down to the scripts the game writes in
(Latin, Greek, Cyrillic, punctuation and common symbols), and the first face of WenQuanYi Micro Hei
taken out of its collection, for Chinese (the page fetches it only when a Chinese text shows).
Usage: tools/web_fonts.py OUTPUT_FOLDER"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

DEJAVU = pathlib.Path("/usr/share/fonts/truetype/dejavu")
WQY = pathlib.Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
RANGES = "U+0020-017F,U+0370-03FF,U+0400-045F,U+2000-206F,U+20A0-20CF,U+2100-2122,U+2190-2193,U+25A0-25CF," \
         "U+2600-2606,U+2713-2716,U+FFFD"

out = pathlib.Path(sys.argv[1])
out.mkdir(parents=True, exist_ok=True)
for name in ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf"):
    source = DEJAVU / name
    if not source.exists():
        sys.exit(f"font missing: {source} (install fonts-dejavu-core)")
    subset.main([str(source), f"--unicodes={RANGES}", "--layout-features=*", "--no-hinting",
                 "--desubroutinize", f"--output-file={out / name}"])
if not WQY.exists():
    sys.exit(f"font missing: {WQY} (install fonts-wqy-microhei)")
TTCollection(str(WQY)).fonts[0].save(str(out / "wqy-microhei.ttf"))
