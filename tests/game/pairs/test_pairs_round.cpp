// A pairs round through its own scene: the settings and their reward, START, the countdown, picks and
// pairs, the time bar, the win with its points and the loss, and the controls that leave.
#include "PairsFixture.h"
#include "engine/animation/AnimationController.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/pairs/PairsCard.h"
#include "game/pairs/PairsDealer.h"
#include "game/pairs/PairsHud.h"
#include "game/pairs/PairsMenu.h"
#include "game/pairs/PairsRound.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using pairs_test::PairsFixture;

namespace {
// A panel is put away by turning its height to 0 while its width stays 1. The result banners work
// the other way and shrink in width.
const Vec3 kIn{1.0f, 1.0f, 1.0f};
const Vec3 kAway{1.0f, 0.0f, 1.0f};

// Looked up on each call, so the reference belongs to the scene loaded at that moment. One kept
// across a scene change would dangle.
SceneObject& settingsPanel(PairsFixture& fixture) {
    return *fixture.engine().find("SettingsPanel");
}
SceneObject& gamePanel(PairsFixture& fixture) {
    return *fixture.engine().find("GamePanel");
}

// Counts the plays since the last clearEvents. The list is held in a local so that both iterators
// come from the same vector.
int countSound(PairsFixture& fixture, const std::string& clip) {
    auto sounds = fixture.sounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
}

/// Finds every pair of the board by taps.
void matchAll(PairsFixture& fixture) {
    // The pairs are read once, before the first tap, so play must already be running when this is
    // called. No wait is needed between pairs, since a finished pair closes its attempt.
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
    EXPECT_EQ(fixture.ui().pointsText->text, "You Points : 0");
    EXPECT_EQ(fixture.ui().rewardText->text, "1");
    EXPECT_EQ(fixture.ui().sizeText->text, "3x2");
    EXPECT_EQ(settingsPanel(fixture).localScale(), kIn);
    EXPECT_EQ(gamePanel(fixture).localScale(), kAway);
    // Both banners start with width 0 and full height, which is also the state they must return to
    // after a result.
    for (TextLabel* result : {fixture.ui().winText, fixture.ui().loseText})
        EXPECT_EQ(result->object().localScale(), Vec3(0.0f, 1.0f, 1.0f));
    EXPECT_EQ(fixture.ui().timeBar->fillAmount(), 1.0f);
}

TEST(PairsRound, TheRewardOfEverySizeAndSpeedWithAtMostSevenDigits) {
    // (sqrt(speed) x factor)^2 in 32-bit floats, the factors 1, 2, 3, 5, 6: most land just under the
    // value they stand for (0.49999997, 17.999998) and read as it; 71.99999 keeps its seven digits.
    const char* expected[5][3] = {
        {"0.5", "1", "2"},    {"2", "4", "8"},          {"4.5", "9", "18"},
        {"12.5", "25", "50"}, {"18", "36", "71.99999"},
    };
    const char* sizes[5] = {"3x2", "4x2", "4x3", "4x4", "5x4"};
    PairsFixture fixture;
    // Rows go by size and columns by the speeds 0.5, 1 and 2. For 4x3 at Speed3 that is (sqrt(2) x
    // 3)^2, shown as 18.
    for (int size = 0; size < 5; ++size)
        for (int speed = 1; speed <= 3; ++speed) {
            SCOPED_TRACE(std::string(sizes[size]) + " at Speed" + std::to_string(speed));
            // The speed of the previous pass is still chosen here, so the reward is right only if
            // the press that follows recomputes it for the new size.
            fixture.slideSize(static_cast<float>(size));
            fixture.press("Speed" + std::to_string(speed));
            EXPECT_EQ(fixture.ui().sizeText->text, sizes[size]);
            EXPECT_EQ(fixture.ui().rewardText->text, expected[size][speed - 1]);
        }
}

TEST(PairsRound, TheSizeKnobRestsOnTheDotOfEachSizeClearOfTheSizeChip) {
    PairsFixture fixture;
    // Track and chip are measured once because they stay put. The knob is measured again after
    // every move.
    const CanvasRect track = UiFrame::of(*fixture.engine().find("SizeSlider")).bounds();
    const CanvasRect chip = UiFrame::of(*fixture.engine().find("SizeText")).bounds();
    // The dots are 89 px apart. They are scaled by the track's real width over 420, so the check
    // holds at whatever size the canvas gives the track.
    const float dots[5] = {32.0f, 121.0f, 210.0f, 299.0f, 388.0f}; // on the 420 px track's art
    for (int size = 0; size < 5; ++size) {
        SCOPED_TRACE(size);
        fixture.slideSize(static_cast<float>(size));
        const CanvasRect knob = UiFrame::of(*fixture.engine().find("Handle")).bounds();
        EXPECT_NEAR(knob.centre().x, track.x + dots[size] * track.width / 420.0f, 0.01f);
        EXPECT_LT(knob.x + knob.width * 0.5f + 37.0f, chip.x) << "the knob's ring ends 37 px from its centre";
    }
}

TEST(PairsRound, TheBoardsTrayHidesOnlyWhileTheSettingsStandFullyInFrontOfIt) {
    PairsFixture fixture;
    fixture.slideSize(4.0f); // the "5x4" tray reaches below the settings panel
    const SpriteView& tray = *fixture.engine().find("Tray")->getComponent<SpriteView>();
    // With the settings fully open the tray would show below their edge, so it is switched off
    // rather than left to be covered.
    EXPECT_FALSE(tray.visible);
    fixture.press("Start");
    EXPECT_TRUE(tray.visible) << "as soon as the settings turn away";
    fixture.waitForPlay();
    EXPECT_TRUE(tray.visible);
}

TEST(PairsRound, OnlyASliderValueWithAWholePartFrom0To4ChoosesASize) {
    // Each case gives a slider value and the size, the measures and the reward expected once it
    // has been handled.
    struct Case {
        float value;
        const char* size; // after choosing "4x3" first
        int x, y;
        const char* reward; // at speed 1
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The fraction is cut toward zero, so 0.9 and -0.5 both choose size 0 and 4.5 chooses size 4.
    // 5 and -1 lie outside and keep the earlier choice. NaN, the infinities and 3e9 do not fit an
    // int, and converting them is undefined in C++, so the range has to be checked on the float
    // first.
    const Case cases[] = {{0.9f, "3x2", 3, 2, "1"}, {4.5f, "5x4", 5, 4, "36"}, {-0.5f, "3x2", 3, 2, "1"},
                          {1.0f, "4x2", 4, 2, "4"}, {5.0f, "4x3", 4, 3, "9"},  {-1.0f, "4x3", 4, 3, "9"},
                          {nan, "4x3", 4, 3, "9"},  {inf, "4x3", 4, 3, "9"},   {-inf, "4x3", 4, 3, "9"},
                          {3e9f, "4x3", 4, 3, "9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PairsFixture fixture;
        // A size other than the opening 3x2 is chosen first. A refused value then leaves 4x3
        // standing, which cannot be mistaken for a choice of size 0.
        fixture.menu().chooseSize(2.0f);
        fixture.frames(1);
        // Drops the sound of the first choice, so the one expected below belongs to the value
        // under test.
        fixture.clearEvents();
        fixture.menu().chooseSize(c.value);
        fixture.frames(1);
        EXPECT_EQ(fixture.ui().sizeText->text, c.size);
        EXPECT_EQ(fixture.menu().sizeX(), c.x);
        EXPECT_EQ(fixture.menu().sizeY(), c.y);
        EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/12"})
            << "it sounds and recomputes in every case";
        EXPECT_EQ(fixture.ui().rewardText->text, c.reward);
    }
}

TEST(PairsRound, AWonRoundAddsTheRewardSavesItAndShowsItAlsoAfterComingBack) {
    // The round starts from 10 stored points, so the win has to add to the total and not replace
    // it.
    PairsFixture fixture(10.0f);
    EXPECT_EQ(fixture.ui().pointsText->text, "You Points : 10");
    fixture.startRound(4.0f, 2); // "5x4" at speed 1: 36
    EXPECT_LT(settingsPanel(fixture).localScale().y, 1.0f) << "the settings turn away";
    fixture.waitForPlay();
    ASSERT_EQ(fixture.cardCount(), 20);
    fixture.clearEvents();
    matchAll(fixture);
    EXPECT_EQ(fixture.countLog("VICTORY"), 1);
    const long long victory = fixture.frameOf("log", "VICTORY");
    // 10 + 36 = 46 is exact in a float, so an exact comparison can end the wait.
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.storedPoints() == 46.0f; }, 3.0));
    EXPECT_EQ(fixture.frameOf("sound", "phrase/6") - victory, 60)
        << "the win comes one second after the last pair";
    EXPECT_EQ(countSound(fixture, "phrase/6"), 1);
    EXPECT_EQ(fixture.ui().pointsText->text, "You Points : 46");
    EXPECT_EQ(fixture.cardCount(), 0) << "the board is cleared";

