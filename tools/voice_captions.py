#!/usr/bin/python3
"""Writes the words of the voice clips (the CAPTION= comment of each clip's OpusTags header, which the
game tells screen readers) as a gettext template, one entry a clip, for tools/update_pot.sh.
Usage: tools/voice_captions.py SOUNDS_FOLDER OUTPUT.pot"""
import pathlib
import struct
import sys


def captions(clip):
    data = clip.read_bytes()
    at = data.find(b"OpusTags")
    if at < 0:
        return
    at += 8
    vendor = struct.unpack_from("<I", data, at)[0]
    at += 4 + vendor
    count = struct.unpack_from("<I", data, at)[0]
    at += 4
    for _ in range(count):
        length = struct.unpack_from("<I", data, at)[0]
        comment = data[at + 4:at + 4 + length].decode("utf-8")
        at += 4 + length
        if comment.startswith("CAPTION="):
            yield comment[len("CAPTION="):]


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


lines = ['msgid ""', 'msgstr ""', quoted("Content-Type: text/plain; charset=UTF-8\n").replace("\n", "\\n"), ""]
sounds = pathlib.Path(sys.argv[1])
for clip in sorted(sounds.rglob("*.opus")):
    for words in captions(clip):
        lines += [f"#: {clip}", f"msgid {quoted(words)}", 'msgstr ""', ""]
pathlib.Path(sys.argv[2]).write_text("\n".join(lines), encoding="utf-8")
