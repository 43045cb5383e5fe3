#!/usr/bin/env python3
"""The worded art is what its generators make of today's catalogues: run on a copy of the tree, they
leave the English art byte for byte as committed and write every language's pictures as committed (a
catalogue changed without the art made again shows here, and so does a generator that moved the
English). Usage: check_art_generated.py SOURCE_ROOT"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

GENERATORS = ["make_menu_art.py", "make_rating_art.py", "make_start_button.py"]


def files(folder):
    found = set()
    for base, _, names in os.walk(folder):
        found.update(os.path.relpath(os.path.join(base, n), folder) for n in names)
    return found


def language_art(root):
    """lang/CODE/art/... paths of every language's pictures."""
    lang = os.path.join(root, "assets", "lang")
    if not os.path.isdir(lang):
        return set()
    return {os.path.join(code, "art", p) for code in os.listdir(lang)
            for p in files(os.path.join(lang, code, "art"))}


def main():
    source = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as scratch:
        for part in ("tools", "po", os.path.join("assets", "art")):
            shutil.copytree(os.path.join(source, part), os.path.join(scratch, part))
        for tool in GENERATORS:
            for args in ([], ["--lang", "all"]):
                subprocess.run([sys.executable, os.path.join(scratch, "tools", tool)] + args, check=True,
                               stdout=subprocess.DEVNULL)
        problems = []
        for path in sorted(files(os.path.join(scratch, "assets", "art"))):
            if not filecmp.cmp(os.path.join(scratch, "assets", "art", path),
                               os.path.join(source, "assets", "art", path), shallow=False):
                problems.append(f"assets/art/{path}: the generators draw it otherwise")
        made, committed = language_art(scratch), language_art(source)
        problems += [f"assets/lang/{p}: made but not committed" for p in sorted(made - committed)]
        problems += [f"assets/lang/{p}: committed but no longer made" for p in sorted(committed - made)]
        for path in sorted(made & committed):
            if not filecmp.cmp(os.path.join(scratch, "assets", "lang", path),
                               os.path.join(source, "assets", "lang", path), shallow=False):
                problems.append(f"assets/lang/{path}: the catalogue's words draw it otherwise")
        for line in problems:
            print(line)
        if problems:
            print("make the art again: for tool in make_menu_art make_rating_art make_start_button; "
                  "do tools/$tool.py --lang all; done")
            return 1
    print(f"check_art_generated: {len(made)} pictures of the languages and the English art as committed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