    // The banner grows in 0.25 s, stays 3 s and shrinks in 0.25 s; then the settings come back.
    SceneObject& banner = fixture.ui().winText->object();
    const long long win = fixture.frameOf("sound", "phrase/6");
    // The engine's counter already stands one past the frame just run.
    auto lastFrame = [&] { return fixture.engine().frame() - 1; };
    ASSERT_TRUE(fixture.runUntil([&] { return banner.localScale().x == 1.0f; }, 1.0));
    const long long full = lastFrame();
    // The frame of the win takes the first step itself, hence the + 1: fifteen steps of 4/60 make
    // exactly one full width.
    EXPECT_EQ(full - win + 1, 15) << "15 steps of 4/60";
    // The first width other than 1 marks the first step of the shrinking, and so the end of the
    // time in full.
    ASSERT_TRUE(fixture.runUntil([&] { return banner.localScale().x != 1.0f; }, 4.0));
    const long long shrinking = lastFrame();
    EXPECT_NEAR(static_cast<double>(shrinking - full), 180.0, 1.0) << "three seconds in full";
    // The settings must wait until the banner has gone completely, not just begun to shrink.
    EXPECT_FALSE(fixture.ui().inSettings());
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.ui().inSettings(); }, 1.0));
    EXPECT_NEAR(static_cast<double>(lastFrame() - shrinking + 1), 15.0, 1.0);
    EXPECT_EQ(banner.localScale(), Vec3(0.0f, 1.0f, 1.0f));
    // The panels need this quarter second to turn back before their scales can be compared
    // exactly.
    fixture.wait(0.25);
    EXPECT_EQ(settingsPanel(fixture).localScale(), kIn);
    EXPECT_EQ(gamePanel(fixture).localScale(), kAway);
    EXPECT_EQ(fixture.ui().timeBar->fillAmount(), 1.0f);
    EXPECT_EQ(countSound(fixture, "phrase/7"), 0);

    // Leaving and loading scene 2 again builds a new interface, so the total it shows can only
    // come from the stored points.
    fixture.back();
    fixture.frames(2);
    fixture.engine().loadScene(2);
    fixture.frames(2);
    EXPECT_EQ(fixture.ui().pointsText->text, "You Points : 46");
}

