// The whole game with keys or a pad alone: the focus order of every screen is its reading order, and
// from the menu each of the six games is opened by turning the wheel and played to a result that the
// history keeps, without a single touch.
#include "engine/focus/FocusTargets.h"
#include "game/fifteen/FifteenBoardHelpers.h"
#include "game/fifteen/FifteenBoard.h"
#include "game/pairs/PairsCard.h"
#include "game/pairs/PairsDealer.h"
#include "game/pairs/PairsHud.h"
#include "game/progress/Progress.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"
#include "game/common/GameSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using fifteen::FifteenBoard;

namespace {

/// How a player moves and presses: the keyboard's keys or the pad's buttons.
struct Controls {
    const char* next;
    const char* press;
    const char* back;
    bool pad;
};
const Controls kKeyboard{"Tab", "Enter", "Escape", false};
const Controls kPad{"RightShoulder", "A", "B", true};

class KeyGame : public SceneFixture {
  public:
    /// The game as `brainwheel --seed 3` runs it: its own settings, the run's clock; the first frame run.
    explicit KeyGame(Controls controls = kKeyboard)
        : SceneFixture(makeSceneList(loadGameSettings(TEST_ASSETS "/settings.json")), kSeed), controls_(controls) {
        resetRunState();
        frames(1);
    }
    static constexpr std::uint64_t kSeed = 3;

    /// The focus over a whole round of Tab, by path.
    std::vector<std::string> tabOrder() {
        std::vector<std::string> order;
        for (int i = 0; i < 40; ++i) {
            key(controls_.next);
            if (!order.empty() && focused() == order.front()) break;
            order.push_back(focused());
        }
        return order;
    }
    void press(const std::string& name) { pressByKeys(name, controls_.next, controls_.press); }
    void press(const SceneObject& object) { pressByKeys(object, controls_.next, controls_.press); }
    std::size_t rounds() { return progress::history(engine()).rounds().size(); }
    bool targetNamed(const std::string& name) {
        for (const FocusTarget& target : findFocusTargets(engine()))
            if (target.object->name == name) return true;
        return false;
    }
    /// From the menu at rest: turns the wheel with keys until `scene`'s entry is in front, then opens it.
    void openFromWheel(int scene) {
        const std::string entry = std::to_string(scene);
        for (int turn = 0; turn < 6 && !targetNamed(entry); ++turn) {
            press("Wheel");
            wait(4.0);
        }
        ASSERT_TRUE(targetNamed(entry)) << "the wheel never brought game " << scene << " to the front";
        press(entry);
        ASSERT_TRUE(runUntil([&] { return engine().sceneIndex() == scene; }, 5.0));
        wait(1.0);
    }
    /// Leaves for the menu with the back key, or with the screen's Back button (a won fifteen board reads
    /// no back key).
    void backToMenu(bool button = false) {
        const std::string from = engine().sceneName();
        if (button) press("Back");
        else key(controls_.back);
        ASSERT_TRUE(runUntil([&] { return engine().sceneIndex() == 1; }, 5.0)) << "the back key left " << from;
        wait(9.0); // the menu's opening animation
    }
    /// Presses cells (tagged "GameItem") that keys can reach, drawn at random, until a round ends in the
    /// history (a wrong answer ends a memory game's run).
    void pressCellsUntilARound() {
        const std::size_t before = rounds();
        Random dice(7);
        for (int tries = 0; tries < 60 && rounds() == before; ++tries) {
            std::vector<const SceneObject*> cells;
            for (const FocusTarget& target : findFocusTargets(engine()))
                if (target.object->tag == "GameItem") cells.push_back(target.object);
            if (!cells.empty()) press(*cells[static_cast<std::size_t>(dice.range(0, int(cells.size())))]);
            wait(0.5);
        }
        EXPECT_GT(rounds(), before) << "no round ended in " << engine().sceneName();
    }
    void solveFifteen() {
        FifteenBoard& board = *engine().find("Game")->getComponent<FifteenBoard>();
        const std::size_t before = rounds();
        std::vector<int> cells = fifteen_test::solve(fifteen_test::readBoard(board.tiles, board.homeCells));
        ASSERT_FALSE(cells.empty());
        for (int cell : cells) {
            const std::string arrow = fifteen_test::arrowInto(board, cell);
            key(controls_.pad ? "Dpad" + arrow : arrow);
            wait(0.6);
        }
        EXPECT_EQ(rounds(), before + 1) << "the board of " << engine().sceneName() << " is not solved";
    }
    void playPairs() {
        press("Start");
        ASSERT_TRUE(runUntil(
            [this] {
                const PairsHud* hud = engine().findComponent<PairsHud>();
                return hud && hud->isPlaying();
            },
            15.0));
        wait(1.0);
        const std::size_t before = rounds();
        auto& cards = engine().findComponent<PairsDealer>()->cards;
        std::vector<bool> done(cards.size(), false);
        for (std::size_t k = 0; k < cards.size(); ++k) {
            if (done[k]) continue;
            for (std::size_t other = k + 1; other < cards.size(); ++other)
                if (!done[other] && cards[other]->pictureId == cards[k]->pictureId) {
                    press(cards[k]->object());
                    press(cards[other]->object());
                    wait(1.0);
                    done[k] = done[other] = true;
                    break;
                }
        }
        ASSERT_TRUE(runUntil([&] { return rounds() > before; }, 10.0)) << "the pairs round never ended";
    }

