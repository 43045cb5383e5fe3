#!/usr/bin/env python3
"""The words drawn in art: the catalogue reader takes what msgfmt takes (no fuzzy, plural or obsolete
entries, continued and escaped strings), a translation fits its room by the rules of assets/README.md
or stops the generator with a message naming its catalogue, and font collections read face by face."""
import os
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from text_outline import CHINESE_FONT, DEFAULT_FONT, Font  # noqa: E402
from word_art import Words, read_catalogue  # noqa: E402

CATALOGUE = r'''msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#. TRANSLATORS: a note
#: src/a.cpp:1
msgid "Pairs"
msgstr "Пары"

#, fuzzy
msgid "Circles"
msgstr "Круги?"

msgid "Tap the wheel"
msgstr ""
"Коснись "
"колеса"

msgid "Say \"hi\""
msgstr "Скажи \"привет\"\\"

#, c-format
msgid "%d day"
msgid_plural "%d days"
msgstr[0] "%d день"
msgstr[1] "%d дня"

msgid "Numbers"
msgstr ""

#~ msgid "Fifteen"
#~ msgstr "Пятнашки"
'''


class CatalogueReader(unittest.TestCase):
    def test_reads_what_msgfmt_would_translate(self):
        with tempfile.NamedTemporaryFile("w", suffix=".po", encoding="utf-8", delete=False) as f:
            f.write(CATALOGUE)
        try:
            entries = read_catalogue(f.name)
        finally:
            os.unlink(f.name)
        self.assertEqual(entries, {
            "Pairs": "Пары",
            "Tap the wheel": "Коснись колеса",   # continued lines joined
            'Say "hi"': 'Скажи "привет"\\',     # escapes undone
        })  # no fuzzy, plural, empty or obsolete entry


class Fitting(unittest.TestCase):
    def words(self, code, **catalogue):
        english = {"Pairs": "Pairs", "Picture_puzzle": "Picture puzzle", "Tap_the_wheel": "Tap the wheel"}
        return Words(code, {english[k]: v for k, v in catalogue.items()})

    def test_a_translation_shrinks_then_takes_two_lines_then_asks_for_shorter_words(self):
        english = Words()
        room = 278
        cases = [
            # words, two-line size, expected lines (None: refused)
            ("Пары", 46, ["Пары"]),
            ("Obrázkové puzzle", 46, ["Obrázkové", "puzzle"]),
            ("Obrázkové puzzle", 0, None),                   # no room for two lines
            ("Einganzbesondersschwierigesbilderpuzzle", 46, None),  # one word: no cut
        ]
        for words, two_lines, expected in cases:
            language = self.words("xx", Picture_puzzle=words)
            if expected is None:
                with self.assertRaises(ValueError) as raised:
                    language.fit("Picture puzzle", room, 50, 50, two_lines)
                self.assertIn("po/xx.po", str(raised.exception))
                self.assertIn("reword", str(raised.exception))
                continue
            size, lines = language.fit("Picture puzzle", room, 50, 50, two_lines)
            self.assertEqual(lines, expected, words)
            self.assertGreaterEqual(size, 30, words)   # 60 % of the English 50
            self.assertTrue(all(language.width(line, size) <= room for line in lines), words)
        # English is drawn as it always was, whatever its size
        self.assertEqual(english.fit("Picture puzzle", room, 50, 50), (34, ["Picture puzzle"]))

    def test_words_need_a_translation_a_listing_and_the_fonts_letters(self):
        with self.assertRaisesRegex(ValueError, "no translation"):
            self.words("xx")("Pairs")
        with self.assertRaisesRegex(ValueError, "ART_WORDS"):
            self.words("xx", Pairs="Пары")("Pears")
        with self.assertRaisesRegex(ValueError, "lacks: 对配"):
            self.words("ru", Pairs="配对")("Pairs")
        chinese = self.words("zh", Pairs="配对")
        self.assertEqual(chinese("Pairs"), "配对")
        self.assertGreater(chinese.weight(50), 0)     # its one light weight is thickened
        self.assertEqual(Words().weight(50), 0)


class FontCollections(unittest.TestCase):
    def test_each_face_of_a_collection_reads_and_a_missing_one_is_refused(self):
        regular, mono = Font(CHINESE_FONT, 0), Font(CHINESE_FONT, 1)
        for face in (regular, mono):
            self.assertTrue(face.has("开") and face.has("A"))
        self.assertNotEqual(regular.advance(regular.cmap[ord("i")]), mono.advance(mono.cmap[ord("i")]))
        with self.assertRaisesRegex(ValueError, "no face 2"):
            Font(CHINESE_FONT, 2)
        with self.assertRaisesRegex(ValueError, "single font"):
            Font(DEFAULT_FONT, 1)


if __name__ == "__main__":
    unittest.main()
