// Scenes named in scripts and on the command line: by index, or by name when no index matches.
#include "app/desktop/SceneRequest.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

TEST(SceneRequest, ANumberIsAnIndexUnlessOnlyASceneNameMatches) {
    struct Case {
        const char* asked;
        int loaded; ///< -1: refused
    };
    // "15" is no index here, so it finds scene 5 by name. The long numbers catch narrowing: cut to
    // 32 bits, 4294967297 would become 1 and -4294967291 would become 5, both real scenes.
    for (Case c : {Case{"1", 1}, Case{"Main", 1}, Case{"main", 1}, Case{"5", 5}, Case{"15", 5}, Case{"Picture", 7},
                   Case{"9", -1}, Case{"Nowhere", -1}, Case{"4294967297", -1}, Case{"-4294967291", -1},
                   Case{"99999999999999999999", -1}}) {
        SceneList scenes;
        scenes.add({0, {"Intro"}, [](Engine&) {}});
        scenes.add({1, {"Main", "main"}, [](Engine&) {}});
        scenes.add({5, {"15"}, [](Engine&) {}});
        scenes.add({7, {"Picture"}, [](Engine&) {}});
        SceneFixture fixture(scenes, 1);
        bool known = requestScene(fixture.engine(), c.asked);
        // The scene index is read after a frame has run; a refused request leaves the first scene,
        // 0, in place.
        fixture.frames(1);
        EXPECT_EQ(known, c.loaded >= 0) << c.asked;
        EXPECT_EQ(fixture.engine().sceneIndex(), c.loaded >= 0 ? c.loaded : 0) << c.asked;
    }
}
