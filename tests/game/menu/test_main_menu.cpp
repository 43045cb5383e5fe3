#include "engine/drawing/MeshView.h"
#include "engine/drawing/WorldText.h"
#include "game/common/Palette.h"
#include "game/menu/MenuButton.h"
#include "game/menu/MenuFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using menu_test::MenuFixture;

namespace {

// Merges the clips and the two log marks in the order they were recorded, so one comparison also
// holds the order between sounds and logs, which separate lists could not show.
std::vector<std::string> soundsAndMarks(const SceneFixture& fixture) {
    std::vector<std::string> seen;
    for (const auto& event : fixture.events()) {
        if (event.type() == "sound") seen.push_back(event.body.value("clip", ""));
        if (event.type() == "log") {
            std::string text = event.body.value("text", "");
            if (text == "holo" || text == "next") seen.push_back(text);
        }
    }
    return seen;
}

// Gives the frame of the first load on record, or -1 without one. Earlier loads have to be cleared
// before the press that is timed, which openMenu does.
long long loadFrame(const SceneFixture& fixture) {
    for (const auto& event : fixture.events())
        if (event.type() == "scene") return event.frame;
    return -1;
}

} // namespace

TEST(MainMenu, OpensFromTheIntroAfterThreeSecondsWithItsAnimation) {
    MenuFixture fixture;
    // At 60 frames a second this runs frames 0 to 179, so the load is still one frame away.
    fixture.wait(3.0);
    EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{0});
    fixture.frames(1);
    ASSERT_EQ(fixture.sceneLoads(), (std::vector<int>{0, 1}));
    EXPECT_EQ(fixture.frameOf("scene", "Main"), 180); // frame 180 is t = 3 s
    fixture.frames(1);                                  // the menu's first frame starts the animation
    EXPECT_FALSE(fixture.wheelTouchable());

    fixture.runUntil([&] { return fixture.wheelTouchable(); }, 5.0);
    // Effect 8 as the animation starts, effect 9 as its fade begins, the menu's name as it ends.
    EXPECT_EQ(soundsAndMarks(fixture), (std::vector<std::string>{"effect/8", "holo", "next", "effect/9", "clip/Name"}));
    long long nameFrame = fixture.frameOf("sound", "clip/Name");
    // frame() already names the next frame to run, hence the minus one for the frame that ended
    // the wait.
    EXPECT_EQ(fixture.engine().frame() - 1, nameFrame); // the wheel can be touched from then on
    double opening = (nameFrame - fixture.frameOf("sound", "effect/8")) * fixture.engine().frameSeconds();
    EXPECT_NEAR(opening, 3.2, 0.1); // 1 s slide, about 1.2 s unfolding, 1 s fade

    // Everything has arrived: mascot, wheel, ornaments, light bars, title.
    Engine& engine = fixture.engine();
    auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; };
    EXPECT_TRUE(near(engine.find("Mascot")->position(), {0.65f, -4.5f, 0.0f}));
    EXPECT_TRUE(near(engine.find("WheelStand")->position(), {0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(near(engine.find("OrnamentLeft")->position(), {-3.0f, 5.55f, 0.0f}));
    EXPECT_TRUE(near(engine.find("OrnamentRight")->position(), {3.0f, 5.55f, 0.0f}));
    EXPECT_EQ(engine.find("LightBarRight")->localScale(), Vec3(17.6f, 1.0f, 0.0f));
    // The left bar is the right one mirrored, so its width grows to a negative scale.
    EXPECT_EQ(engine.find("LightBarLeft")->localScale(), Vec3(-17.6f, 1.0f, 0.0f));
    EXPECT_NEAR(engine.find("Title")->getComponent<MeshView>()->materialColor.a, 1.0f, 1e-3f);
    EXPECT_NEAR(engine.find("Subtitle")->getComponent<SpriteView>()->color.a, 1.0f, 1e-3f);
}

TEST(MainMenu, TheBackKeyQuitsAtAnyMoment) {
    struct Moment {
        const char* what;
        double afterLoad; // seconds after the menu loaded
        bool turning;
    };
    for (Moment moment : {Moment{"in the opening animation", 0.5, false}, Moment{"at rest", 4.0, false},
                          Moment{"during a turn", 4.0, true}}) {
        MenuFixture fixture;
        // openMenu is not used here, as it would wait out the opening, and the first case needs
        // the key in the middle of it. Half a second falls inside the opening of about 3.2 s, and
        // 4 s is past it.
        fixture.engine().loadScene(1);
        fixture.frames(1);
        fixture.wait(moment.afterLoad);
        if (moment.turning) {
            fixture.tap(menu_test::kOnTheWheel.x, menu_test::kOnTheWheel.y);
            // A turn takes about 3.5 s, so one second in the wheel is still moving. The check
            // below makes sure of it.
            fixture.wait(1.0);
            ASSERT_FALSE(fixture.wheelTouchable());
        }
        fixture.back();
        EXPECT_TRUE(fixture.quitRequested()) << moment.what;
    }
}

TEST(MainMenu, GameEntriesPlayTheClickTwiceAndLoadTheirSceneAMomentLater) {
    struct Entry {
        std::string name;
        int scene;
    };
    for (const Entry& entry : {Entry{"2", 2}, Entry{"8", 8}}) {
        MenuFixture fixture;
        fixture.openMenu();
        fixture.press(entry.name);
        // The press and the release each took a frame and frame() names the one after them, so two
        // back is the frame of the press.
        long long pressed = fixture.engine().frame() - 2;
        EXPECT_EQ(fixture.sounds(), (std::vector<std::string>{"effect/10", "effect/10"})) << entry.name;
        EXPECT_EQ(fixture.frameOf("sound", "effect/10"), pressed);
        fixture.wait(0.5);
        ASSERT_EQ(fixture.sceneLoads(), std::vector<int>{entry.scene}) << entry.name;
        double delay = (loadFrame(fixture) - pressed) * fixture.engine().frameSeconds();
        // 0.3 s is 18 frames here, and the tolerance of 0.02 leaves room for one frame more or
        // less.
        EXPECT_NEAR(delay, 0.3, 0.02) << entry.name;
    }
}

TEST(MainMenu, TheCrossPromotionEntryOpensItsPageAndLoadsNothing) {
    MenuFixture fixture;
    fixture.openMenu();
    fixture.press("42");
    // Well past the 0.3 s after which a game entry would have loaded its scene.
    fixture.wait(1.0);
    EXPECT_EQ(fixture.urls(), std::vector<std::string>{"market://details?id=game.test.other"});
    EXPECT_TRUE(fixture.hasLog("Deb"));
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/10"});
    EXPECT_TRUE(fixture.sceneLoads().empty());
}

TEST(MainMenu, AnEntryWhoseSceneIsMissingLoadsNothingAndSaysSoOnce) {
    MenuFixture fixture(0);
    fixture.openMenu();
    // The entry takes its scene number from the object's name, so renaming it is enough to point
    // it at a scene that does not exist.
    fixture.engine().find("8")->name = "10"; // no scene 10 in the list
    fixture.press("10");
    fixture.wait(1.0);
    EXPECT_TRUE(fixture.sceneLoads().empty());
    // The whole log since the opening is compared, so a second report or any other line would
    // fail.
    EXPECT_EQ(fixture.logLines(), std::vector<std::string>{"scene 10 is not in the scene list"});
    EXPECT_EQ(fixture.engine().sceneIndex(), 1);
}

TEST(MainMenu, ButtonsActAtTheReleaseWhereverItIs) {
    struct Case {
        std::string button;
        std::string url;
    };
    for (const Case& c : {Case{"site", "market://search?q=pub:Test+Maker"}, Case{"rate", "market://details?id=game.test.wheel"}}) {
        MenuFixture fixture;
        fixture.openMenu();
        Vec3 at = fixture.engine().find(c.button)->getComponent<HitArea>()->worldCenter();
        fixture.down(at.x, at.y);
        // The click belongs to the press, while the page opens only at the release.
        EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/10"}) << c.button;
        EXPECT_TRUE(fixture.urls().empty()) << c.button;
        fixture.move(0.0f, 3.0f);
        fixture.up(0.0f, 3.0f); // slid off the button: it still acts
        EXPECT_EQ(fixture.urls(), std::vector<std::string>{c.url}) << c.button;
        fixture.tap(0.0f, 3.0f); // a release with no button pressed does nothing
        EXPECT_EQ(fixture.urls().size(), 1u) << c.button;
    }
}

TEST(LeaderPanel, FadesInThenTakesTouchesAndFadesOutAtTheNextRelease) {
    MenuFixture fixture;
    fixture.openMenu();
    auto entries = [&] {
        std::vector<WorldText*> texts;
        for (const char* name : {"Record0", "Record1", "Record2"})
            texts.push_back(fixture.engine().find(name)->getComponent<WorldText>());
        return texts;
    };
    auto alpha = [&] { return entries().front()->color.a; };
    auto touchable = [&] {
        bool all = true;
        for (WorldText* text : entries()) all = all && text->object().getComponent<BoxHitArea>()->enabled();
        return all;
    };
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(touchable());

    fixture.press("leaderbord");
    fixture.wait(0.5);
    EXPECT_NEAR(alpha(), 0.5f, 0.06f); // the curve eases from 0 to 1 over the second
    EXPECT_FALSE(touchable());
    fixture.wait(0.6);
    EXPECT_NEAR(alpha(), 1.0f, 1e-3f);
    EXPECT_TRUE(touchable());
    // On the white card: an Ocean title over plain Ink records, palette colours that fade as one.
    const std::vector<Color> colours{palette::kOcean, palette::kInk, palette::kInk};
    for (std::size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(entries()[i]->color, Color(colours[i].r, colours[i].g, colours[i].b, alpha()));
    EXPECT_NEAR(fixture.engine().find("LeaderPanel")->getComponent<SpriteView>()->color.a, 1.0f, 1e-3f);

    fixture.press("leaderbord");
    EXPECT_FALSE(touchable()); // off at once, while it still shows
    EXPECT_GT(alpha(), 0.9f);
    fixture.wait(1.1);
    EXPECT_NEAR(alpha(), 0.0f, 1e-3f);
    EXPECT_FALSE(touchable());
}

TEST(LeaderPanel, ShowsTheStoredRecords) {
    struct Case {
        std::vector<std::pair<std::string, int>> ints;
        float points;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{}, 0.0f,
         {"MY RECORDS", "Fifteen: no game yet", "Picture puzzle: no game yet", "Pairs: no game yet",
          "Memories: no game yet", "Numbers: no game yet", "Circles: no game yet"}},
        {{{"time", 53}, {"FifteenBest", 31}, {"PictureBest", 125}, {"PairsBest3x2", 9}, {"PairsBest4x4", 21},
          {"MemoriesBest", 7}, {"NumbersBest", 6}, {"CirclesBest", 0}},
         350.0f,
         {"MY RECORDS", "Fifteen: best 31 s", "Picture puzzle: best 2 min 5 s", "Pairs: 350 points, 4x4 in 21 s",
          "Memories: best step 7", "Numbers: best step 6", "Circles: no game yet"}}, // step 0: no step reached
        // Wins kept before the fastest time was: the game's own longest time is a time won in.
        {{{"time", 37}}, 12.5f,
         {"MY RECORDS", "Fifteen: won in 37 s", "Picture puzzle: no game yet", "Pairs: 12.5 points",
          "Memories: no game yet", "Numbers: no game yet", "Circles: no game yet"}},
    };
    for (const Case& c : cases) {
        MenuFixture fixture;
        for (const auto& [key, value] : c.ints) fixture.store().setInt(key, value);
        if (c.points > 0.0f) fixture.store().setFloat("AllPoints", c.points);
        fixture.openMenu();
        std::vector<std::string> texts;
        for (int i = 0; SceneObject* entry = fixture.engine().find("Record" + std::to_string(i)); ++i) {
            const WorldText& text = *entry->getComponent<WorldText>();
            texts.push_back(text.text);
            EXPECT_TRUE(text.bold);
            EXPECT_EQ(text.rimPixels > 0.0f, i == 0) << "only the title is rimmed: " << text.text;
        }
        EXPECT_EQ(texts, c.lines);
        EXPECT_EQ(fixture.engine().find("Progress")->getComponent<WorldText>()->text, "MY PROGRESS");
    }
}

TEST(LeaderPanel, ItsProgressEntryOpensTheProgressScreenOnlyWhileThePanelIsOut) {
    MenuFixture fixture;
    fixture.openMenu();
    fixture.press("Progress");
    fixture.wait(1.0);
    EXPECT_TRUE(fixture.sceneLoads().empty()) << "hidden, the entry takes no press";

    fixture.press("leaderbord");
    fixture.wait(1.1);
    // Drops what the trophy's press recorded, so the one click below is the entry's own.
    fixture.clearEvents();
    fixture.press("Progress");
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/10"});
    // The two waits bracket the load: not yet after 0.25 s, done by 0.35 s.
    fixture.wait(0.25);
    EXPECT_TRUE(fixture.sceneLoads().empty());
    fixture.wait(0.1);
    EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{9});
    EXPECT_EQ(fixture.engine().sceneName(), "Progress");
}

TEST(LeaderPanel, TheOpenPanelTakesEveryPressOnItFromTheFirstFrameOfItsFadeIn) {
    MenuFixture fixture;
    fixture.openMenu();
    fixture.press("leaderbord"); // its release starts the fade-in
    fixture.clearEvents();
    // 20 points spread over the bubble's body, over the wheel, its front panel (Pairs) and the trophy
    // behind it; the first lands in the frame after the release, the last once the panel is out.
    // The art: a picture whose bubble body leaves 8 px clear at the sides and the top and 42 (the tail, the
    // shadow) at the foot; the points keep 10 px or more inside the body's rim.
    SceneObject& bubble = *fixture.engine().find("LeaderPanel");
    const Vec2 art = bubble.getComponent<SpriteView>()->sprite->worldSize();
    const Vec3 middle = bubble.position();
    const float left = middle.x - art.x / 2 + 0.18f, right = middle.x + art.x / 2 - 0.18f;
    const float bottom = middle.y - art.y / 2 + 0.44f, top = middle.y + art.y / 2 - 0.26f;
    std::vector<Vec2> points;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            points.push_back({glm::mix(left, right, column / 4.0f), glm::mix(bottom, top, row / 3.0f)});
    points.front() = {-2.0f, 0.0f}; // the two presses the fault was found with: the wheel turned ...
    points.back() = {2.5f, 0.3f};   // ... and Pairs loaded
    for (const Vec2& point : points) {
        fixture.tap(point.x, point.y);
        fixture.wait(0.1);
    }
    fixture.wait(2.0); // a turn says "rotate" once its panel has slid in; an entry loads 0.3 s after its press
    EXPECT_FALSE(fixture.hasLog("rotate"));
    EXPECT_TRUE(fixture.sceneLoads().empty());
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{}) << "no click, no whoosh";

    // Outside the bubble the menu acts as before: the wheel above it turns.
    fixture.tap(-4.0f, 2.0f);
    EXPECT_TRUE(fixture.runUntil([&] { return fixture.hasLog("rotate"); }, 3.0));
    // Closed, the bubble lets presses through from the first frame of its fade-out.
    fixture.runUntil([&] { return fixture.wheelTouchable(); }, 5.0);
    fixture.press("leaderbord");
    fixture.clearEvents();
    fixture.tap(-2.0f, 0.0f);
    EXPECT_TRUE(fixture.runUntil([&] { return fixture.hasLog("rotate"); }, 3.0));
}

