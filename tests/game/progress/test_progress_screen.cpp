// The progress screen: the days played, a card per game with its record and its chart of the last 30
// results (lower for times, higher for steps, and saying which), a hint where a game has no result yet,
// the back key and the back button, and nothing drawn again at rest.
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiImage.h"
#include "game/common/GameSettings.h"
#include "game/progress/Chart.h"
#include "game/progress/History.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/SoundPlayerBuilder.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

using progress::History;

namespace {

class ProgressScreenFixture : public SceneFixture {
  public:
    /// Opens the screen on `history` (written to the history store as a run would find it).
    explicit ProgressScreenFixture(const History& history, const std::string& today = "2026-12-26")
        : SceneFixture(scenes(), 1) {
        resetRunState();
        platform().today = today;
        engine().historyStore().write(history.encode());
        frames(1);
        engine().loadScene(9);
        frames(2);
        clearEvents();
    }
    std::string text(const std::string& path) {
        SceneObject* object = engine().find(path);
        TextLabel* label = object ? object->getComponent<TextLabel>() : nullptr;
        return label ? label->text : std::string("(none)");
    }
    int bars(const std::string& game) {
        int count = 0;
        while (engine().find("UI/" + game + "/Chart/Bar" + std::to_string(count))) ++count;
        return count;
    }
    /// The height in canvas pixels of a chart's bar.
    float barHeight(const std::string& game, int bar) {
        return engine().find("UI/" + game + "/Chart/Bar" + std::to_string(bar))->getComponent<Panel>()->size.y;
    }

  private:
    static SceneList scenes() {
        SceneList game = makeSceneList(GameSettings{});
        SceneList list;
        list.add({0, {"Boot"}, [](Engine& engine) { buildSoundPlayer(engine); }});
        list.add({1, {"Main"}, [](Engine& engine) { engine.createObject("MenuStandIn"); }});
        list.add(*game.byIndex(9));
        return list;
    }
};

History played() {
    History history;
    for (int n = 0; n < 40; ++n) history.add({"15", "2026-12-20", 100 - n, "", 0.0f, true}); // 40 wins, faster
    history.add({"Number", "2026-12-24", 3, "", 0.0f, true});
    history.add({"Number", "2026-12-25", 6, "", 0.0f, true});
    history.add({"Para", "2026-12-25", 30, "4x3", 1.0f, true});
    history.add({"Para", "2026-12-26", 200, "4x3", 1.0f, false});
    return history;
}

} // namespace

TEST(ProgressScreen, ShowsTheDaysPlayedAndACardPerGame) {
    ProgressScreenFixture fixture(played());
    EXPECT_EQ(fixture.text("DaysInARow"), "3 DAYS IN A ROW");
    EXPECT_EQ(fixture.text("DaysInAll"), "4 DAYS IN ALL");
    const char* cards[] = {"15", "Picture", "Para", "memories", "Number", "circle"};
    for (const char* card : cards) ASSERT_NE(fixture.engine().find(std::string("UI/") + card), nullptr) << card;
    EXPECT_EQ(fixture.text("UI/15/Title"), "FIFTEEN");
    EXPECT_EQ(fixture.text("UI/15/Caption"), "Lower is better");
    EXPECT_EQ(fixture.text("UI/Number/Caption"), "Higher is better");

    // The last 30 of the fifteen's 40 rounds, the slowest of them a full bar, the latest (the fastest)
    // the lowest, at the right end.
    ASSERT_EQ(fixture.bars("15"), 30);
    EXPECT_GT(fixture.barHeight("15", 0), fixture.barHeight("15", 29));
    EXPECT_NEAR(fixture.barHeight("15", 29) / fixture.barHeight("15", 0), 61.0f / 90.0f, 0.02f);
    // The numbers chart ends at the 6 of the last run, a full bar, after the 3 at half.
    ASSERT_EQ(fixture.bars("Number"), 2);
    EXPECT_NEAR(fixture.barHeight("Number", 0) / fixture.barHeight("Number", 1), 0.5f, 0.03f);
    // A pairs round lost to the clock is a stub in grey, not a slow time.
    ASSERT_EQ(fixture.bars("Para"), 2);
    EXPECT_LT(fixture.barHeight("Para", 1), fixture.barHeight("Para", 0) * 0.2f);

    // A game with no result says how to get one, and draws no chart.
    EXPECT_EQ(fixture.bars("circle"), 0);
    EXPECT_EQ(fixture.text("UI/circle/Chart/Hint"), "Play a run to see your steps");
    EXPECT_EQ(fixture.text("UI/circle/Record"), "No record yet");
}

TEST(ProgressScreen, AnEmptyHistorySaysHowToStartEverywhere) {
    ProgressScreenFixture fixture{History()};
    EXPECT_EQ(fixture.text("DaysInARow"), "0 DAYS IN A ROW");
    EXPECT_EQ(fixture.text("DaysInAll"), "0 DAYS IN ALL");
    for (const char* card : {"15", "Picture", "Para", "memories", "Number", "circle"}) {
        EXPECT_EQ(fixture.bars(card), 0) << card;
        EXPECT_NE(fixture.text(std::string("UI/") + card + "/Chart/Hint"), "(none)") << card;
    }
}

TEST(ProgressScreen, TheBackKeyAndTheBackButtonReturnToTheMenu) {
    {
        ProgressScreenFixture fixture(played());
        fixture.back();
        fixture.frames(1);
        EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/2"});
        EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1});
    }
    {
        ProgressScreenFixture fixture(played());
        SceneObject* back = fixture.engine().find("Back");
        ASSERT_NE(back, nullptr);
        const Vec2 canvas = back->getComponent<UiControl>()->canvasCentre();
        const Vec3 world = fixture.engine().screenToWorld({canvas.x, 1280.0f - canvas.y, 0.0f});
        fixture.tap(world.x, world.y);
        fixture.frames(1);
        EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/12"});
        EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1});
    }
}

TEST(ProgressScreen, DrawsNothingNewAtRest) {
    ProgressScreenFixture fixture(played());
    const std::uint64_t look = fixture.engine().lookHash();
    fixture.wait(3.0);
    EXPECT_EQ(fixture.engine().lookHash(), look);
}
