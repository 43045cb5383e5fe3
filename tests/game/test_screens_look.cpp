// What every screen shares (assets/README.md, "Screens"), judged on what the engine hands a backend to
// draw: no text under the smallest size a player can read on a small phone, the instructions in their
// size, one START, and titles in white capitals on the back button's line.
#include "support/TestGameSettings.h"
#include "engine/drawing/DrawList.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiImage.h"
#include "engine/drawing/WorldText.h"
#include "game/common/GameSettings.h"
#include "game/common/Palette.h"
#include "game/rating/RateUsWindow.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

namespace {

constexpr float kSmallWindowScale = 450.0f / 800.0f; ///< the default 450 x 720 window
constexpr float kSmallestWindowPixels = 17.0f;      ///< a line's height there, at the least

GameSettings testSettings() { return testGameSettings("game.test.look"); }

class Screens : public SceneFixture {
public:
    Screens() : SceneFixture(makeSceneList(testSettings()), 3) { resetRunState(); }
    ~Screens() override { resetRunState(); }

    /// Loads `scene` and lets its opening play out.
    void open(int scene) {
        engine().loadScene(scene);
        frames(2);
        wait(6.0);
    }
    /// Every text the frame would draw, with its line height in design pixels after every scale.
    std::vector<std::pair<std::string, float>> drawnTexts() {
        DrawList list;
        engine().collectDrawList(list);
        std::vector<std::pair<std::string, float>> texts;
        for (const DrawItem& item : list.world) // world units: 100 design pixels each
            if (item.kind == DrawItem::Kind::Text)
                texts.emplace_back(item.text, item.fontPixels * glm::length(item.axisY) * 100.0f);
        for (const DrawItem& item : list.screen) // canvas pixels are design pixels
            if (item.kind == DrawItem::Kind::Text)
                texts.emplace_back(item.text, item.fontPixels * glm::length(item.axisY));
        return texts;
    }
    Vec2 centreOf(const std::string& name) {
        SceneObject* object = engine().find(name);
        EXPECT_NE(object, nullptr) << name;
        auto* panel = object ? object->getComponent<Panel>() : nullptr;
        EXPECT_NE(panel, nullptr) << name;
        return panel ? panel->canvasRect().centre() : Vec2(0.0f);
    }
};

struct Screen {
    int scene;
    const char* what;
};

/// Taps the centre of `name`'s hit area, and gives what it brings out time to show.
void pressAndWait(Screens& fixture, const std::string& name) {
    Vec3 at = fixture.engine().find(name)->getComponent<HitArea>()->worldCenter();
    fixture.tap(at.x, at.y);
    fixture.wait(1.5);
}

} // namespace

TEST(ScreensLook, NoTextIsDrawnUnderSeventeenPixelsInTheSmallWindow) {
    struct Case {
        int scene;
        const char* what;
        std::function<void(Screens&)> bringOut; ///< shows the texts that wait for a touch
    };
    const Case screens[] = {
        {1, "the main menu with its records bubble", [](Screens& f) { pressAndWait(f, "leaderbord"); }},
        {2, "the pairs settings", {}},
        {3, "memories, waiting", {}},
        {4, "circles, waiting", {}},
        {5, "the number fifteen", {}},
        {6, "numbers, waiting", {}},
        {7, "the picture puzzle", {}},
        {8, "the button menu and its rating popup", {}},
        {9, "the progress screen, every game waiting for a first result", {}},
        {1, "the rate-us window (last: it stays over every scene)",
         [](Screens& f) {
             f.engine().findComponent<rating::RateUsWindow>()->show();
             f.wait(2.0);
         }},
    };
    Screens fixture;
    for (const Case& screen : screens) {
        fixture.open(screen.scene);
        if (screen.bringOut) screen.bringOut(fixture);
        int texts = 0;
        for (const auto& [text, linePixels] : fixture.drawnTexts()) {
            ++texts;
            EXPECT_GE(linePixels * kSmallWindowScale, kSmallestWindowPixels)
                << screen.what << ": \"" << text << "\" at " << linePixels << " design pixels";
        }
        EXPECT_GT(texts, 0) << screen.what;
    }
}

