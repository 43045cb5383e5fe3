#!/usr/bin/env python3
"""Checks src/ against the layout map in README.md ("How the code is laid out"): every #include of a
source file stays within what its folder may include, and no file of src/ is over 400 lines.

Usage: check_layout.py [ROOT]   (ROOT: the checkout, by default the one this file is in)
Prints each fault as FILE:LINE: message and exits 1 when there is one, 0 when all is well.

The map's "may include" column is read as a list: the folders of src/ it names (engine, game,
platform/common, ...) and SDL or emscripten; the words from "nothing", "never" or "no" on say what is
not allowed and are left out. A file may always include its own folder's headers, but not those of a
folder of the map below its own (game/ may not include game/scenes/); a folder named allows
everything under it.
"""
import os
import re
import sys

MOST_LINES = 400
MAP_HEADING = "## How the code is laid out"
EXTERNALS = {"SDL": re.compile(r"^SDL"), "emscripten": re.compile(r"^emscripten")}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
FORBIDDING = re.compile(r"\b(nothing|never|no)\b")
SOURCE_SUFFIXES = (".h", ".cpp", ".hpp", ".cc", ".inc")


class MapError(Exception):
    pass


def read_map(readme):
    """{folder under src/ (no trailing slash): set of allowed names} from the README's map."""
    with open(readme, encoding="utf-8") as f:
        lines = f.read().split("\n")
    try:
        at = lines.index(MAP_HEADING)
        start = next(i for i in range(at, len(lines)) if lines[i].startswith("```")) + 1
        end = next(i for i in range(start, len(lines)) if lines[i].startswith("```"))
    except (ValueError, StopIteration):
        raise MapError(f"{readme}: no layout map under '{MAP_HEADING}'")
    header = lines[start]
    column = header.find("may include")
    if not header.startswith("folder") or column < 0:
        raise MapError(f"{readme}:{start + 1}: the map's first line should name its columns "
                       "(folder, holds, may include)")
    entries = {}
    current = None
    for line in lines[start + 1:end]:
        if line and not line[0].isspace():
            folder = line.split()[0].rstrip("/")
            current = folder if folder.startswith("src/") else None
            if current:
                entries[current] = ""
        if current:
            entries[current] += " " + line[column:]
    return {folder[len("src/"):]: allowed_names(text, folder, entries) for folder, text in entries.items()}


def allowed_names(text, folder, entries):
    allowed = FORBIDDING.split(text, maxsplit=1)[0]
    names = set()
    for word in re.split(r"[,;()]|\band\b|\bor\b", allowed):
        word = word.strip()
        if not word:
            continue
        if word in EXTERNALS or ("src/" + word) in entries:
            names.add(word)
        elif "/" in word:
            raise MapError(f"README.md: {folder} may include '{word}', which is no folder of the map")
    return names


def entry_of(path, folders):
    """The map's folder a path under src/ belongs to: the longest one it lies in."""
    best = None
    for folder in folders:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def is_text(path):
    with open(path, "rb") as f:
        return b"\0" not in f.read(8192)


def check(root):
    faults = []
    layout = read_map(os.path.join(root, "README.md"))
    src = os.path.join(root, "src")
    for directory, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            full = os.path.join(directory, name)
            path = os.path.relpath(full, src).replace(os.sep, "/")
            if not is_text(full):
                continue
            with open(full, encoding="utf-8", errors="replace") as f:
                text = f.read().split("\n")
            count = len(text) - (1 if text[-1] == "" else 0)
            if count > MOST_LINES:
                faults.append(f"src/{path}: {count} lines, more than {MOST_LINES}: split it by concern")
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            own = entry_of(path, layout)
            if own is None:
                faults.append(f"src/{path}: in no folder of the README's layout map")
                continue
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if match:
                    fault = crossing(match.group(1), match.group(2), path, own, layout, src)
                    if fault:
                        faults.append(f"src/{path}:{number}: {fault}")
    return faults


def crossing(bracket, header, path, own, layout, src):
    allowed = layout[own]
    if bracket == "<":
        for external, pattern in EXTERNALS.items():
            if pattern.match(header) and external not in allowed:
                return f"includes <{header}>, but src/{own}/ may not include {external}"
        return None
    beside = os.path.normpath(os.path.join(os.path.dirname(path), header)).replace(os.sep, "/")
    target = beside if os.path.isfile(os.path.join(src, beside)) else header
    if not os.path.isfile(os.path.join(src, target)):
        return None  # not one of src/'s headers (the compiler says if it is missing)
    theirs = entry_of(target, layout)
    if theirs == own or any(target.startswith(name + "/") for name in allowed):
        return None
    may = ", ".join(sorted(allowed)) or "nothing outside it"
    return f'includes "{header}" (src/{theirs}/), but src/{own}/ may include {may}'


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))))
    try:
        faults = check(root)
    except MapError as bad:
        print(bad)
        return 1
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults against the layout map (README.md, 'How the code is laid out')")
        return 1
    print("src/ keeps to the layout map and to 400 lines a file")
    return 0


if __name__ == "__main__":
    sys.exit(main())
