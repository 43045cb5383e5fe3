// Each memory game's scene built on its own, with no sound player (as a test or a tool may load it):
// the games play their tasks silently instead of failing.
#include "MemoryFixture.h"
#include "game/common/SoundPlayer.h"
#include "game/memory/CirclesGame.h"
#include "game/memory/MemoriesGame.h"
#include "game/memory/NumbersGame.h"
#include "game/memory/StartPermission.h"

#include <gtest/gtest.h>

using namespace memory_test;

TEST(MemoryScenes, EachGamePlaysSilentlyWithoutTheSoundPlayer) {
    SceneList game = makeSceneList(GameSettings{});
    for (int index : {kMemories, kCircles, kNumbers}) {
        SCOPED_TRACE(index);
        SceneEntry alone = *game.byIndex(index);
        SceneFixture fixture(alone.build);
        ASSERT_EQ(fixture.engine().findComponent<SoundPlayer>(), nullptr);
        fixture.frames(1);
        SceneObject* start = fixture.engine().find("Start");
        if (start) { // memories and circles: their start control
            Vec2 canvas = start->getComponent<UiControl>()->canvasCentre();
            Vec3 world = fixture.engine().screenToWorld({canvas.x, 1280.0f - canvas.y, 0.0f});
            fixture.tap(world.x, world.y);
        } else {
            fixture.tap(0.0f, -5.5f);
        }
        fixture.wait(5.0);
        // Touch every cell, right or wrong, and go on for a while.
        for (SceneObject* cell : fixture.engine().findWithTag("GameItem")) {
            Vec3 at = cell->position();
            fixture.tap(at.x, at.y);
        }
        fixture.wait(4.0);
        fixture.back();
        for (const std::string& clip : fixture.sounds())
            EXPECT_EQ(clip.rfind("clip/", 0), 0u)
                << clip << ": only the scene's own clips (the circles' start)";
        const bool played = fixture.hasLog("null") || fixture.hasLog("next") || fixture.hasLog("blick off");
        EXPECT_TRUE(played) << "a task was shown";
        for (const std::string& line : fixture.logLines())
            EXPECT_EQ(line.find("error"), std::string::npos) << line;
    }
}
