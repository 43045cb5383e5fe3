/*
 * Runs the intro and checks that its sound player outlives the change to the menu, and that
 * skipping loads the menu a single time.
 */
#include "game/common/C_Sound.h"
#include "game/menu/C_Start.h"
#include "game/menu/MenuFixture.h"

#include <gtest/gtest.h>

using menu_test::MenuFixture;

TEST(Intro, BuildsTheSoundPlayerThatLivesOnInTheMenu) {
    MenuFixture fixture;
    ASSERT_NE(C_Sound::Instance, nullptr);
    // The address is kept to show that the menu goes on with this very object and not with a
    // rebuilt one.
    SceneObject* player = &C_Sound::Instance->object();
    EXPECT_EQ(C_Sound::Instance->ml_Effects.size(), 13u);
    EXPECT_EQ(C_Sound::Instance->ml_Frace.size(), 8u);
    EXPECT_EQ(C_Sound::Instance->ml_Name.size(), 6u);
    fixture.wait(3.1);
    EXPECT_EQ(fixture.engine().sceneIndex(), 1);
    EXPECT_EQ(&C_Sound::Instance->object(), player);
    for (const SoundClip& clip : C_Sound::Instance->ml_Effects) EXPECT_GT(clip.length, 0.0f) << clip.id;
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
            fixture.engine().find("Intro")->getComponent<C_Start>()->f_Next();
            fixture.frames(1);
        }
        EXPECT_EQ(fixture.sceneLoads(), (std::vector<int>{0, 1})) << skip.how;
        // One second before the skip and three after it reach past the 3 s at which the intro
        // would load the menu by itself.
        fixture.wait(3.0);
        EXPECT_EQ(fixture.sceneLoads(), (std::vector<int>{0, 1})) << skip.how; // the intro's wait ended with it
    }
}