TEST(PairsRound, TheTotalOfTwoWinsIsShownWithAtMostSevenDigitsAndStoredExactly) {
    PairsFixture fixture;
    fixture.startRound(0.0f, 2); // "3x2" at x1: 1
    fixture.waitForPlay();
    // The first win leaves 1 in the store, so the second total is a sum of two rewards and not
    // just the last one.
    matchAll(fixture);
    fixture.waitForSettings();
    EXPECT_EQ(fixture.ui().pointsText->text, "You Points : 1");
    fixture.startRound(4.0f, 3); // "5x4" at x2: 71.99999
    EXPECT_EQ(fixture.ui().rewardText->text, "71.99999");
    fixture.waitForPlay();
    matchAll(fixture);
    fixture.waitForSettings();
    // The expected sum is made in 32-bit floats as well, so equality proves that the shortening to
    // seven digits touches the label and not the stored value.
    EXPECT_EQ(fixture.storedPoints(), 1.0f + 71.99999f) << "the stored total keeps every bit";
    EXPECT_EQ(fixture.ui().pointsText->text, "You Points : 72.99999");
}

TEST(PairsRound, TheCountdownShowsFiveToOneASecondEachThenTheCardsTurnAndTheBarRuns) {
    PairsFixture fixture;
    fixture.startRound(0.0f, 2);
    const long long start = fixture.engine().frame() - 1; // the frame of the press's release
    TextLabel& count = *fixture.ui().countdownText;
    std::vector<std::pair<long long, std::string>> shown;
    // Nine seconds are 540 frames. The last change is due at 420, which leaves two seconds in
    // which a stray extra number would be caught.
    while (fixture.engine().frame() - start < 60 * 9) {
        fixture.frames(1);
        // Only changes are recorded. The empty text before the first number is skipped, and asking
        // first whether the list is empty keeps back() from being called on an empty vector.
        if (shown.empty() ? !count.text.empty() : count.text != shown.back().second)
            shown.emplace_back(fixture.engine().frame() - 1 - start, count.text);
        if (!fixture.ui().isPlaying()) {
            EXPECT_EQ(fixture.ui().timeBar->fillAmount(), 1.0f) << "no drain before play";
        }
    }
    // The board starts a second after START, the countdown's first number a second after that.
    const std::vector<std::pair<long long, std::string>> expected{{120, "5"}, {180, "4"}, {240, "3"},
                                                                  {300, "2"}, {360, "1"}, {420, ""}};
    // The 120 is 60 frames until the board starts and 60 more until the first number. Each later
    // number comes 60 frames on, and the text empties at 420.
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(fixture.ui().isPlaying());
    EXPECT_LT(fixture.ui().timeBar->fillAmount(), 1.0f);
    for (int k = 0; k < fixture.cardCount(); ++k)
        EXPECT_TRUE(fixture.card(k).isFaceDown()) << k;
}

