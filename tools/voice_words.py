#!/usr/bin/python3
"""Prints the words of each voice line in a language, for tools/make_sounds.sh: for every English line
read from standard input, its translation in the catalogue (the line's CAPTION) and the same words as the
voice is told them, "CAPTION|SPOKEN", one a line.
The spoken form differs where a voice would say a word wrongly: WORD=SAY respells a whole word (a stress
mark, or a borrowed word as the language says it), and only for the voice; the caption keeps the
catalogue's spelling. A line the catalogue does not translate (or only as fuzzy) is an error: the voice
would read English words in another language.
Usage: tools/voice_words.py po/LANG.po [WORD=SAY ...] < english-lines
Needs: python3 and msgfmt (gettext)."""
import gettext
import pathlib
import re
import subprocess
import sys
import tempfile


class Untranslated(gettext.NullTranslations):
    def gettext(self, message):
        raise KeyError(message)


def catalogue(po):
    with tempfile.TemporaryDirectory() as folder:
        mo = pathlib.Path(folder) / "words.mo"
        subprocess.run(["msgfmt", "--check", "-o", str(mo), po], check=True)
        with mo.open("rb") as compiled:
            words = gettext.GNUTranslations(compiled)
    words.add_fallback(Untranslated())
    return words


def respelt(text, says):
    if not says:
        return text
    pattern = re.compile(r"\b(" + "|".join(map(re.escape, says)) + r")\b")
    return pattern.sub(lambda match: says[match.group(1)], text)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    says = {}
    for hint in sys.argv[2:]:
        word, equals, say = hint.partition("=")
        if not equals or not word or not say:
            sys.exit(f"voice_words: a respelling is WORD=SAY, not {hint!r}")
        says[word] = say
    words = catalogue(sys.argv[1])
    for line in sys.stdin.read().splitlines():
        try:
            caption = words.gettext(line)
        except KeyError:
            sys.exit(f"voice_words: {sys.argv[1]} has no translation of {line!r}")
        if "|" in caption or "\n" in caption:
            sys.exit(f"voice_words: {sys.argv[1]}: the translation of {line!r} holds a '|' or a line break")
        print(f"{caption}|{respelt(caption, says)}")


main()
