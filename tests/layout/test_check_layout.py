#!/usr/bin/env python3
"""The layout check on small trees under the real README's map: it passes a tree that keeps to the map
and names each kind of crossing (a layer reaching up, SDL outside the desktop backend, one backend
reaching into another, a folder reaching into one below it) and each oversized file."""
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_layout  # noqa: E402

README = os.path.join(os.path.dirname(os.path.dirname(HERE)), "README.md")

# A tree that keeps to the map; each case below adds one file to it.
CLEAN = {
    "engine/Engine.h": '#pragma once\n#include "engine/core/Time.h"\n#include <vector>\n',
    "engine/core/Time.h": "#pragma once\n",
    "engine/core/Time.cpp": '#include "Time.h"\n',  # beside the file
    "platform/common/Letterbox.h": '#include "engine/Engine.h"\n',
    "platform/sdl/SdlWindow.cpp": '#include "platform/common/Letterbox.h"\n#include <SDL.h>\n',
    "game/menu/Wheel.h": '#include "engine/Engine.h"\n#include "game/common/Palette.h"\n',
    "game/common/Palette.h": "#pragma once\n",
    "game/scenes/MenuScene.cpp": '#include "game/menu/Wheel.h"\n',
    "app/desktop/App.cpp": '#include "game/scenes/MenuScene.h"\n#include "platform/sdl/SdlWindow.h"\n',
    "app/web/WebGame.cpp": "#include <emscripten.h>\n",
}

CASES = [  # (what, file, text, the fault's words or None for none)
    ("the clean tree", None, None, None),
    ("a source of exactly 400 lines", "game/menu/Long.cpp", "//\n" * 400, None),
    ("a header of no folder of src/", "engine/Json.h", '#include "nlohmann/json.hpp"\n', None),
    ("the engine reaching up into the game", "engine/Scene.cpp", '#include "game/menu/Wheel.h"\n',
     'engine/Scene.cpp:1: includes "game/menu/Wheel.h" (src/game/)'),
    ("the game including SDL", "game/menu/Sound.cpp", "\n#include <SDL_mixer.h>\n",
     "game/menu/Sound.cpp:2: includes <SDL_mixer.h>, but src/game/ may not include SDL"),
    ("the game reaching into its scene builders", "game/menu/Menu.cpp", '#include "game/scenes/MenuScene.h"\n',
     "(src/game/scenes/), but src/game/ may include engine"),
    ("one backend reaching into another", "platform/sdl/Page.cpp", '#include "platform/web/WebPage.h"\n',
     "(src/platform/web/), but src/platform/sdl/ may include"),
    ("the headless window including emscripten", "platform/headless/Clock.cpp", "#include <emscripten/html5.h>\n",
     "may not include emscripten"),
    ("a source of 401 lines", "app/desktop/Big.cpp", "//\n" * 401, "401 lines, more than 400"),
    ("a page script of 401 lines", "platform/web/page.js", "//\n" * 401, "401 lines, more than 400"),
    ("a source in no folder of the map", "tools/Extra.cpp", "", "in no folder of the README's layout map"),
]


class LayoutCheck(unittest.TestCase):
    def tree(self, extra_file, extra_text):
        root = tempfile.mkdtemp(prefix="layout-")
        self.addCleanup(shutil.rmtree, root)
        shutil.copy(README, os.path.join(root, "README.md"))
        files = dict(CLEAN)
        if extra_file:
            files[extra_file] = extra_text
        for path, text in files.items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        # headers that the tree's includes name, so that they resolve as in a real checkout
        for path in ("game/scenes/MenuScene.h", "platform/sdl/SdlWindow.h", "platform/web/WebPage.h"):
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            if not os.path.exists(full):
                open(full, "w").close()
        return root

    def test_each_crossing_and_oversized_file_is_named(self):
        for what, path, text, fault in CASES:
            with self.subTest(what):
                faults = check_layout.check(self.tree(path, text))
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn(fault, faults[0])

    def test_a_map_without_its_columns_is_refused(self):
        root = self.tree(None, None)
        with open(os.path.join(root, "README.md"), "w") as f:
            f.write("## How the code is laid out\n\n```\nsrc/engine/  the engine\n```\n")
        with self.assertRaises(check_layout.MapError):
            check_layout.check(root)


if __name__ == "__main__":
    unittest.main()