TEST(PairsRound, TheTimeBarLasts200SecondsOverTheSpeedAndALossAddsNothing) {
    // The three controls set the speeds 0.5, 1 and 2, so the bar lasts 200 / 0.5 = 400, 200 and
    // 100 seconds.
    struct Case {
        int control;
        double seconds;
    };
    for (Case c : {Case{1, 400.0}, Case{2, 200.0}, Case{3, 100.0}}) {
        SCOPED_TRACE(c.control);
        PairsFixture fixture(5.0f);
        fixture.startRound(0.0f, c.control);
        // Watches for play itself because the exact frame in which it begins is the zero point of
        // the measurement below.
        ASSERT_TRUE(fixture.runUntil([&] { return fixture.ui().isPlaying(); }, 10.0));
        const long long play = fixture.engine().frame() - 1;
        // The frames this tap takes do no harm, as the time is counted from the first frame of
        // play.
        fixture.tapCard(0); // one card open when the time runs out
        ASSERT_TRUE(fixture.runUntil([&] { return fixture.hasLog("lose"); }, c.seconds + 5.0));
        // Adding 0.5 before the cast rounds to the nearest frame instead of cutting down: 100 s
        // gives 6000.
        EXPECT_EQ(fixture.frameOf("log", "lose") - play, static_cast<long long>(c.seconds * 60.0 + 0.5));
        EXPECT_EQ(fixture.ui().timeBar->fillAmount(), 0.0f);
        EXPECT_EQ(countSound(fixture, "phrase/7"), 1);
        EXPECT_EQ(fixture.cardCount(), 0);
        // The bar stays at 0 during the loss banner and is full again only once the settings are
        // back.
        fixture.waitForSettings();
        EXPECT_EQ(fixture.ui().loseText->object().localScale(), Vec3(0.0f, 1.0f, 1.0f));
        EXPECT_EQ(countSound(fixture, "phrase/6"), 0);
        EXPECT_EQ(fixture.storedPoints(), 5.0f) << "no points after a loss";
        EXPECT_EQ(fixture.ui().pointsText->text, "You Points : 5");
        EXPECT_EQ(fixture.ui().timeBar->fillAmount(), 1.0f);
    }
}

TEST(PairsRound, AfterALossWithPairsFoundAndACardOpenTheNextBoardStartsAfresh) {
    PairsFixture fixture;
    fixture.startRound(1.0f, 3); // "4x2" at speed 2: 100 s
    fixture.waitForPlay();
    auto pairs = fixture.pairs();
    // Leaves both kinds of leftover behind when the time runs out: a found pair and an open
    // attempt holding a single card. Neither may count on the next board.
    fixture.tapCard(pairs[0].first);
    fixture.tapCard(pairs[0].second); // one pair found
    fixture.tapCard(pairs[1].first);  // and one card open
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.hasLog("lose"); }, 110.0));
    fixture.waitForSettings();
    // Forgets the loss and the first board's log, so the checks for VICTORY below speak of the
    // second board alone.
    fixture.clearEvents();

    fixture.press("Start");
    fixture.waitForPlay();
    // The new board has its own deal, so the pairs must be read again. The old indices would point
    // at other pictures.
    pairs = fixture.pairs();
    // The first pick of the new board opens a new attempt: a wrong second card turns both back.
    fixture.tapCard(pairs[0].first);
    // If the open card of the lost round were still held, this tap would fall into another attempt
    // and the turning back awaited below would go wrong.
    fixture.tapCard(pairs[1].first);
    EXPECT_FALSE(fixture.hasLog("VICTORY"));
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        // The first cards of pairs 0 and 1 are still open from the wrong attempt, and a tap on an
        // open card is ignored, so each is awaited before it is tapped.
        ASSERT_TRUE(fixture.runUntil([&] { return fixture.card(pairs[k].first).isFaceDown(); }, 2.0));
        EXPECT_FALSE(fixture.hasLog("VICTORY")) << "victory only with all four pairs";
        fixture.tapCard(pairs[k].first);
        fixture.tapCard(pairs[k].second);
    }
    EXPECT_EQ(fixture.countLog("VICTORY"), 1);
}

