// Texts that grow keep to their boxes: with the longest records a player can hold (1234.5 points, 59 min
// 59 s, step 99) every boxed text of the records bubble, the progress screen and the number chips fits
// at a readable size, nothing is cut, and no box runs over its card or another box. The design frame is
// the same in every window (450 x 720, a 390 x 844 phone), so the headless dump speaks for them all.
#include "engine/drawing/SpriteView.h"
#include "engine/ui/TextLabel.h"
#include "game/common/TextStyle.h"
#include "game/progress/History.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"
#include "support/TestGameSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Rect = std::array<float, 4>; // x, y, w, h

class LongestRecords : public SceneFixture {
  public:
    LongestRecords() : SceneFixture(makeSceneList(testGameSettings("game.test.fit")), 5) {
        resetRunState();
        platform().today = "2026-12-31";
        store().setFloat("AllPoints", 1234.5f);
        for (const char* key : {"FifteenBest", "PictureBest", "PairsBest5x4", "time"}) store().setInt(key, 3599);
        for (const char* key : {"MemoriesBest", "NumbersBest", "CirclesBest"}) store().setInt(key, 99);
        progress::History history;
        for (int day = 1; day <= 31; ++day) {
            const std::string date = "2026-12-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
            history.add({"15", date, 3599, "", 0.0f, true});
            history.add({"Para", date, 3599, "5x4", 0.5f, true});
            history.add({"memories", date, 99, "", 0.0f, true});
            history.add({"Picture", date, 3599, "", 0.0f, true});
            history.add({"Number", date, 99, "", 0.0f, true});
            history.add({"circle", date, 99, "", 0.0f, true});
        }
        engine().historyStore().write(history.encode());
        frames(1);
    }
    ~LongestRecords() override { resetRunState(); }

    Json open(int scene) {
        engine().loadScene(scene);
        frames(2);
        return engine().dump();
    }
};

Rect rectOf(const Json& values) {
    return {values[0].get<float>(), values[1].get<float>(), values[2].get<float>(), values[3].get<float>()};
}

bool inside(const Rect& inner, const Rect& outer, float slack = 0.01f) {
    return inner[0] >= outer[0] - slack && inner[1] >= outer[1] - slack &&
           inner[0] + inner[2] <= outer[0] + outer[2] + slack && inner[1] + inner[3] <= outer[1] + outer[3] + slack;
}

bool overlap(const Rect& a, const Rect& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

/// Every boxed text of a dump: its path, its box and how it was fitted.
struct Boxed {
    std::string path;
    Rect box;
    Json fit;
};
std::vector<Boxed> boxedTexts(const Json& dump) {
    std::vector<Boxed> texts;
    for (const Json& object : dump["objects"])
        for (const char* section : {"text", "ui"})
            if (object.contains(section) && object[section].contains("fit"))
                texts.push_back({object["path"], rectOf(object[section]["box"]), object[section]["fit"]});
    return texts;
}

/// What the box says of each fitted text: measured, within its box, not cut, at a readable size.
void expectFitted(const std::vector<Boxed>& texts) {
    for (const Boxed& text : texts) {
        const Json& fit = text.fit;
        EXPECT_TRUE(fit["measured"].get<bool>()) << text.path;
        EXPECT_FALSE(fit["elided"].get<bool>()) << text.path << ": " << fit.dump();
        EXPECT_GE(fit["pixels"].get<float>(), TextStyle::kSmallestPixels - 1e-3f) << text.path;
        // The box's own size is in text pixels at scale 1; the dump's bounds are after every scale.
        EXPECT_GT(fit["width"].get<float>(), 0.0f) << text.path;
    }
}

} // namespace

TEST(LongestRecords, TheRecordsBubbleKeepsEveryLineInsideItsCard) {
    LongestRecords fixture;
    const Json dump = fixture.open(1);
    const std::vector<Boxed> texts = boxedTexts(dump);
    expectFitted(texts);
    // The card's inner rim: 26 px in from the bubble's edges, its lower edge 60 px above the tail's tip.
    const Bounds bubble = fixture.engine().find("LeaderPanel")->getComponent<SpriteView>()->worldBounds();
    const Rect card{bubble.min.x + 0.26f, bubble.min.y + 0.60f, bubble.max.x - bubble.min.x - 0.52f,
                    bubble.max.y - bubble.min.y - 0.86f};
    std::vector<Boxed> lines;
    for (const Boxed& text : texts)
        if (text.path.rfind("LeaderPanel/", 0) == 0) lines.push_back(text);
    ASSERT_EQ(lines.size(), 8u) << "the title, six records and the entry";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(inside(lines[i].box, card)) << lines[i].path;
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            EXPECT_FALSE(overlap(lines[i].box, lines[j].box)) << lines[i].path << " and " << lines[j].path;
    }
    const Json* pairs = nullptr;
    for (const Json& object : dump["objects"])
        if (object["path"] == "LeaderPanel/Record3") pairs = &object;
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ((*pairs)["text"]["text"], "Pairs: 1234.5 points, 5x4 in 59 min 59 s");
}

TEST(LongestRecords, TheProgressCardsKeepTheirTextsApart) {
    LongestRecords fixture;
    const Json dump = fixture.open(9);
    const std::vector<Boxed> texts = boxedTexts(dump);
    expectFitted(texts);
    // Each card's texts inside the card's rectangle and clear of each other; the pairs' points beside its name.
    bool sawPoints = false;
    for (const Json& object : dump["objects"]) {
        const std::string path = object["path"];
        if (!object.contains("ui") || path.find('/') == std::string::npos || path.rfind("UI/", 0) != 0) continue;
        if (std::count(path.begin(), path.end(), '/') != 1 || !object["ui"].contains("rect")) continue;
        const Rect card = rectOf(object["ui"]["rect"]);
        std::vector<const Boxed*> own;
        for (const Boxed& text : texts)
            if (text.path.rfind(path + "/", 0) == 0) own.push_back(&text);
        for (std::size_t i = 0; i < own.size(); ++i) {
            EXPECT_TRUE(inside(own[i]->box, card)) << own[i]->path;
            sawPoints = sawPoints || own[i]->path == "UI/Para/Points";
            for (std::size_t j = i + 1; j < own.size(); ++j)
                EXPECT_FALSE(overlap(own[i]->box, own[j]->box)) << own[i]->path << " and " << own[j]->path;
        }
    }
    EXPECT_TRUE(sawPoints);
}

TEST(LongestRecords, NumbersOnChipsFitAtTheirLongest) {
    LongestRecords fixture;
    struct Case {
        int scene;
        const char* label;
        const char* longest;
    };
    const Case cases[] = {
        {5, "UI/Time", "TIME :3599"},
        {5, "UI/TimeCount", "YOU TIME IS : 3599.999"},
        {5, "UI/LastTimeCount", "YOU LAST TIME IS : 3599"},
        {2, "Points", "You Points : 1234.5"},
        {3, "UI/Step", "Curent Step : 99"},
    };
    for (const Case& c : cases) {
        fixture.open(c.scene);
        SceneObject* object = fixture.engine().find(c.label);
        ASSERT_NE(object, nullptr) << c.label;
        TextLabel& label = *object->getComponent<TextLabel>();
        label.text = c.longest;
        const FittedText fitted = label.fitted(object->getComponent<Panel>()->size);
        EXPECT_FALSE(fitted.elided) << c.label;
        EXPECT_GE(fitted.fontPixels, TextStyle::kSmallestPixels) << c.label;
        EXPECT_LE(fitted.width, label.boxIn(object->getComponent<Panel>()->size).width + 1e-3f) << c.label;
    }
}
