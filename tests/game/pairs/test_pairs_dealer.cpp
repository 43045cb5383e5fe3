// The pairs board setup: the five layouts, the deal, the start a second later, the turn back and the
// clearing of the board.
#include "PairsFixture.h"
#include "engine/core/Random.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/TextLabel.h"
#include "game/pairs/PairsCard.h"
#include "game/pairs/PairsDealer.h"
#include "game/pairs/PairsHud.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using pairs_test::PairsFixture;

namespace {
// Subtracted from a card's world position, so the layouts below can be written in the board's own
// coordinates.
const Vec3 kParent{0.0f, -1.3f, 0.0f}; // where the scene puts the board
}

TEST(PairsBoard, EachSizeLaysItsCardsOutInColumnsUpFromTheLowestLeft) {
    // A size x by y means y columns of x cards each, so columns holds y values and rows holds x
    // values.
    struct Case {
        int x, y;
        std::vector<float> columns, rows;
    };
    // Columns stand 1.4 apart and rows 1.2 apart, both centred on 0. Four rows therefore start at
    // -1.5 x 1.2 = -1.8, and three columns at -1.4.
    const Case cases[] = {
        {3, 2, {-0.7f, 0.7f}, {-1.2f, 0.0f, 1.2f}},
        {4, 2, {-0.7f, 0.7f}, {-1.8f, -0.6f, 0.6f, 1.8f}},
        {4, 3, {-1.4f, 0.0f, 1.4f}, {-1.8f, -0.6f, 0.6f, 1.8f}},
        {4, 4, {-2.1f, -0.7f, 0.7f, 2.1f}, {-1.8f, -0.6f, 0.6f, 1.8f}},
        {5, 4, {-2.1f, -0.7f, 0.7f, 2.1f}, {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "x" + std::to_string(c.y));
        PairsFixture fixture;
        fixture.inFrame([&] { fixture.board().dealBoard(c.x, c.y); });
        ASSERT_EQ(fixture.cardCount(), c.x * c.y);
        // Cards are numbered up one column before the next begins. In 4x3, card 5 has i = 1 and j
        // = 1 and belongs at (0.0, -0.6).
        for (int i = 0; i < c.y; ++i)
            for (int j = 0; j < c.x; ++j) {
                Vec3 at = fixture.cardPosition(i * c.x + j) - kParent;
                EXPECT_NEAR(at.x, c.columns[i], 1e-5f) << "card " << i * c.x + j;
                EXPECT_NEAR(at.y, c.rows[j], 1e-5f) << "card " << i * c.x + j;
                EXPECT_EQ(fixture.card(i * c.x + j).object().parent(), fixture.board().boardParent);
            }
    }
}

TEST(PairsBoard, EveryDealHoldsEachIdTwiceAndDraws4TimesItsLengthInItsRange) {
    for (int length : {6, 8, 12, 16, 20}) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            PairsFixture fixture(std::nullopt, seed);
            // A copy taken before the deal, so the draws can be replayed on it without moving the
            // engine's own generator.
            Random before = fixture.engine().random();
            fixture.board().dealIds(length);
            const std::vector<int>& ids = fixture.board().pictureIds();
            std::map<int, int> counts;
            for (int id : ids)
                ++counts[id];
            // Half as many different ids as cards, each found twice and below length / 2, leaves
            // one possible set: for 6 cards the ids 0, 1 and 2, twice each.
            ASSERT_EQ(static_cast<int>(counts.size()), length / 2) << length << " seed " << seed;
            for (auto [id, count] : counts) {
                EXPECT_EQ(count, 2);
                EXPECT_TRUE(id >= 0 && id < length / 2);
            }
            for (int draw = 0; draw < 4 * length; ++draw)
                before.range(0, length);
            // Equal next values show that both generators stand at the same point. A deal that
            // drew more or fewer numbers would shift everything random that follows it under a
            // given seed.
            EXPECT_EQ(before.next(), fixture.engine().random().next()) << "4 x " << length << " draws";
        }
    }
}

TEST(PairsBoard, TheCardsWaitUnstartedASecondThenStartWithTheCountdownInOneFrame) {
    PairsFixture fixture;
    fixture.inFrame([&] { fixture.board().dealBoard(3, 2); });
    // One frame short of a second at 60 frames a second, so the single frame run below is the one
    // in which the start is due.
    fixture.wait(1.0 - 1.0 / 60.0);
    EXPECT_FALSE(fixture.hasLog("next"));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(fixture.card(k).object().localScale(), Vec3(0.0f));
    fixture.frames(1);
    EXPECT_EQ(fixture.countLog("next"), 6) << "all six start together";
    for (int k = 0; k < 6; ++k) {
        // The ids are handed out in card order, and the id then chooses the picture from the
        // board's list.
        EXPECT_EQ(fixture.card(k).pictureId, fixture.board().pictureIds()[k]);
        EXPECT_EQ(fixture.card(k).pictureView->sprite, fixture.board().pictures[fixture.card(k).pictureId]);
    }
    // The countdown began in that frame: its first number a second later.
    fixture.wait(1.0 - 1.0 / 60.0);
    EXPECT_EQ(fixture.ui().countdownText->text, "");
    fixture.frames(1);
    EXPECT_EQ(fixture.ui().countdownText->text, "5");
}

TEST(PairsBoard, ClearingRemovesEveryCardThoseThatLeftIncludedAndAnEmptyBoardIsFine) {
    PairsFixture fixture;
    fixture.inFrame([&] { fixture.board().removeAll(); });
    EXPECT_EQ(fixture.cardCount(), 0);
    fixture.inFrame([&] { fixture.board().dealBoard(4, 2); });
    fixture.wait(2.0);
    // A hidden card has left play but its object still exists, so the clearing has to reach it
    // too.
    fixture.inFrame([&] { fixture.card(0).hide(); });
    // The pointers are good only until the end of the frame that clears the board, so they are
    // used inside that frame and the later checks go by count and tag.
    std::vector<SceneObject*> cards;
    for (int k = 0; k < 8; ++k)
        cards.push_back(&fixture.card(k).object());
    fixture.inFrame([&] {
        fixture.board().removeAll();
        for (SceneObject* card : cards) // marked now, freed at the end of the frame
            EXPECT_TRUE(card->destroyed());
    });
    EXPECT_EQ(fixture.cardCount(), 0);
    EXPECT_TRUE(fixture.engine().findWithTag("GameItem").empty());
}

TEST(PairsBoard, ABoardIsBuiltOnlyOnAnEmptyTable) {
    PairsFixture fixture;
    fixture.inFrame([&] { fixture.board().dealBoard(3, 2); });
    fixture.inFrame([&] { fixture.board().dealBoard(5, 4); });
    fixture.frames(1);
    EXPECT_EQ(fixture.cardCount(), 6);
    // Still 6 ids, not 20: the second deal is refused before it touches the ids of the board in
    // play.
    EXPECT_EQ(fixture.board().pictureIds().size(), 6u);
    EXPECT_TRUE(fixture.hasLog("a board is already on the table"));
}