TEST(PairsRound, ACardIsPickedOnlyFaceDownDuringPlayAndOnlyOnce) {
    PairsFixture fixture;
    fixture.startRound(0.0f, 2);
    // Before the time bar runs every card still has id 0: picks then would find false pairs.
    ASSERT_TRUE(
        fixture.runUntil([&] { return fixture.cardCount() == 6 && fixture.card(0).isFaceDown(); }, 3.0));
    fixture.clearEvents();
    fixture.tapCard(0);
    fixture.tapCard(1);
    // The sound effect/11 plays once for each accepted pick, so its count tells how many taps were
    // taken.
    EXPECT_EQ(countSound(fixture, "effect/11"), 0);
    // Waits for the other moment when cards are on the table but play has not begun.
    ASSERT_TRUE(
        fixture.runUntil([&] { return fixture.ui().state() == PairsHud::RoundState::Countdown; }, 3.0));
    fixture.tapCard(0);
    EXPECT_EQ(countSound(fixture, "effect/11"), 0) << "not while the faces show for the countdown";
    fixture.waitForPlay();
    auto pairs = fixture.pairs();
    const auto [a, b] = pairs[0];

    // A double tap on one card finds no pair: the card waits in the open attempt.
    fixture.clearEvents();
    fixture.tapCard(a);
    fixture.tapCard(a);
    // The same card is tried again with press and release in a single frame, which must be ignored
    // just like the slower tap.
    fixture.click(fixture.cardPosition(a).x, fixture.cardPosition(a).y);
    fixture.click(fixture.cardPosition(a).x, fixture.cardPosition(a).y);
    EXPECT_EQ(countSound(fixture, "effect/11"), 1);
    EXPECT_FALSE(fixture.card(a).isFaceDown());

    // Its partner makes the pair; within the 0.5 s before they leave, neither can be picked again.
    fixture.tapCard(b);
    // The partner brings the count from 1 to 2, so the repeated taps before it have not used up
    // the attempt's second place.
    EXPECT_EQ(countSound(fixture, "effect/11"), 2);
    fixture.tapCard(a);
    fixture.tapCard(b);
    fixture.tapCard(a);
    fixture.tapCard(b);
    EXPECT_EQ(countSound(fixture, "effect/11"), 2);
    fixture.wait(0.5);
    // The cards of a found pair are switched off, not destroyed. They stay on the board until it
    // is cleared.
    EXPECT_FALSE(fixture.card(a).object().activeSelf());
    EXPECT_FALSE(fixture.card(b).object().activeSelf());

    // The other two pairs clear the board: one victory, one win.
    for (std::size_t k = 1; k < pairs.size(); ++k) {
        fixture.tapCard(pairs[k].first);
        fixture.tapCard(pairs[k].second);
    }
    // Had a repeated tap counted as another found pair, VICTORY would come too early or more than
    // once.
    EXPECT_EQ(fixture.countLog("VICTORY"), 1);
    fixture.waitForSettings();
    EXPECT_EQ(countSound(fixture, "phrase/6"), 1);
    EXPECT_EQ(fixture.storedPoints(), 1.0f);
}

