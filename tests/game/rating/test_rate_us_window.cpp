// The rate-us window: its start counter, when it offers itself, the star choices and what OK and exit
// do, showing it again after a close, its languages, its slide, and a second copy of it.
#include "game/rating/RateUsWindow.h"

#include "engine/ui/TextLabel.h"
#include "game/rating/RatingFixture.h"
#include "game/rating/SystemLanguage.h"

#include <gtest/gtest.h>

#include <vector>

using namespace rating_test;
using rating::RateUsWindow;
using rating::RateUsLanguages;

namespace {
// One alpha for each star in the window's order: 1 for a lit star, 0.5 for one that isn't.
// Choosing star n lights stars 0 to n, so star 2 gives 1, 1, 1, 0.5, 0.5.
std::vector<float> starAlphas(RatingFixture& fixture) {
    std::vector<float> alphas;
    for (SceneObject* star : fixture.window().stars) alphas.push_back(star->getComponent<UiImage>()->color.a);
    return alphas;
}
} // namespace

TEST(RateUs, CountsEveryAppStartAndOffersItselfFromShowCountUntilRated) {
    struct Case {
        const char* what;
        std::map<std::string, int> stored;
        int showCount;
        int count;      // "RateUs" after the start
        bool offered;
        const char* logged;
    };
    // Building the fixture is the app start that adds one to the stored count, and the offer
    // compares the new value with showCount: a stored 1 becomes 2 and reaches 2, a stored 0
    // becomes 1 and doesn't. The count rises even when rated, and only the value 666 in RateButton
    // means rated. The logged word follows that mark, not the outcome: below the count it is
    // "True" though nothing is offered.
    const std::vector<Case> cases = {
        {"the first start ever", {}, 1, 1, true, "True"},
        {"below the count", {{"RateUs", 0}}, 2, 1, false, "True"},
        {"reaching it", {{"RateUs", 1}}, 2, 2, true, "True"},
        {"past it", {{"RateUs", 7}}, 2, 8, true, "True"},
        {"rated", {{"RateUs", 7}, {"RateButton", 666}}, 2, 8, false, "False"},
        {"another mark is not rated", {{"RateUs", 7}, {"RateButton", 665}}, 2, 8, true, "True"},
    };
    for (const Case& c : cases) {
        RatingFixture fixture(ratingSettings(c.showCount), c.stored);
        EXPECT_EQ(fixture.pref("RateUs"), c.count) << c.what;
        EXPECT_FALSE(fixture.windowObject().activeSelf()) << c.what << ": hidden until offered";
        fixture.clearEvents();
        // Called directly, so the case doesn't have to play through the menu's opening, which
        // normally makes the offer.
        fixture.window().offer();
        fixture.frames(1);
        EXPECT_EQ(fixture.logLines(), std::vector<std::string>{c.logged}) << c.what;
        EXPECT_EQ(fixture.windowObject().activeSelf(), c.offered) << c.what;
    }
}

TEST(RateUs, IsOfferedWhenTheMenusOpeningEndsAndSlidesOntoItsLine) {
    RatingFixture fixture(ratingSettings(1));
    fixture.load("Main");
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.windowObject().activeSelf(); }, 10.0));
    // The menu's opening has just ended: its spoken name plays in the same frame.
    EXPECT_EQ(fixture.frameOf("sound", "clip/Name"), fixture.engine().frame() - 1);
    BoxHitArea& exit = *fixture.window().buttonAreas[1];
    // The exit's hit area stays off during the slide and comes on when the window arrives, which
    // makes it the sign that the slide has ended.
    EXPECT_FALSE(exit.enabled());
    double shown = fixture.engine().time();
    ASSERT_TRUE(fixture.runUntil([&] { return exit.enabled(); }, 5.0));
    EXPECT_EQ(fixture.windowObject().position().y, RateUsWindow::kShownY);
    // That is 1.35 s, with 0.05 s allowed either way for whole frames.
    EXPECT_NEAR(fixture.engine().time() - shown, 13.5 / 10.0, 0.05); // 13.5 units at 10 a second
    // The parts stand on the screen: the third star is picked where it is drawn.
    Vec3 star = fixture.engine().find("RateUs/2")->getComponent<HitArea>()->worldCenter();
    EXPECT_NEAR(star.x, 0.0f, 1e-4f);
    EXPECT_NEAR(star.y, 0.52f, 1e-4f);
}