TEST(ScreensLook, InstructionsAndTheMenuEntriesCaptionsHaveTheirSizes) {
    struct Case {
        int scene;
        const char* path;
        float lowest, highest; ///< line height, design pixels
    };
    const Case cases[] = {
        {3, "UI/Info", 40.0f, 42.0f}, // the instructions, on the memories window too
        {4, "UI/Info", 40.0f, 42.0f},
        {5, "UI/Info", 40.0f, 42.0f},
        {6, "UI/Info", 40.0f, 42.0f},
        {1, "8/Caption", 38.0f, 46.0f}, // the captions under the main menu's entries
        {1, "42/Caption", 38.0f, 46.0f},
    };
    Screens fixture;
    for (const Case& each : cases) {
        fixture.open(each.scene);
        SceneObject* object = fixture.engine().find(each.path);
        ASSERT_NE(object, nullptr) << "scene " << each.scene << " has no " << each.path;
        const auto* label = object->getComponent<TextLabel>();
        const auto* world = object->getComponent<WorldText>();
        ASSERT_TRUE(label || world) << each.path << " is no text";
        const std::string shown = label ? label->text : world->text;
        bool found = false;
        for (const auto& [text, linePixels] : fixture.drawnTexts()) {
            if (text != shown) continue;
            found = true;
            EXPECT_GE(linePixels, each.lowest - 1e-3f) << each.path << " \"" << text << "\"";
            EXPECT_LE(linePixels, each.highest + 1e-3f) << each.path << " \"" << text << "\"";
        }
        EXPECT_TRUE(found) << "scene " << each.scene << " draws no \"" << shown << "\"";
    }
}

TEST(ScreensLook, EveryStartIsTheOneLeafPill) {
    struct Case {
        int scene;
        float lowestWidth; ///< canvas pixels: the full pill, or three quarters of it on the memories window
    };
    const Case cases[] = {{2, 360.0f}, {3, 264.0f}, {4, 360.0f}, {5, 360.0f}};
    Screens fixture;
    for (const Case& each : cases) {
        fixture.open(each.scene);
        SceneObject* start = fixture.engine().find("Start");
        ASSERT_NE(start, nullptr) << "scene " << each.scene;
        auto* image = start->getComponent<UiImage>();
        ASSERT_NE(image, nullptr) << "scene " << each.scene;
        EXPECT_EQ(image->sprite->name(), "art/ui/button_start") << "scene " << each.scene;
        const CanvasRect rect = start->getComponent<Panel>()->canvasRect();
        EXPECT_GE(rect.width, each.lowestWidth - 1e-3f) << "scene " << each.scene;
        EXPECT_NEAR(rect.width / rect.height, 3.0f, 0.01f) << "scene " << each.scene << ": the pill's own shape";
    }
}

TEST(ScreensLook, TitlesAreWhiteCapitalsOnTheBackButtonsLine) {
    const Screen screens[] = {{2, "pairs"},   {3, "memories"},       {4, "circles"},        {5, "fifteen"},
                              {6, "numbers"}, {7, "picture puzzle"}, {8, "the button menu"},
                              {9, "the progress screen"}};
    Screens fixture;
    for (const Screen& screen : screens) {
        fixture.open(screen.scene);
        SceneObject* title = fixture.engine().find("Title");
        ASSERT_NE(title, nullptr) << screen.what;
        auto* label = title->getComponent<TextLabel>();
        ASSERT_NE(label, nullptr) << screen.what << ": the title is a text in the game's type";
        for (char c : label->text)
            EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << screen.what << ": " << label->text;
        EXPECT_EQ(label->color, palette::kCloud) << screen.what;
        EXPECT_EQ(label->rimColor, palette::kInk) << screen.what;
        const Vec2 back = fixture.centreOf("Back");
        EXPECT_NEAR(back.y, 90.0f, 1e-3f) << screen.what;
        EXPECT_NEAR(fixture.centreOf("Title").y, back.y, 10.0f) << screen.what << ": beside the back button";
    }
}