TEST(PairsRound, AWrongPairTurnsBackHalfASecondAfterTheSecondRelease) {
    PairsFixture fixture;
    fixture.startRound(0.0f, 2);
    fixture.waitForPlay();
    auto pairs = fixture.pairs();
    // The first cards of two different pairs never match, whatever the deal.
    const int a = pairs[0].first, c = pairs[1].first;
    fixture.tapCard(a);
    // A press on a card and its release elsewhere still adds the card.
    fixture.down(fixture.cardPosition(c).x, fixture.cardPosition(c).y);
    // The press settles which card is meant and the release completes the pick, wherever the
    // pointer has moved in between.
    fixture.up(3.5f, 5.5f);
    const long long judged = fixture.engine().frame() - 1;
    EXPECT_FALSE(fixture.hasLog("VICTORY"));
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.card(a).animator->stateName() == "Down"; }, 2.0));
    // Half a second is 30 frames, counted from the frame of the release, because that is when the
    // pair is judged.
    EXPECT_EQ(fixture.engine().frame() - 1 - judged, 30);
    EXPECT_EQ(fixture.card(c).animator->stateName(), "Down");
    // A card picked while the wrong pair still shows starts a new attempt.
    fixture.tapCard(pairs[2].first);
    // The third card must stay open, since the turning back belongs only to the two cards judged
    // wrong.
    EXPECT_FALSE(fixture.card(pairs[2].first).isFaceDown());
    fixture.runUntil([&] { return fixture.card(a).isFaceDown(); }, 2.0);
    // Completes the attempt begun with the third card. Had that card been joined to the wrong
    // pair, these two would not leave together.
    fixture.tapCard(pairs[2].second);
    EXPECT_FALSE(fixture.card(pairs[2].second).object().destroyed());
    // Slightly longer than the half second a found pair stays before it leaves.
    fixture.wait(0.6);
    EXPECT_FALSE(fixture.card(pairs[2].second).object().activeSelf()) << "the pair left the board";
}

TEST(PairsRound, ACardWhoseTurnBackIsDueIsNotPickedUntilItHasTurned) {
    PairsFixture fixture;
    fixture.startRound(0.0f, 2);
    fixture.waitForPlay();
    auto pairs = fixture.pairs();
    const int a = pairs[0].first, c = pairs[1].first;
    fixture.tapCard(a);
    // Pressed and released in one frame: judged a wrong pair before it turned up, so it still shows its
    // back while its turn back is due.
    fixture.click(fixture.cardPosition(c).x, fixture.cardPosition(c).y);
    // Two frames of the thirty, so the turn back is still well ahead when the card is tapped
    // again.
    fixture.frames(2);
    fixture.clearEvents();
    fixture.tapCard(c);
    EXPECT_EQ(countSound(fixture, "effect/11"), 0) << "the turn back half a second on would turn it down";
    // Carries the clock past the moment the turn back was due, after which the card may be picked
    // again.
    fixture.wait(0.5);
    fixture.tapCard(c);
    EXPECT_EQ(countSound(fixture, "effect/11"), 1);
    // Longer than the half second of a turn back, so one left over from the first attempt would
    // have turned the card down by now.
    fixture.wait(0.75);
    EXPECT_EQ(fixture.card(c).animator->stateName(), PairsCard::kStateUp) << "open, it stays face up";
}

TEST(PairsRound, StartBuildsOneBoardOnlyFromTheSettingsAndTheSettingsWaitForTheResult) {
    PairsFixture fixture;
    fixture.press("Start");
    fixture.press("Start"); // during the turn-away
    // Calls the menu directly and so passes by the button. The guard against a second start has to
    // be in startGame as well as in the controls.
    fixture.engine().find("Game")->getComponent<PairsMenu>()->startGame();
    fixture.frames(1);
    EXPECT_EQ(fixture.cardCount(), 6);
    EXPECT_EQ(fixture.countLog("a board is already on the table"), 0)
        << "the later presses never reach the board";
    // Sizes and speeds do nothing until the result is over; the controls take no presses.
    fixture.menu().chooseSpeed(2.0f);
    fixture.menu().chooseSize(4.0f);
    EXPECT_EQ(fixture.control().speed, 1.0f);
    EXPECT_EQ(fixture.ui().sizeText->text, "3x2");
    EXPECT_FALSE(fixture.engine().find("SizeSlider")->getComponent<Slider>()->takesInput());
    EXPECT_FALSE(fixture.engine().find("Speed3")->getComponent<Button>()->takesInput());

    fixture.waitForPlay();
    std::vector<std::string> counts;
    for (const std::string& line : fixture.logLines())
        if (line == "next") counts.push_back(line);
    // Six lines come when the board starts and six more by the time play begins. A second start
    // would add further lines.
    EXPECT_EQ(counts.size(), 12u) << "each of the six cards started once";
    matchAll(fixture);
    fixture.waitForSettings();
    EXPECT_TRUE(fixture.engine().find("SizeSlider")->getComponent<Slider>()->takesInput());
    // The controls must not only be open again but also work, so a new size is chosen after the
    // round.
    fixture.slideSize(4.0f);
    EXPECT_EQ(fixture.ui().sizeText->text, "5x4");
}

