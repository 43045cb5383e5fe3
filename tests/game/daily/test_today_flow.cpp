// Today's set played through the game's own scenes on 2027-02-01 (fifteen, the picture puzzle, pairs on
// the day's 4x4 board at x1): each game from its start to its end, the card with its points after each,
// the day's score on the last, one set round in the history; leaving after the first game and coming
// back resumes at the second; the next day is another set.
#include "../fifteen/FifteenBoardHelpers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/common/SceneIndex.h"
#include "game/daily/DayScore.h"
#include "game/fifteen/PictureGame.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/pairs/PairsCard.h"
#include "game/pairs/PairsDealer.h"
#include "game/pairs/PairsHud.h"
#include "game/progress/Progress.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"
#include "support/TestGameSettings.h"

#include <gtest/gtest.h>

using fifteen::PictureGame;
using fifteen::FifteenNumber;

namespace {

class TodayFlow : public SceneFixture {
  public:
    TodayFlow() : SceneFixture(makeSceneList(testGameSettings("game.test.today")), 1) {
        resetRunState();
        platform().today = "2027-02-01";
    }
    ~TodayFlow() override { resetRunState(); }

    /// Opens the main menu and waits until its buttons (and the entry with them) have grown in.
    void openMenu() {
        engine().loadScene(scene::MainMenu);
        frames(2);
        wait(9.0);
    }
    void pressToday() {
        press("Today");
        wait(0.5);
        frames(2);
    }
    std::string text(const std::string& path) {
        SceneObject* object = engine().find(path);
        TextLabel* label = object ? object->getComponent<TextLabel>() : nullptr;
        return label ? label->text : std::string("(none)");
    }
    /// Waits for the card over the game's end; false when it never came.
    bool cardShows() {
        return runUntil([this] { return engine().find("UI/Today/Next") != nullptr; }, 5.0);
    }
    void next() {
        press("UI/Today/Next");
        frames(2);
    }

    void winNumbers() {
        ASSERT_EQ(engine().sceneName(), "15");
        press("Start");
        auto& game = *engine().find("Game")->getComponent<FifteenNumber>();
        fifteen_test::solveByTouches(*this, game);
        ASSERT_TRUE(runUntil([&] { return !game.acceptsInput; }, 2.0)) << "no win";
    }
    void winPicture() {
        ASSERT_EQ(engine().sceneName(), "Picture");
        auto& game = *engine().find("Game")->getComponent<PictureGame>();
        fifteen_test::solveByTouches(*this, game);
        ASSERT_TRUE(runUntil([&] { return !game.acceptsInput; }, 2.0)) << "no win";
    }
    void clearPairs() {
        ASSERT_EQ(engine().sceneName(), "Para");
        press("Start");
        ASSERT_TRUE(runUntil([&] { return engine().findComponent<PairsHud>()->isPlaying(); }, 15.0));
        wait(1.0);
        std::vector<CardHandle>& cards = engine().findComponent<PairsDealer>()->cards;
        for (std::size_t a = 0; a < cards.size(); ++a)
            for (std::size_t b = a + 1; b < cards.size(); ++b)
                if (cards[a].get() && cards[b].get() && cards[a].get()->pictureId == cards[b].get()->pictureId) {
                    const Vec3 first = cards[a].get()->object().position(), second = cards[b].get()->object().position();
                    tap(first.x, first.y);
                    tap(second.x, second.y);
                    wait(0.6);
                }
    }
};

} // namespace