TEST(RateUs, ALowStarResetsTheCountAndOkClosesWithoutALink) {
    // The start raises the stored 4 to 5, so the 0 expected further down can only come from
    // choosing a low star.
    RatingFixture fixture(ratingSettings(1), {{"RateUs", 4}});
    fixture.showWindow();
    // Before a star is chosen OK is there but dimmed, and a press on it does nothing.
    EXPECT_GT(fixture.alphaOf("RateUs/Ok"), 0.3f) << "seen, not an empty place in the window";
    EXPECT_LT(fixture.alphaOf("RateUs/Ok"), 0.7f) << "plainly not yet to be pressed";
    EXPECT_FALSE(fixture.engine().find("RateUs/Ok")->getComponent<BoxHitArea>()->enabled());
    fixture.clearEvents();
    fixture.press("RateUs/Ok");
    EXPECT_TRUE(fixture.logLines().empty());
    EXPECT_TRUE(fixture.windowObject().activeSelf());
    fixture.press("RateUs/4");
    // Stars are named 0 to 4. Star 4 alone would lead to the store, so this also shows that a
    // later low choice takes the link back.
    fixture.press("RateUs/2"); // the second choice decides
    EXPECT_EQ(starAlphas(fixture), (std::vector<float>{1, 1, 1, 0.5f, 0.5f}));
    // The count is reset by the choice itself, before OK is pressed. With showCount 1, the next
    // start would raise it to 1 and the window could be offered again.
    EXPECT_EQ(fixture.pref("RateUs"), 0);
    EXPECT_EQ(fixture.alphaOf("RateUs/Ok"), 1.0f);
    fixture.clearEvents();
    fixture.press("RateUs/Ok");
    EXPECT_EQ(fixture.logLines(), std::vector<std::string>{"RATEEEE False"});
    EXPECT_TRUE(fixture.urls().empty());
    EXPECT_FALSE(fixture.windowObject().activeSelf());
    // pref() gives -1 for a key that isn't stored: a low rating leaves no rated mark.
    EXPECT_EQ(fixture.pref("RateButton"), -1);
}

TEST(RateUs, AHighStarOpensTheStoreOnOkAndTheWindowIsNeverOfferedAgain) {
    RatingFixture fixture(ratingSettings(1));
    fixture.showWindow();
    fixture.press("RateUs/3");
    EXPECT_TRUE(fixture.hasLog("Go_RATE"));
    EXPECT_EQ(starAlphas(fixture), (std::vector<float>{1, 1, 1, 1, 0.5f}));
    SceneObject& ok = *fixture.engine().find("RateUs/Ok");
    Vec3 at = ok.getComponent<HitArea>()->worldCenter();
    // Press and release are sent apart because OK works in two halves: the press opens the store,
    // writes the mark and shrinks the button to 0.9, and the release closes the window.
    fixture.down(at.x, at.y);
    EXPECT_EQ(fixture.urls(), std::vector<std::string>{"market://details?id=game.test.wheel"});
    EXPECT_EQ(fixture.pref("RateButton"), 666);
    EXPECT_TRUE(fixture.hasLog("RATEEEE"));
    EXPECT_TRUE(fixture.windowObject().activeSelf()) << "open until the release";
    EXPECT_FLOAT_EQ(ok.localScale().x, 0.9f);
    fixture.up(at.x, at.y);
    EXPECT_FALSE(fixture.windowObject().activeSelf());

    fixture.clearEvents();
    // The rated mark now stops the offer, although the count still meets showCount.
    fixture.window().offer();
    fixture.frames(1);
    EXPECT_EQ(fixture.logLines(), std::vector<std::string>{"False"});
    EXPECT_FALSE(fixture.windowObject().activeSelf());
    // show() doesn't look at the rated mark, unlike offer(). The window was closed through a
    // shrunken OK, so the button must be back at full scale when it returns.
    fixture.showWindow(); // unconditionally
    EXPECT_TRUE(fixture.windowObject().activeSelf());
    EXPECT_EQ(ok.localScale(), Vec3(1.0f));
}

