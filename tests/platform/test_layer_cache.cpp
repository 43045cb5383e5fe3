// The software renderer keeps a scene's unchanged bottom layers in a texture and draws only what lies
// above them; what shows must be the same pixels as drawing everything every frame.
#include "support/TestGameSettings.h"
#include "game/common/GameSettings.h"
#include "game/scenes/SceneTable.h"
#include "support/MemoryScreen.h"
#include "support/SceneFixture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

TEST(LayerCache, KeptLayersShowTheSamePixelsAsDrawingEverything) {
    MemoryScreen screen;
    ASSERT_TRUE(screen.ready()) << SDL_GetError();
    std::unique_ptr<FrameDrawer> cached = screen.drawer(true), plain = screen.drawer(false);

    resetRunState();
    SceneFixture fixture(makeSceneList(testGameSettings("game.test.layers")), 5);
    fixture.wait(8.0); // past the intro: the main menu at rest, then a turn of its wheel
    std::size_t mostKept = 0;
    for (int frame = 0; frame < 90; ++frame) {
        if (frame == 20) fixture.press("Wheel"); // the wheel turns over kept layers
        if (frame == 30 || frame == 70) cached->releaseKept(); // mid-turn, then with the wheel at rest
        fixture.frames(1);
        DrawList list;
        fixture.engine().collectDrawList(list);
        std::vector<Uint32> withCache = screen.draw(*cached, list);
        std::vector<Uint32> without = screen.draw(*plain, list);
        mostKept = std::max(mostKept, cached->keptItems());
        ASSERT_TRUE(withCache == without) << "frame " << frame << " of the menu: " << difference(withCache, without);
    }
    EXPECT_GT(mostKept, 0u) << "the layers were never kept: the test compared nothing";
    EXPECT_EQ(plain->keptItems(), 0u);
}

TEST(LayerCache, LargePicturesLetGoAtRestComeBackWithTheSamePixels) {
    ScratchFolder folder("layers");
    ArtCache art(folder.path(), [](const std::string&) {});
    MemoryScreen screen(&art);
    ASSERT_TRUE(screen.ready()) << SDL_GetError();
    std::unique_ptr<FrameDrawer> drawer = screen.drawer(true);

    resetRunState();
    SceneFixture fixture(makeSceneList(testGameSettings("game.test.layers")), 5);
    fixture.wait(8.0); // the main menu at rest
    DrawList list;
    fixture.engine().collectDrawList(list);
    std::vector<Uint32> before;
    for (int frame = 0; frame < 4; ++frame) before = screen.draw(*drawer, list);
    const std::size_t held = screen.textures().size();
    drawer->releaseKept();
    screen.textures().releaseLarge(kWidth * kHeight / 5);
    EXPECT_LT(screen.textures().size(), held) << "the backdrop and the wheel were let go";
    std::vector<Uint32> after = screen.draw(*drawer, list);
    EXPECT_TRUE(after == before) << difference(after, before);
    EXPECT_EQ(screen.textures().size(), held);
}

TEST(LayerCache, PicturesHeldByTheKeptLayersLetGoWhileTheWheelTurns) {
    // The window's screen reads art back from disk and lets go of the large pictures no frame drew for
    // a while (those under the kept layers), as a window does after each frame; the other draws
    // everything every frame from pictures it keeps.
    ScratchFolder folder("layers-turn");
    ArtCache art(folder.path(), [](const std::string&) {});
    MemoryScreen window(&art), everything;
    ASSERT_TRUE(window.ready() && everything.ready()) << SDL_GetError();
    std::unique_ptr<FrameDrawer> cached = window.drawer(true), plain = everything.drawer(false);
    constexpr long long kLarge = kWidth * kHeight / 5;

    resetRunState();
    SceneFixture fixture(makeSceneList(testGameSettings("game.test.layers")), 5);
    fixture.wait(8.0);
    std::size_t fewest = SIZE_MAX, readBack = 0;
    for (int frame = 0; frame < 100; ++frame) {
        if (frame == 20) fixture.press("Wheel");
        // Mid-turn the kept layers go and are drawn again from pictures read back from disk.
        if (frame == 60) cached->releaseKept();
        fixture.frames(1);
        DrawList list;
        fixture.engine().collectDrawList(list);
        std::vector<Uint32> shown = window.draw(*cached, list);
        const std::size_t drawnFrom = window.textures().size();
        window.textures().releaseUndrawn(kLarge, 10);
        if (frame >= 60) readBack += drawnFrom - window.textures().size();
        if (frame > 20) fewest = std::min(fewest, window.textures().size());
        std::vector<Uint32> expected = everything.draw(*plain, list);
        ASSERT_TRUE(shown == expected) << "frame " << frame << " of the menu: " << difference(shown, expected);
    }
    EXPECT_GT(readBack, 0u) << "the kept layers were drawn again from pictures kept all along";
    EXPECT_LT(fewest, everything.textures().size());
}