namespace {

/// One menu button on its own, to count the frames of its press bounce.
struct BounceFixture : SceneFixture {
    explicit BounceFixture(Vec3 rest)
        : SceneFixture([rest](Engine& engine) {
              SceneObject& object = engine.createObject("button");
              object.setLocalScale(rest);
              object.addComponent<MenuButton>();
          }) {
        frames(1);
    }
    MenuButton& button() { return *engine().find("button")->getComponent<MenuButton>(); }
    Vec3 scale() { return engine().find("button")->localScale(); }
};

} // namespace

TEST(PressBounce, ShrinksForNineFramesAndIsBackAfterEighteen) {
    BounceFixture fixture(Vec3(1.0f));
    fixture.button().startBounce();
    std::vector<float> xs;
    for (int frame = 0; frame < 25; ++frame) {
        fixture.frames(1);
        xs.push_back(fixture.scale().x);
    }
    EXPECT_NEAR(xs[8], 0.91f, 1e-4f);  // the 9th frame
    EXPECT_NEAR(xs[9], 0.92f, 1e-4f);  // turns in the 10th, growing by one step already
    EXPECT_NEAR(xs[17], 1.0f, 1e-4f);  // back after the 18th
    EXPECT_EQ(std::min_element(xs.begin(), xs.end()) - xs.begin(), 8);
    for (int frame = 19; frame < 25; ++frame) EXPECT_EQ(xs[frame], xs[18]); // ended
    EXPECT_GE(xs.back(), 1.0f);
    EXPECT_LT(xs.back(), 1.0f + 0.0101f);
    EXPECT_EQ(fixture.scale().z, 1.0f);
}

