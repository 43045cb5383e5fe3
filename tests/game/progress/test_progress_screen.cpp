// The progress screen: the days played, a card per game with its best and last results and its chart of
// the last 30 results (bars from the left on a scale with its unit; a lost round hollow; pairs one board
// at a time, the others a press away), the best taken from the record and the history alike, a hint
// where a game has no result yet, the back key and the back button, and nothing drawn again at rest.
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiImage.h"
#include "game/common/GameSettings.h"
#include "game/common/Palette.h"
#include "game/progress/Games.h"
#include "game/progress/Chart.h"
#include "game/progress/History.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/SoundPlayerBuilder.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

using progress::History;
using progress::Round;

namespace {

class ProgressScreenFixture : public SceneFixture {
  public:
    /// Opens the screen on `history` (written to the history store as a run would find it).
    explicit ProgressScreenFixture(const History& history, const std::string& today = "2026-12-26",
                                   const std::vector<std::pair<std::string, int>>& stored = {})
        : SceneFixture(scenes(), 1) {
        resetRunState();
        platform().today = today;
        for (const auto& [key, value] : stored) store().setInt(key, value);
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
        while (engine().find("UI/" + game + "/Chart/Plot/Bar" + std::to_string(count))) ++count;
        return count;
    }
    /// Where a chart's bar stands, canvas pixels.
    CanvasRect bar(const std::string& game, int bar) {
        return engine().find("UI/" + game + "/Chart/Plot/Bar" + std::to_string(bar))->getComponent<Panel>()->canvasRect();
    }
    float barHeight(const std::string& game, int index) { return bar(game, index).height; }
    CanvasRect rectOf(const std::string& path) { return engine().find(path)->getComponent<Panel>()->canvasRect(); }
    Color fillOf(const std::string& game, int index) {
        return engine()
            .find("UI/" + game + "/Chart/Plot/Bar" + std::to_string(index) + "/Fill")
            ->getComponent<UiImage>()
            ->color;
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
    EXPECT_EQ(fixture.text("UI/15/Record"), "Best 1 min 1 s");
    EXPECT_EQ(fixture.text("UI/15/Last"), "Last 1 min 1 s");
    EXPECT_EQ(fixture.text("UI/Number/Record"), "Best step 6");
    EXPECT_EQ(fixture.text("UI/Number/Last"), "Last step 6");
    EXPECT_EQ(fixture.text("UI/Para/Last"), "Last: out of time");

    // The last 30 of the fifteen's 40 rounds (90 s down to 61 s) on a scale of 2 min, from the left.
    ASSERT_EQ(fixture.bars("15"), 30);
    EXPECT_EQ(fixture.text("UI/15/Chart/Plot/Scale"), "2 min");
    EXPECT_NEAR(fixture.barHeight("15", 29) / fixture.barHeight("15", 0), 61.0f / 90.0f, 0.03f);
    EXPECT_LT(fixture.bar("15", 0).x - fixture.rectOf("UI/15/Chart").x, 20.0f) << "the first round at the left";
    // Two numbers runs, 3 and 6, on a scale of 10 steps: two broad bars at the left, not slivers.
    ASSERT_EQ(fixture.bars("Number"), 2);
    EXPECT_EQ(fixture.text("UI/Number/Chart/Plot/Scale"), "10 steps");
    EXPECT_NEAR(fixture.barHeight("Number", 0) / fixture.barHeight("Number", 1), 0.5f, 0.03f);
    EXPECT_LT(fixture.barHeight("Number", 1), fixture.rectOf("UI/Number/Chart").height * 0.7f) << "6 of 10";
    EXPECT_GT(fixture.bar("Number", 0).width, fixture.bar("15", 0).width * 3.0f);
    EXPECT_LT(fixture.bar("Number", 1).x, fixture.rectOf("UI/Number/Chart").centre().x);
    // A pairs round lost to the clock stands at the time it was played, hollow; a win is filled.
    ASSERT_EQ(fixture.bars("Para"), 2);
    EXPECT_GT(fixture.barHeight("Para", 1), fixture.barHeight("Para", 0));
    EXPECT_EQ(fixture.fillOf("Para", 1), palette::kCloud);
    EXPECT_EQ(fixture.fillOf("Para", 0), progress::info(progress::Game::Pairs).colour);

    // A game with no result says how to get one, and draws no chart.
    EXPECT_EQ(fixture.bars("circle"), 0);
    EXPECT_EQ(fixture.text("UI/circle/Chart/Plot/Hint"), "Play a run to see your steps");
    EXPECT_EQ(fixture.text("UI/circle/Record"), "No record yet");
    EXPECT_EQ(fixture.text("UI/circle/Last"), "");
}

TEST(ProgressScreen, TheBestIsTheBetterOfTheRecordAndTheHistory) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> stored;
        std::vector<Round> rounds;
        std::string card, record;
    };
    const Round fifteen31{"15", "2026-12-24", 31, "", 0.0f, true};
    const Case cases[] = {
        {"no preferences: the history's best", {}, {fifteen31}, "15", "Best 31 s"},
        {"no history: the stored record", {{"FifteenBest", 25}}, {}, "15", "Best 25 s"},
        {"a faster stored record", {{"FifteenBest", 25}}, {fifteen31}, "15", "Best 25 s"},
        {"a faster round", {{"FifteenBest", 40}}, {fifteen31}, "15", "Best 31 s"},
        {"the further step of a run left", {{"NumbersBest", 4}},
         {{"Number", "2026-12-24", 7, "", 0.0f, true, true}}, "Number", "Best step 7"},
        {"step 0, stored or played, is no record", {{"CirclesBest", 0}},
         {{"circle", "2026-12-24", 0, "", 0.0f, true}}, "circle", "No record yet"},
        {"pairs: the board charted, a lost round no record", {{"PairsBest4x3", 30}, {"PairsBest5x4", 50}},
         {{"Para", "2026-12-24", 20, "4x3", 1.0f, false}, {"Para", "2026-12-24", 28, "4x3", 1.0f, true}},
         "Para", "Best 28 s"},
        {"pairs without rounds: the largest board stored", {{"PairsBest3x2", 9}, {"PairsBest4x3", 21}}, {},
         "Para", "4x3 in 21 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        History history;
        for (const Round& round : c.rounds) history.add(round);
        ProgressScreenFixture fixture(history, "2026-12-26", c.stored);
        EXPECT_EQ(fixture.text("UI/" + c.card + "/Record"), c.record);
        for (const auto& [key, value] : c.stored) EXPECT_EQ(fixture.store().getInt(key, -1), value) << "kept as stored";
        if (c.stored.empty()) {
            EXPECT_FALSE(fixture.store().hasKey("FifteenBest")) << "nothing written from the history";
        }
    }
}

TEST(ProgressScreen, PairsChartsTheBoardWithMostRoundsAndAPressShowsTheNext) {
    History history;
    for (int n = 0; n < 3; ++n) history.add({"Para", "2026-12-24", 40 + n, "4x3", 1.0f, true});
    history.add({"Para", "2026-12-25", 12, "3x2", 2.0f, true});
    history.add({"Para", "2026-12-25", 9, "3x2", 2.0f, true});
    for (int n = 0; n < 2; ++n) history.add({"Para", "2026-12-26", 90 + n, "5x4", 1.0f, true});
    ProgressScreenFixture fixture(history);
    struct Shown {
        std::string board, record, last;
        int bars;
    };
    const Shown turns[] = {
        {"4x3", "Best 40 s", "Last 42 s", 3},
        {"5x4", "Best 1 min 30 s", "Last 1 min 31 s", 2}, // as many rounds as 3x2, played later
        {"3x2", "Best 9 s", "Last 9 s", 2},
        {"4x3", "Best 40 s", "Last 42 s", 3},
    };
    for (const Shown& shown : turns) {
        SCOPED_TRACE(shown.board);
        EXPECT_EQ(fixture.text("UI/Para/Chart/Tab/Board"), shown.board);
        EXPECT_EQ(fixture.text("UI/Para/Record"), shown.record);
        EXPECT_EQ(fixture.text("UI/Para/Last"), shown.last);
        EXPECT_EQ(fixture.bars("Para"), shown.bars);
        fixture.clearEvents();
        fixture.press("UI/Para/Chart");
        fixture.frames(1);
        EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/12"});
        EXPECT_TRUE(fixture.sceneLoads().empty());
    }

    fixture.wait(1.0); // the press's bounce settles; then nothing is drawn again
    const std::uint64_t look = fixture.engine().lookHash();
    fixture.wait(3.0);
    EXPECT_EQ(fixture.engine().lookHash(), look);

    // One board only: its tab, and the chart takes no press.
    History one;
    one.add({"Para", "2026-12-24", 40, "4x4", 1.0f, true});
    ProgressScreenFixture single(one);
    EXPECT_EQ(single.text("UI/Para/Chart/Board"), "4x4");
    EXPECT_EQ(single.engine().find("UI/Para/Chart")->getComponent<UiControl>(), nullptr);
}

TEST(ProgressScreen, AnEmptyHistorySaysHowToStartEverywhere) {
    ProgressScreenFixture fixture{History()};
    EXPECT_EQ(fixture.text("DaysInARow"), "0 DAYS IN A ROW");
    EXPECT_EQ(fixture.text("DaysInAll"), "0 DAYS IN ALL");
    for (const char* card : {"15", "Picture", "Para", "memories", "Number", "circle"}) {
        EXPECT_EQ(fixture.bars(card), 0) << card;
        EXPECT_NE(fixture.text(std::string("UI/") + card + "/Chart/Plot/Hint"), "(none)") << card;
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