TEST(PairsRound, TheLastPairStopsTheTimeBarSoNoLossCanComeBeforeTheWin) {
    PairsFixture fixture;
    fixture.startRound(0.0f, 3); // 100 s
    fixture.waitForPlay();
    auto pairs = fixture.pairs();
    // Finds all pairs but the last. Writing k + 1 < size() avoids size() - 1, which would wrap
    // around to a huge number for an empty list.
    for (std::size_t k = 0; k + 1 < pairs.size(); ++k) {
        fixture.tapCard(pairs[k].first);
        fixture.tapCard(pairs[k].second);
    }
    // The last pair half a second before the bar runs out: the win is due half a second after it would.
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.ui().timeBar->fillAmount() <= 0.5f / 100.0f; }, 110.0));
    // The wait ended at 0.5 / 100 = 0.005 of the bar, about 30 frames. Both taps have to fit into
    // them.
    fixture.tapCard(pairs.back().first);
    fixture.tapCard(pairs.back().second);
    const float left = fixture.ui().timeBar->fillAmount();
    // Shows that time was still left when the last pair was found, so the case tested is the
    // intended one.
    EXPECT_GT(left, 0.0f);
    fixture.waitForSettings();
    EXPECT_FALSE(fixture.hasLog("lose"));
    EXPECT_EQ(countSound(fixture, "phrase/7"), 0);
    EXPECT_EQ(countSound(fixture, "phrase/6"), 1);
    // The square of sqrt(2) falls just below 2 in 32-bit floats. The label would read 2, but the
    // store keeps the value unrounded.
    EXPECT_EQ(fixture.storedPoints(), 1.9999999f) << "the reward of 3x2 at speed 2, once";
}

TEST(PairsRound, TheBackKeyAndTheBackButtonLeaveForTheMenuAtAnyTime) {
    struct Case {
        const char* label;
        bool button;
        // A negative time means that START is not pressed at all. Three seconds fall between the
        // first number at 2 s and play at 7 s, eight seconds fall into play, and 0.05 s is three
        // frames into the turn-away.
        double after; // seconds after START
    };
    for (Case c : {Case{"key in the settings", false, -1.0}, Case{"key in the countdown", false, 3.0},
                   Case{"button in play", true, 8.0}, Case{"button during the turn-away", true, 0.05}}) {
        SCOPED_TRACE(c.label);
        PairsFixture fixture;
        if (c.after >= 0.0) {
            fixture.press("Start");
            fixture.wait(c.after);
        }
        fixture.clearEvents();
        if (c.button)
            fixture.press("Back");
        else
            fixture.back();
        fixture.frames(1);
        // Exactly one load, of scene 1: the round in progress may neither block the leaving nor
        // repeat it.
        EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1});
        if (c.button) {
            EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/12"});
        }
    }
}

TEST(PairsRound, WithoutASoundPlayerTheGamePlaysSilentlyWinsAndLoses) {
    // No stored points, seed 1 and no sound player, so every place that plays a sound has to cope
    // without one.
    PairsFixture fixture(std::nullopt, 1, false);
    fixture.startRound(0.0f, 3);
    fixture.waitForPlay();
    matchAll(fixture);
    fixture.waitForSettings();
    EXPECT_EQ(fixture.storedPoints(), 1.9999999f);
    fixture.press("Start");
    // Speed 2 is still chosen from the first round, so the 7 s before play and the 100 s of the
    // bar fit into 110 s.
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.hasLog("lose"); }, 110.0));
    fixture.waitForSettings();
    fixture.press("Back");
    fixture.frames(1);
    // Covers the whole run: the opening, picks, a win, a loss and the button.
    EXPECT_TRUE(fixture.sounds().empty());
    EXPECT_EQ(fixture.sceneLoads().back(), 1);
}
