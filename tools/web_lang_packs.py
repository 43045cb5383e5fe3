#!/usr/bin/env python3
"""Packs each language's own assets (ASSETS/lang/CODE/...: its art and voices) into a file of its own,
OUT/CODE.data, which the web page fetches only when that language is in use and writes into the
program's file system beside the assets of game.data (which leaves lang/ out).

A pack: the 4 bytes "BWLP", the byte length of its index as a 4-byte little-endian number, the index
(UTF-8 JSON: [[path, bytes], ...], each path under the assets folder: "lang/ru/art/menu/name/0.svg"),
then the files' bytes in the index's order. Packs of languages whose folder went are removed.

Usage: web_lang_packs.py ASSETS_FOLDER OUT_FOLDER
"""
import json
import re
import struct
import sys
from pathlib import Path

MAGIC = b'BWLP'
# What the page accepts in a pack's paths (page.js checks the same).
PATH = re.compile(r'^lang/[a-z]{2,3}/[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)*$')


def pack(folder, assets):
    files = sorted(p for p in folder.rglob('*') if p.is_file() and p.name != 'README.md')
    index, blobs = [], []
    for file in files:
        path = file.relative_to(assets).as_posix()
        if not PATH.match(path) or '..' in path.split('/'):
            sys.exit(f'web_lang_packs: {file}: a name the page would refuse (letters, digits, _ . - only)')
        data = file.read_bytes()
        index.append([path, len(data)])
        blobs.append(data)
    head = json.dumps(index, separators=(',', ':')).encode('utf-8')
    return MAGIC + struct.pack('<I', len(head)) + head + b''.join(blobs)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    assets, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    languages = sorted(p for p in (assets / 'lang').glob('*') if p.is_dir()) if (assets / 'lang').is_dir() else []
    wanted = set()
    for folder in languages:
        if not re.fullmatch(r'[a-z]{2,3}', folder.name):
            sys.exit(f'web_lang_packs: {folder}: not a language code')
        target = out / f'{folder.name}.data'
        data = pack(folder, assets)
        if not target.is_file() or target.read_bytes() != data:
            target.write_bytes(data)
        wanted.add(target.name)
    for stale in out.glob('*.data'):
        if stale.name not in wanted:
            stale.unlink()


if __name__ == '__main__':
    main()