TEST(PressBounce, EndsAtOneWideWhateverTheRestScaleWas) {
    struct Case {
        Vec3 rest;
        Vec3 after;
    };
    for (Case c : {Case{{1.5f, 1.5f, 1.0f}, {1.0f, 1.0f, 1.0f}}, Case{{1.0f, 2.0f, 1.0f}, {1.0f, 2.0f, 1.0f}},
                   Case{{1.0f, 1.0f, 3.0f}, {1.0f, 1.0f, 1.0f}}}) {
        BounceFixture fixture(c.rest);
        fixture.button().startBounce();
        fixture.frames(120);
        Vec3 scale = fixture.scale();
        EXPECT_NEAR(scale.x, c.after.x, 0.011f);
        EXPECT_NEAR(scale.y, c.after.y, 0.011f);
        EXPECT_EQ(scale.z, c.after.z);
        EXPECT_NEAR(scale.y - scale.x, c.rest.y - c.rest.x, 1e-5f); // y moves by the same steps as x
    }
}

TEST(PressBounce, ANewPressDuringTheBounceShrinksAgain) {
    BounceFixture fixture(Vec3(1.0f));
    EXPECT_EQ(fixture.button().startBounce(), MenuButtons::ButtonType::Play1);
    fixture.frames(12); // growing back, at about 0.94
    float growing = fixture.scale().x;
    fixture.button().startBounce();
    fixture.frames(1);
    EXPECT_LT(fixture.scale().x, growing);
    fixture.frames(60);
    EXPECT_NEAR(fixture.scale().x, 1.0f, 0.011f);
}

