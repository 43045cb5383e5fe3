// The popup manager: which button-menu starts show the rating popup, its languages, and its motion.
#include "game/rating/PopupManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "game/menu/RatingPopupCheck.h"
#include "game/rating/Popup.h"
#include "game/rating/RatingFixture.h"

#include <gtest/gtest.h>

using namespace rating_test;

namespace {
// Looks the popup up by name at each call, so it also works after a scene load. The loaded scene
// must hold a "Popup" with a Panel, as nothing here checks for null.
Panel& popupPanel(RatingFixture& fixture) { return *fixture.engine().find("Popup")->getComponent<Panel>(); }

/// Whether the popup is on its way in after the button menu's start.
bool popupComing(RatingFixture& fixture) {
    // One more frame after the two that load() runs. The popup comes down from above, so a y below
    // the hidden one means it is on its way, while a popup that was not shown still stands at the
    // hidden y.
    fixture.frames(1);
    return popupPanel(fixture).anchoredPosition.y < fixture.engine().findComponent<PopupManager>()->popups.front()->data.hiddenPosition.y;
}
} // namespace

TEST(PopupManager, ShowsOnTheStartsThatReachTheDelay) {
    struct Case {
        const char* what;
        int delay;
        std::map<std::string, int> stored;
        std::vector<bool> shown;   // starts 1, 2, ...
        std::vector<int> counters; // "RateMenu" after each
    };
    // Each ButtonMenu load within a case is one start, and the counter carries over between them
    // in the fixture's store. With delay 2 the first two starts leave 1 and 2; the third finds 2,
    // shows the popup and puts the counter back to 0. A stored 10 against a delay of 3 shows at
    // once too, so the count needs to reach the delay, not equal it. With isRate at 42 nothing is
    // shown, yet the counter still rises.
    const std::vector<Case> cases = {
        {"delay 2", 2, {}, {false, false, true, false, false, true}, {1, 2, 0, 1, 2, 0}},
        {"delay 0: every start", 0, {}, {true, true, true}, {0, 0, 0}},
        {"a delay lowered by an update", 3, {{"RateMenu", 10}}, {true, false}, {0, 1}},
        {"rated", 0, {{"isRate", 42}}, {false, false, false}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        RatingFixture fixture(ratingSettings(2, c.delay), c.stored);
        for (std::size_t start = 0; start < c.shown.size(); ++start) {
            fixture.load("ButtonMenu");
            EXPECT_EQ(popupComing(fixture), c.shown[start]) << c.what << ", start " << start + 1;
            EXPECT_EQ(fixture.pref("RateMenu"), c.counters[start]) << c.what << ", start " << start + 1;
        }
    }
}

TEST(PopupManager, TheFirstStartEverCreatesTheCounterAndSaysSo) {
    RatingFixture fixture(ratingSettings(2, 2));
    // Drops what the intro logged, because the log is compared as a whole list below.
    fixture.clearEvents();
    fixture.load("ButtonMenu");
    EXPECT_EQ(fixture.logLines(),
              (std::vector<std::string>{"Key not found,value set zero", "False"}));
    EXPECT_EQ(fixture.pref("RateMenu"), 1);
}

TEST(PopupManager, SpeaksTheSystemLanguageOrEnglish) {
    struct Case {
        const char* code;
        Lang lang;
    };
    // The region is ignored for es-MX, but zh-TW gets English where plain zh gets Chinese. uk and
    // be are English here, while the rate-us window maps both to RUS, so the two mappings can't be
    // merged.
    const std::vector<Case> cases = {{"ru", Lang::Rus}, {"en", Lang::En}, {"es-MX", Lang::Spa}, {"it", Lang::Ital},
                                     {"de", Lang::Ger}, {"zh", Lang::Chi}, {"zh-TW", Lang::En}, {"uk", Lang::En},
                                     {"fr", Lang::En},  {"be", Lang::En}};
    for (const Case& c : cases) EXPECT_EQ(PopupManager::systemLanguage(c.code), c.lang) << c.code;

    RatingFixture fixture;
    fixture.load("ButtonMenu");
    Popup& popup = *fixture.engine().findComponent<PopupManager>()->popups.front();
    EXPECT_EQ(popup.rateText->text, "Do you like the game?\nPlease rate us!");
    EXPECT_EQ(popup.rateTextFor(Lang::Chi), "你喜欢这个游戏吗？\n请给我们评分！");
    EXPECT_EQ(popup.data.texts.size(), 6u);
    // With the list emptied, rateTextFor falls back to a fixed English sentence, even when asked
    // for Ger.
    popup.data.texts.clear();
    EXPECT_EQ(popup.rateTextFor(Lang::Ger), "Do you like game? \n Please rate us!!!");
    EXPECT_EQ(popup.storeUrl, "market://details?id=" + fixture.engine().config().appIdentifier);
}

TEST(PopupManager, SlidesInFromAboveTheTopAt25PixelsAFrameAndRateHidesIt) {
    RatingFixture fixture(ratingSettings(2, 0));
    fixture.load("ButtonMenu");
    Panel& panel = popupPanel(fixture);
    Popup& popup = *fixture.engine().findComponent<PopupManager>()->popups.front();
    // Comes to about 1063.33, so the first step leaves the panel at about 1038.33.
    const float startY = 400.0f / 1.2f + 640.0f + 90.0f;
    EXPECT_FLOAT_EQ(popup.data.hiddenPosition.y, startY);
    // The menu's first frame made the first step already.
    EXPECT_FLOAT_EQ(panel.anchoredPosition.y, startY - 25.0f);
    std::vector<float> steps;
    float last = panel.anchoredPosition.y;
    // The limit of 100 steps ends the loop if the popup fails to arrive, and the position check
    // below then reports it. The exact comparison works because the last step is shortened to land
    // on the shown position.
    while (panel.anchoredPosition.y != popup.data.shownPosition.y && steps.size() < 100) {
        fixture.frames(1);
        steps.push_back(last - panel.anchoredPosition.y);
        last = panel.anchoredPosition.y;
    }
    ASSERT_FALSE(steps.empty());
    // Leaves out the last step, which covers only what remains and may be under 25.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_FLOAT_EQ(steps[i], 25.0f);
    EXPECT_LE(steps.back(), 25.0f);
    EXPECT_EQ(panel.anchoredPosition.y, popup.data.shownPosition.y);

    // The rate control, pressed as a player would.
    CanvasRect rect = fixture.engine().find("Popup/Rate")->getComponent<Panel>()->canvasRect();
    // The canvas rectangle and the screen point measure y from opposite ends of the 1280-high
    // screen, hence the flip before the conversion to world units.
    Vec3 at = fixture.engine().screenToWorld({rect.centre().x, 1280.0f - rect.centre().y, 0.0f});
    fixture.tap(at.x, at.y);
    EXPECT_EQ(fixture.pref("isRate"), 42);
    EXPECT_EQ(fixture.urls(), std::vector<std::string>{popup.storeUrl});
    fixture.runUntil([&] { return panel.anchoredPosition.y == startY; }, 5.0);
    EXPECT_EQ(panel.anchoredPosition.y, startY);
    // With delay 0 each start would show the popup, so only the isRate mark can hold it back here.
    fixture.load("ButtonMenu");
    EXPECT_FALSE(popupComing(fixture)) << "rated: never again";
}

TEST(PopupManager, AShowAndAHideInQuickSuccessionEndAtTheLatest) {
    // A delay of 5 keeps the first start from showing the popup, so the calls below are all that
    // moves it.
    RatingFixture fixture(ratingSettings(2, 5));
    fixture.load("ButtonMenu");
    Popup& popup = *fixture.engine().findComponent<PopupManager>()->popups.front();
    Panel& panel = popupPanel(fixture);
    popup.show();
    fixture.frames(3);
    // Three calls with no frame between them, made while the popup is partly in: the last one
    // decides where it ends.
    popup.hide();
    popup.show();
    popup.hide();
    fixture.wait(2.0);
    EXPECT_EQ(panel.anchoredPosition, Vec2(popup.data.hiddenPosition));
}

TEST(PopupManager, AScaledPopupHidesBackToItsSetUpScale) {
    RatingFixture fixture(ratingSettings(2, 5));
    fixture.load("ButtonMenu");
    Popup& popup = *fixture.engine().findComponent<PopupManager>()->popups.front();
    // As a scaled popup anchored away from the origin: it grows from 0.1 to 1 and shrinks back.
    SceneObject& object = popup.object();
    object.setLocalScale({0.1f, 0.1f, 1.0f});
    popup.data.showType = ShowType::ScaleOn;
    popup.data.shownPosition = Vec3(1.0f);
    // Run again after the scale and show type are changed. With ScaleOn, shownPosition holds the
    // scale to grow to, and hide must return to the 0.1 set before this call.
    popup.init(730.0f, Lang::En);
    popup.show();
    fixture.wait(1.0);
    EXPECT_EQ(object.localScale(), Vec3(1.0f));
    popup.hide();
    fixture.wait(1.0);
    EXPECT_EQ(object.localScale(), Vec3(0.1f, 0.1f, 1.0f));
}

TEST(PopupManager, AMenuWithoutAManagerOffersNothing) {
    // Builds a scene with the check alone instead of the game's scene list, so there is no manager
    // to find.
    SceneFixture fixture([](Engine& engine) { engine.createObject("MenuInit").addComponent<RatingPopupCheck>(); });
    fixture.frames(2);
    EXPECT_EQ(fixture.logLines(), std::vector<std::string>{"MenuInit: no popup manager; the rating popup is not offered"});
}