  private:
    Controls controls_;
};

} // namespace

TEST(KeysPlay, EveryScreensFocusOrderIsItsReadingOrder) {
    struct Case {
        int scene;
        double settle; // seconds for the screen to come to rest
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {1, 9.0, {"WheelStand/Wheel", "WheelStand/Wheel/Arm0/2", "Today", "Buttons/language", "Buttons/leaderbord",
                  "8", "Buttons/site", "42", "Buttons/rate"}},
        {2, 1.0, {"UI/Back", "UI/SettingsPanel/SizeSlider", "UI/SettingsPanel/Speed1", "UI/SettingsPanel/Speed2",
                  "UI/SettingsPanel/Speed3", "UI/SettingsPanel/Start"}},
        {3, 1.0, {"UI/Back", "UI/Start"}},
        {4, 1.0, {"UI/Back", "UI/Start"}},
        {5, 1.0, {"UI/Back", "UI/Start"}},
        {6, 1.0, {"UI/Back", "Block"}},
        {8, 1.0, {"UI/Back", "UI/Button1", "UI/Button2", "UI/Button3", "UI/Button4", "UI/Button5", "UI/OtherGames",
                  "UI/Rate"}},
        {9, 1.0, {"UI/Back", "UI/Calendar"}},
    };
    for (const Case& c : cases) {
        KeyGame game;
        game.engine().loadScene(c.scene);
        game.wait(c.settle);
        EXPECT_EQ(game.tabOrder(), c.order) << "scene " << c.scene;
    }
}

TEST(KeysPlay, TheMenuSaysWhatTheFocusIsOn) {
    KeyGame game;
    game.engine().loadScene(1);
    game.wait(9.0);
    game.platform().announced.clear();
    game.tabOrder();
    const auto& said = game.platform().announced;
    EXPECT_EQ(std::vector<std::string>(said.begin(), said.end()),
              (std::vector<std::string>{"Turn the wheel", "Pairs", "Today's set", "Language", "Records", "All games",
                                        "Our website", "More games", "Rate the game", "Turn the wheel"}));
}

TEST(KeysPlay, ThePictureBoardIsFocusedRowByRowLeftToRight) {
    KeyGame game;
    game.engine().loadScene(7);
    game.wait(1.0);
    std::vector<std::string> order = game.tabOrder();
    ASSERT_EQ(order.size(), 17u);
    EXPECT_EQ(order.front(), "UI/Back");
    std::vector<Vec3> at;
    for (std::size_t i = 1; i < order.size(); ++i) at.push_back(game.engine().find(order[i])->position());
    for (std::size_t i = 1; i < at.size(); ++i) {
        const bool sameRow = std::fabs(at[i].y - at[i - 1].y) < 0.01f;
        EXPECT_TRUE(sameRow ? at[i].x > at[i - 1].x : at[i].y < at[i - 1].y) << order[i + 1];
    }
}

// The run is written down as a script of keys (tests/app/keys_six_games.script, pad_six_games.script)
// that the real binary plays headless and in a window (tests/CMakeLists.txt); after a change to the
// game, BRAINWHEEL_WRITE_KEY_SCRIPTS=1 writes them anew from this run.
TEST(KeysPlay, SixGamesPlayToAResultWithKeysAloneAndWithAPadAlone) {
    for (const Controls& controls : {kKeyboard, kPad}) {
        SCOPED_TRACE(controls.pad ? "pad" : "keyboard");
        KeyGame game(controls);
        std::string script = std::string("# The six games from the menu's wheel to a result with ") +
                             (controls.pad ? "pad buttons" : "keys") + " alone, seed 3 (written by " +
                             "tests/game/test_keys_play.cpp).\n";
        game.recordScript(&script);
        ASSERT_TRUE(game.runUntil([&] { return game.engine().sceneIndex() == 1; }, 10.0));
        game.wait(9.0);

        game.openFromWheel(2);
        game.playPairs();
        game.backToMenu();
        for (int scene : {3, 4}) {
            game.openFromWheel(scene);
            game.press("Start");
            game.pressCellsUntilARound();
            game.backToMenu();
        }
        game.openFromWheel(6);
        game.press("Block"); // the first touch on the field starts it
        game.pressCellsUntilARound();
        game.backToMenu();
        game.openFromWheel(5);
        game.press("Start");
        game.wait(1.0);
        game.solveFifteen();
        game.backToMenu(true);
        game.openFromWheel(7);
        game.solveFifteen();
        EXPECT_EQ(game.rounds(), 6u);
        game.endScript();
        if (std::getenv("BRAINWHEEL_WRITE_KEY_SCRIPTS")) {
            std::ofstream out(std::string(TEST_SOURCE_DIR) + (controls.pad ? "/app/pad" : "/app/keys") +
                              "_six_games.script");
            out << script;
        }
    }
}
