// A pairs round through its own scene: the settings and their reward, START, the countdown, picks and
// pairs, the time bar, the win with its points and the loss, and the controls that leave.
#include "PairsFixture.h"
#include "engine/Button.h"
#include "engine/NumberFormat.h"
#include "engine/Slider.h"
#include "engine/TextLabel.h"
#include "engine/UiImage.h"
#include "game/pairs/C_ButtonControll.h"
#include "game/pairs/C_GameControl1.h"
#include "game/pairs/C_GameItem.h"
#include "game/pairs/C_InitGame.h"
#include "game/pairs/C_UI.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using pairs_test::PairsFixture;

namespace {
const Vec3 kIn{1.0f, 1.0f, 1.0f};
const Vec3 kAway{1.0f, 0.0f, 1.0f};

SceneObject& settingsPanel(PairsFixture& fixture) { return *fixture.engine().find("SettingsPanel"); }
SceneObject& gamePanel(PairsFixture& fixture) { return *fixture.engine().find("GamePanel"); }

int countSound(PairsFixture& fixture, const std::string& clip) {
    auto sounds = fixture.sounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
}

/// Finds every pair of the board by taps.
void matchAll(PairsFixture& fixture) {
    for (auto [first, second] : fixture.pairs()) {
        fixture.tapCard(first);
        fixture.tapCard(second);
    }
}
} // namespace

TEST(PairsRound, TheSceneOpensOnTheSettingsWithTheRewardAndNoStoredPoints) {
    PairsFixture fixture;
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"phrase/5"}) << "the game's name";
    EXPECT_EQ(fixture.storedPoints(), 0.0f) << "a first start stores 0";
    EXPECT_EQ(fixture.ui().Points->text, "You Points : 0");
    EXPECT_EQ(fixture.ui().m_reward->text, "1");
    EXPECT_EQ(fixture.ui().m_SliderText->text, "3x2");
    EXPECT_EQ(settingsPanel(fixture).localScale(), kIn);
    EXPECT_EQ(gamePanel(fixture).localScale(), kAway);
    for (TextLabel* result : {fixture.ui().m_Win, fixture.ui().m_Lose})
        EXPECT_EQ(result->object().localScale(), Vec3(0.0f, 1.0f, 1.0f));
    EXPECT_EQ(fixture.ui().m_TTL->fillAmount(), 1.0f);
}

TEST(PairsRound, TheRewardOfEverySizeAndSpeedInItsShortestForm) {
    // (sqrt(speed) x factor)^2 in 32-bit floats: the factors run 1, 2, 3, 5, 6.
    const char* expected[5][3] = {
        {"0.49999997", "1", "1.9999999"}, {"1.9999999", "4", "7.9999995"}, {"4.4999995", "9", "17.999998"},
        {"12.5", "25", "50"},              {"17.999998", "36", "71.99999"},
    };
    const char* sizes[5] = {"3x2", "4x2", "4x3", "4x4", "5x4"};
    PairsFixture fixture;
    for (int size = 0; size < 5; ++size)
        for (int speed = 1; speed <= 3; ++speed) {
            SCOPED_TRACE(std::string(sizes[size]) + " at Speed" + std::to_string(speed));
            fixture.slideSize(static_cast<float>(size));
            fixture.tapControl("Speed" + std::to_string(speed));
            EXPECT_EQ(fixture.ui().m_SliderText->text, sizes[size]);
            EXPECT_EQ(fixture.ui().m_reward->text, expected[size][speed - 1]);
        }
}

TEST(PairsRound, OnlyASliderValueWithAWholePartFrom0To4ChoosesASize) {
    struct Case {
        float value;
        const char* size; // after choosing "4x3" first
        int x, y;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{0.9f, "3x2", 3, 2},  {4.5f, "5x4", 5, 4}, {-0.5f, "3x2", 3, 2}, {1.0f, "4x2", 4, 2},
                          {5.0f, "4x3", 4, 3},  {-1.0f, "4x3", 4, 3}, {nan, "4x3", 4, 3},   {inf, "4x3", 4, 3},
                          {-inf, "4x3", 4, 3}, {3e9f, "4x3", 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PairsFixture fixture;
        fixture.menu().f_SetTypeOfGame(2.0f);
        fixture.frames(1);
        fixture.clearEvents();
        fixture.menu().f_SetTypeOfGame(c.value);
        fixture.frames(1);
        EXPECT_EQ(fixture.ui().m_SliderText->text, c.size);
        EXPECT_EQ(fixture.menu().sizeX(), c.x);
        EXPECT_EQ(fixture.menu().sizeY(), c.y);
        EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/12"}) << "it sounds and recomputes in every case";
        EXPECT_EQ(fixture.ui().m_reward->text, formatFloat(fixture.control().m_reward));
    }
}

TEST(PairsRound, AWonRoundAddsTheRewardSavesItAndShowsItAlsoAfterComingBack) {
    PairsFixture fixture(10.0f);
    EXPECT_EQ(fixture.ui().Points->text, "You Points : 10");
    fixture.startRound(4.0f, 2); // "5x4" at speed 1: 36
    EXPECT_LT(settingsPanel(fixture).localScale().y, 1.0f) << "the settings turn away";
    fixture.waitForPlay();
    ASSERT_EQ(fixture.cardCount(), 20);
    fixture.clearEvents();
    matchAll(fixture);
    EXPECT_EQ(fixture.countLog("VICTORY"), 1);
    const long long victory = fixture.frameOf("log", "VICTORY");
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.storedPoints() == 46.0f; }, 3.0));
    EXPECT_EQ(fixture.frameOf("sound", "phrase/6") - victory, 60) << "the win comes one second after the last pair";
    EXPECT_EQ(countSound(fixture, "phrase/6"), 1);
    EXPECT_EQ(fixture.ui().Points->text, "You Points : 46");
    EXPECT_EQ(fixture.cardCount(), 0) << "the board is cleared";

    // The banner grows in 0.25 s, stays 3 s and shrinks in 0.25 s; then the settings come back.
    SceneObject& banner = fixture.ui().m_Win->object();
    const long long win = fixture.frameOf("sound", "phrase/6");
    auto lastFrame = [&] { return fixture.engine().frame() - 1; };
    ASSERT_TRUE(fixture.runUntil([&] { return banner.localScale().x == 1.0f; }, 1.0));
    const long long full = lastFrame();
    EXPECT_EQ(full - win + 1, 15) << "15 steps of 4/60";
    ASSERT_TRUE(fixture.runUntil([&] { return banner.localScale().x != 1.0f; }, 4.0));
    const long long shrinking = lastFrame();
    EXPECT_NEAR(static_cast<double>(shrinking - full), 180.0, 1.0) << "three seconds in full";
    EXPECT_FALSE(fixture.ui().f_IsSettings());
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.ui().f_IsSettings(); }, 1.0));
    EXPECT_NEAR(static_cast<double>(lastFrame() - shrinking + 1), 15.0, 1.0);
    EXPECT_EQ(banner.localScale(), Vec3(0.0f, 1.0f, 1.0f));
    fixture.wait(0.25);
    EXPECT_EQ(settingsPanel(fixture).localScale(), kIn);
    EXPECT_EQ(gamePanel(fixture).localScale(), kAway);
    EXPECT_EQ(fixture.ui().m_TTL->fillAmount(), 1.0f);
    EXPECT_EQ(countSound(fixture, "phrase/7"), 0);

    fixture.back();
    fixture.frames(2);
    fixture.engine().loadScene(2);
    fixture.frames(2);
    EXPECT_EQ(fixture.ui().Points->text, "You Points : 46");
}
