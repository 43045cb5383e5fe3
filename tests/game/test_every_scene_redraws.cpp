// Drawing only on change must never freeze the screen: over random play in every scene of the game
// (new scenes are taken in as they join the list), whenever the frame's draw list differs from the last
// one, the engine's change hash differs too.
#include "support/TestGameSettings.h"
#include "engine/drawing/DrawList.h"
#include "game/common/GameSettings.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

GameSettings testSettings() { return testGameSettings("game.test.redraw"); }

struct Watch {
    std::uint64_t list = 0, look = 0;
    long long changes = 0, missed = 0;
    std::string firstMiss;

    void check(Engine& engine) {
        DrawList drawn;
        engine.collectDrawList(drawn);
        std::uint64_t listNow = hashDrawList(drawn), lookNow = engine.lookHash();
        if (listNow != list) {
            ++changes;
            if (lookNow == look && missed++ == 0)
                firstMiss = engine.sceneName() + " frame " + std::to_string(engine.frame());
        }
        list = listNow;
        look = lookNow;
    }
};

TEST(EverySceneRedraws, EveryChangeOfTheDrawnListChangesTheLookHash) {
    resetRunState();
    SceneList scenes = makeSceneList(testSettings());
    std::vector<int> indices;
    for (const auto& entry : scenes.entries()) indices.push_back(entry.index);
    SceneFixture fixture(std::move(scenes), 5);
    Watch watch;
    Random dice(99);
    for (int round = 0; round < 2; ++round) {
        for (int index : indices) {
            fixture.engine().loadScene(index);
            fixture.frames(1);
            watch.check(fixture.engine());
            for (int event = 0; event < 60 && !fixture.quitRequested(); ++event) {
                float x = dice.range(-4.0f, 4.0f), y = dice.range(-6.4f, 6.4f);
                int kind = dice.range(0, 10);
                if (kind < 5) {
                    fixture.down(x, y);
                    watch.check(fixture.engine());
                    fixture.up(x, y);
                } else if (kind < 7) {
                    fixture.move(x, y);
                } else {
                    fixture.frames(1);
                }
                watch.check(fixture.engine());
                for (int idle = dice.range(0, 25); idle > 0; --idle) {
                    fixture.frames(1);
                    watch.check(fixture.engine());
                }
            }
        }
    }
    EXPECT_GT(watch.changes, 200); // the run did show things moving
    EXPECT_EQ(watch.missed, 0) << "first missed change: " << watch.firstMiss;
    resetRunState();
}

} // namespace
