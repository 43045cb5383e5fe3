/*
 * Checks the two ways out of the intro, by waiting and by skipping, and that the sound player
 * built there is carried into the menu.
 */
#include "game/common/SoundPlayer.h"
#include "game/menu/IntroTimer.h"
#include "game/menu/MenuFixture.h"

#include <gtest/gtest.h>

using menu_test::MenuFixture;

TEST(Intro, BuildsTheSoundPlayerThatLivesOnInTheMenu) {
    MenuFixture fixture;
    ASSERT_NE(fixture.engine().findComponent<SoundPlayer>(), nullptr);
    // The address is kept to compare after the scene change: an equal pointer means the same
    // object lived on, not that the menu built another.
    SceneObject* player = &fixture.engine().findComponent<SoundPlayer>()->object();
    EXPECT_EQ(fixture.engine().findComponent<SoundPlayer>()->effects.size(), 13u);
    EXPECT_EQ(fixture.engine().findComponent<SoundPlayer>()->phrases.size(), 8u);
    EXPECT_EQ(fixture.engine().findComponent<SoundPlayer>()->gameNames.size(), 6u);
    // The intro lasts 3 s, so the menu has just been loaded by then.
    fixture.wait(3.1);
    EXPECT_EQ(fixture.engine().sceneIndex(), 1);
    EXPECT_EQ(&fixture.engine().findComponent<SoundPlayer>()->object(), player);
    for (const SoundClip& clip : fixture.engine().findComponent<SoundPlayer>()->effects) EXPECT_GT(clip.length, 0.0f) << clip.id;
}

TEST(Intro, SkippingLoadsTheMenuOnceAtOnce) {
    struct Skip {
        const char* how;
        bool byTap;
    };
    for (Skip skip : {Skip{"f_Next", false}, Skip{"a tap", true}}) {
        MenuFixture fixture;
        fixture.wait(1.0);
        if (skip.byTap) {
            fixture.tap(1.0f, -2.0f);
        } else {
            // The direct call still needs a frame for the load to take place.
            fixture.engine().find("Intro")->getComponent<IntroTimer>()->loadMenuNow();
            fixture.frames(1);
        }
        EXPECT_EQ(fixture.sceneLoads(), (std::vector<int>{0, 1})) << skip.how;
        // With the first second this passes the intro's 3 s, when a wait still running would load
        // scene 1 again.
        fixture.wait(3.0);
        EXPECT_EQ(fixture.sceneLoads(), (std::vector<int>{0, 1})) << skip.how; // the intro's wait ended with it
    }
}