TEST(RateUs, ShowsAgainInTheSameRunAfterAClose) {
    RatingFixture fixture(ratingSettings(1));
    fixture.showWindow();
    fixture.press("RateUs/4");
    // Exit closes without opening the store even though a high star is chosen. It also leaves the
    // window unrated, which is why the offer below succeeds.
    fixture.press("RateUs/Exit");
    EXPECT_FALSE(fixture.windowObject().activeSelf());
    // Scales are checked after closing because the press shrinks a button, and a scale left over
    // would show the next time the window opens.
    EXPECT_EQ(fixture.windowObject().localScale(), Vec3(1.0f));
    EXPECT_EQ(fixture.engine().find("RateUs/Exit")->localScale(), Vec3(1.0f));
    EXPECT_TRUE(fixture.urls().empty());

    fixture.window().offer();
    ASSERT_TRUE(fixture.windowObject().activeSelf());
    EXPECT_EQ(starAlphas(fixture), std::vector<float>(5, 0.5f)) << "each show starts with no star chosen";
    EXPECT_EQ(fixture.alphaOf("RateUs/Ok"), RateUsWindow::kOkDimmedAlpha) << "dimmed again";
    // The window slides in anew on each show, and the presses below have to wait until it stands
    // in place.
    fixture.runUntil([&] { return fixture.windowObject().position().y == RateUsWindow::kShownY; }, 5.0);
    fixture.frames(1);
    fixture.press("RateUs/3");
    fixture.press("RateUs/Ok");
    // Events aren't cleared in this test, so one link in total means that only this OK opened the
    // store.
    EXPECT_EQ(fixture.urls().size(), 1u);
}

TEST(RateUs, MapsTheSystemLanguageAndWritesItsTexts) {
    struct Case {
        const char* code;
        RateUsLanguages::Language local;
    };
    // Region parts after "-" or "_" are ignored for de-AT, pt-BR and be_BY, and NL shows that case
    // doesn't matter. Chinese is stricter: zh and zh.UTF-8 give CHI, but a region or script, as in
    // zh-CN or zh-Hans, gives ENG. Unlisted and empty codes give ENG as well.
    const std::vector<Case> cases = {
        {"fr", RateUsLanguages::Language::FRA},   {"de-AT", RateUsLanguages::Language::GER}, {"pl", RateUsLanguages::Language::POL},
        {"pt-BR", RateUsLanguages::Language::PORT}, {"ru", RateUsLanguages::Language::RUS},  {"uk", RateUsLanguages::Language::RUS},
        {"be_BY", RateUsLanguages::Language::RUS}, {"es", RateUsLanguages::Language::ISP},   {"it", RateUsLanguages::Language::ITAL},
        {"el", RateUsLanguages::Language::GRES},  {"zh", RateUsLanguages::Language::CHI},    {"zh.UTF-8", RateUsLanguages::Language::CHI},
        {"zh-CN", RateUsLanguages::Language::ENG}, {"zh_TW", RateUsLanguages::Language::ENG}, {"zh-Hans", RateUsLanguages::Language::ENG},
        {"cs", RateUsLanguages::Language::CHE},   {"NL", RateUsLanguages::Language::DAU},    {"en-GB", RateUsLanguages::Language::ENG},
        {"ja", RateUsLanguages::Language::ENG},   {"", RateUsLanguages::Language::ENG},
    };
    for (const Case& c : cases) EXPECT_EQ(RateUsWindow::languageOf(c.code), c.local) << c.code;

    RatingFixture fixture;
    // Reads both labels at each call, so it sees what the latest init wrote.
    auto lines = [&] {
        return std::vector<std::string>{fixture.window().line0Label->text, fixture.window().line1Label->text};
    };
    fixture.window().init(RateUsLanguages::Language::GER);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Gefällt dir das Spiel?", "Bitte bewerte uns!"}));
    fixture.window().init(RateUsLanguages::Language::CHI);
    EXPECT_EQ(lines(), (std::vector<std::string>{"你喜欢这个游戏吗？", "请给我们评分！"}));
    fixture.window().init(RateUsLanguages::Language::none); // no entry: the one at position 1
    EXPECT_EQ(lines(), (std::vector<std::string>{"Do you like the game?", "Please rate us!"}));
    for (const auto& entry : fixture.window().texts) {
        EXPECT_FALSE(entry.line0.empty());
        EXPECT_FALSE(entry.line1.empty());
    }
    // One entry for each of the twelve languages that the cases above map to; Language::none has
    // no entry of its own.
    EXPECT_EQ(fixture.window().texts.size(), 12u);
}

TEST(RateUs, ASecondCopyGoesAndTheFirstAloneAnswers) {
    RatingFixture fixture(ratingSettings(1));
    // Kept as a pointer so that the check after the load can tell the surviving first window from
    // a new one built in its place.
    RateUsWindow* first = fixture.engine().findComponent<RateUsWindow>();
    fixture.load("Intro"); // the intro builds another window
    fixture.frames(1);
    EXPECT_EQ(fixture.engine().findComponent<RateUsWindow>(), first);
    int windows = 0;
    // Adds one for each object with the name, so a leftover second copy would make the sum 2.
    for (SceneObject* each : fixture.engine().allObjects()) windows += each->name == "RateUs";
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(fixture.pref("RateUs"), 1) << "the app's start is counted once";
    fixture.showWindow();
    fixture.clearEvents();
    fixture.press("RateUs/4");
    // Exactly one line: two live windows would each answer the press and log it twice.
    EXPECT_EQ(fixture.logLines(), std::vector<std::string>{"Go_RATE"});
}