TEST(TodayFlow, TheDaysThreeGamesToTheirEndsWithACardAfterEachAndTheDayKept) {
    TodayFlow fixture;
    fixture.openMenu();
    fixture.pressToday();
    fixture.winNumbers();
    ASSERT_TRUE(fixture.cardShows());
    const progress::Round numbers = progress::history(fixture.engine()).rounds().back();
    EXPECT_TRUE(numbers.today);
    const std::string numbersPoints = fixture.text("UI/Today/Points");
    EXPECT_EQ(numbersPoints, std::to_string(daily::pointsOf(progress::Game::Fifteen, numbers)));
    EXPECT_EQ(fixture.text("UI/Today/Heading"), "FIFTEEN");
    EXPECT_EQ(fixture.text("UI/Today/Place"), "GAME 1 OF 3");
    EXPECT_EQ(fixture.text("UI/Today/Rule"), "100 at 1 min 30 s or less, 0 at 6 min");
    fixture.next();

    fixture.winPicture();
    ASSERT_TRUE(fixture.cardShows());
    EXPECT_EQ(fixture.text("UI/Today/Heading"), "PICTURE PUZZLE");
    EXPECT_EQ(fixture.text("UI/Today/Place"), "GAME 2 OF 3");
    const std::string picturePoints = fixture.text("UI/Today/Points");
    fixture.pressByKeys("UI/Today/Next"); // the card's one control, reached by keys too
    fixture.frames(2);

    // The day's board and speed, held for the round.
    EXPECT_EQ(fixture.engine().findComponent<PairsHud>()->sizeText->text, "4x4");
    auto* slider = fixture.engine().find("SizeSlider")->getComponent<Slider>();
    EXPECT_FALSE(slider->slideTo(0.0f)) << "the board is the day's";
    fixture.clearPairs();
    ASSERT_TRUE(fixture.cardShows());
    EXPECT_EQ(fixture.text("UI/Today/Heading"), "TODAY");
    const progress::Round pairs = progress::history(fixture.engine()).rounds().back();
    EXPECT_EQ(pairs.size, "4x4");
    EXPECT_TRUE(pairs.won && pairs.today);

    const std::vector<progress::SetRound> sets = progress::history(fixture.engine()).sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].day, "2027-02-01");
    EXPECT_EQ(sets[0].games, (std::vector<std::string>{"15", "Picture", "Para"}));
    EXPECT_EQ(std::to_string(sets[0].points[0]), numbersPoints);
    EXPECT_EQ(std::to_string(sets[0].points[1]), picturePoints);
    EXPECT_EQ(fixture.text("UI/Today/Game1"), "Fifteen: " + numbersPoints);
    EXPECT_EQ(fixture.text("UI/Today/Game2"), "Picture puzzle: " + picturePoints);
    EXPECT_EQ(fixture.text("UI/Today/Game3"), "Pairs: " + std::to_string(sets[0].points[2]));
    EXPECT_EQ(fixture.text("UI/Today/Total"), std::to_string(sets[0].total()) + " / 300");
    EXPECT_FALSE(fixture.engine().historyStore().dirty()) << "the set is saved with the round that ended it";

    fixture.next();
    EXPECT_EQ(fixture.engine().sceneIndex(), scene::MainMenu);
    EXPECT_EQ(fixture.engine().find("TodaySet"), nullptr);
    // The day is done: the entry shows its result where the player is, and opens no game.
    fixture.wait(9.0);
    fixture.pressToday();
    EXPECT_EQ(fixture.engine().sceneIndex(), scene::MainMenu);
    EXPECT_EQ(fixture.text("UI/Today/Total"), std::to_string(sets[0].total()) + " / 300");
    fixture.next();
    EXPECT_EQ(fixture.engine().find("UI/Today"), nullptr);
    EXPECT_EQ(progress::history(fixture.engine()).sets().size(), 1u);
}

TEST(TodayFlow, LeavingAfterTheFirstGameResumesAtTheSecondAndTheNextDayIsAnotherSet) {
    TodayFlow fixture;
    fixture.openMenu();
    fixture.pressToday();
    fixture.winNumbers();
    ASSERT_TRUE(fixture.cardShows());
    fixture.back();
    fixture.frames(2);
    EXPECT_EQ(fixture.engine().sceneIndex(), scene::MainMenu);
    fixture.frames(1);
    EXPECT_EQ(fixture.engine().find("TodaySet"), nullptr) << "the run ends with the game left";

    // A game from the menu is no game of the set.
    fixture.engine().loadScene(scene::PictureFifteen);
    fixture.frames(2);
    fixture.winPicture();
    fixture.wait(3.0);
    EXPECT_EQ(fixture.engine().find("UI/Today"), nullptr);
    EXPECT_FALSE(progress::history(fixture.engine()).rounds().back().today);

    fixture.openMenu();
    fixture.pressToday();
    EXPECT_EQ(fixture.engine().sceneName(), "Picture") << "the first game not played in the set";

    fixture.back();
    fixture.frames(2);
    fixture.platform().today = "2027-02-02";
    fixture.openMenu();
    fixture.pressToday();
    EXPECT_EQ(fixture.engine().sceneName(), "memories") << "a new day, a new set";
}