TEST(RateUs, AStarWhoseNameIsNoNumberIsIgnoredWithALogLine) {
    RatingFixture fixture(ratingSettings(1));
    fixture.showWindow();
    // The window reads a star's number from its object's name, so renaming the object is enough to
    // make the star unusable. The press below has to use the new name in its path.
    fixture.engine().find("RateUs/1")->name = "one";
    fixture.clearEvents();
    fixture.press("RateUs/one");
    ASSERT_EQ(fixture.logLines().size(), 1u);
    EXPECT_NE(fixture.logLines()[0].find("\"one\" is not named by a number"), std::string::npos);
    EXPECT_EQ(starAlphas(fixture), std::vector<float>(5, 0.5f));
    // A low star would have reset the count to 0, so the 1 shows that the bad name wasn't taken
    // for a low number.
    EXPECT_EQ(fixture.pref("RateUs"), 1);
}

TEST(RateUs, WhenOpenItCoversTheSceneBeneathInDrawingAndPresses) {
    // The isRate mark of 42 keeps the menu's own rating popup away, so that it can't mix with the
    // window in the draw list or under the press.
    RatingFixture fixture(ratingSettings(1), {{"RateMenu", 0}, {"isRate", 42}});
    fixture.load("ButtonMenu");
    fixture.showWindow();
    DrawList list;
    fixture.engine().collectDrawList(list);
    const Image* exit = fixture.engine().find("RateUs/Exit")->getComponent<UiImage>()->sprite->image;
    ASSERT_FALSE(list.screen.empty());
    // The screen list is drawn in order, so its last entry lies on top. The images are compared by
    // pointer.
    EXPECT_EQ(list.screen.back().image, exit) << "the window draws last, over the menu's own screen";

    // A press on a menu button under the window reaches neither the button nor the world beneath.
    fixture.clearEvents();
    Vec2 centre = fixture.engine().find("UI/Button4")->getComponent<Panel>()->canvasRect().centre();
    Vec3 at = fixture.engine().screenToWorld({centre.x, 1280.0f - centre.y, 0.0f});
    fixture.tap(at.x, at.y);
    // Gives a delayed scene load or sound time to happen before the checks that there was none.
    fixture.wait(2.0);
    EXPECT_TRUE(fixture.sounds().empty());
    EXPECT_TRUE(fixture.sceneLoads().empty());
    EXPECT_TRUE(fixture.windowObject().activeSelf());
}

TEST(RateUs, AnswersOnlyItsOwnParts) {
    // Something else in the scene carrying one of the window's tags, nearer the camera than the window:
    // a press on it is none of the window's business.
    struct Case {
        const char* tag;
        const char* name;
    };
    // Each stranger copies both the tag and the name of a real part. If the window went by these
    // alone, "4" would light the fifth star, "Ok" would open the store and "Exit" would close the
    // window; the checks below cover all three.
    const std::vector<Case> cases = {{"Rate_Star", "4"}, {"Rate_Ok", "Ok"}, {"Rate_Exit", "Exit"}};
    for (const Case& c : cases) {
        RatingFixture fixture(ratingSettings(1));
        fixture.showWindow();
        fixture.press("RateUs/3"); // OK is on and would lead to the store
        SceneObject& stranger = fixture.engine().createObject(c.name);
        stranger.tag = c.tag;
        // The z of -5 puts it in front of the window, so the press lands on the stranger and isn't
        // simply caught by the window first.
        stranger.setLocalPosition({0.0f, -4.5f, -5.0f});
        stranger.addComponent<BoxHitArea>();
        fixture.frames(1);
        // Choosing star 3 logged a line of its own, which has to go before the check for an empty
        // log.
        fixture.clearEvents();
        fixture.tap(0.0f, -4.5f);
        EXPECT_TRUE(fixture.logLines().empty()) << c.tag;
        EXPECT_TRUE(fixture.urls().empty()) << c.tag;
        EXPECT_EQ(starAlphas(fixture), (std::vector<float>{1, 1, 1, 1, 0.5f})) << c.tag;
        EXPECT_TRUE(fixture.windowObject().activeSelf()) << c.tag;
        EXPECT_EQ(fixture.windowObject().position().y, RateUsWindow::kShownY) << c.tag;
    }
}
