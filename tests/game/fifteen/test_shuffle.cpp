// The deal of both boards: a single cycle (no tile at home), always solvable, seeded from the clock,
// with the "RANDOM" lines of every attempt in the log.
#include "FifteenBoardHelpers.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/BoardLayout.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace {

struct Deal {
    std::vector<int> cellOf;                // the board as dealt, read off the tiles' positions
    std::vector<std::vector<int>> attempts; // the draws j of each attempt, from the log
};

/// Deals boards in one scene, one per clock value, clearing the board away after each.
class DealFixture : public SceneFixture {
  public:
    DealFixture() : SceneFixture([](Engine& engine) { fifteen_test::addCamera(engine); }) {
        resetRunState();
        engine().setClock([this] { return clock_; });
        frames(1);
    }

    Deal deal(bool picture, std::int64_t clock) {
        clock_ = clock;
        clearEvents();
        std::vector<SpriteView*> sprite(16, nullptr);
        std::vector<Vec3> pos(16), pos2(16);
        if (picture)
            BoardLayout::slice(engine(), &assets().image("art/fifteen/picture"), 4, 4, sprite, pos, pos2,
                               true);
        else
            BoardLayout::sliceNumber(engine(), sprite, pos, pos2, true, 4, 4);
        Deal result{fifteen_test::readBoard(sprite, pos), {}};
        for (SceneObject* root : engine().roots())
            if (root->name != "Main Camera") root->destroy();
        frames(1);
        readAttempts(result);
        return result;
    }

  private:
    void readAttempts(Deal& result) const {
        std::vector<std::string> lines = logLines();
        for (std::size_t at = 0; at < lines.size(); ++at) {
            if (lines[at] != "RANDOM") continue;
            if (result.attempts.empty() || result.attempts.back().size() == 16)
                result.attempts.emplace_back();
            result.attempts.back().push_back(std::stoi(lines.at(at + 1)));
        }
    }

    std::int64_t clock_ = 0;
};

/// The board that one attempt's draws make: tile i swaps places with tile j, for i from 15 down to 0.
std::vector<int> replay(const std::vector<int>& draws) {
    std::vector<int> cellOf(16);
    std::iota(cellOf.begin(), cellOf.end(), 0);
    for (int i = 15; i >= 0; --i)
        std::swap(cellOf[i], cellOf[draws[15 - i]]);
    return cellOf;
}

int distanceFromHome(int cell) {
    return std::abs(cell / 4 - 3) + std::abs(cell % 4 - 3);
}

} // namespace

TEST(Shuffle, TenThousandClockValuesDealOnlySolvableBoardsWithEveryTileAway) {
    for (bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "picture board" : "number board");
        DealFixture fixture;
        std::set<int> emptyCells;
        int attempts = 0;
        for (std::int64_t clock = 1'700'000'000'000; clock < 1'700'000'010'000; ++clock) {
            Deal deal = fixture.deal(picture, clock);
            ASSERT_EQ(std::count(deal.cellOf.begin(), deal.cellOf.end(), -1), 0)
                << clock << ": a tile off the grid";
            ASSERT_TRUE(fifteen_test::solvableByInversions(deal.cellOf)) << clock;
            for (int tile = 0; tile < 16; ++tile)
                ASSERT_NE(deal.cellOf[tile], tile) << clock << ": tile " << tile << " home";
            emptyCells.insert(deal.cellOf[15]);

            // The log tells every attempt: draws j < i (0 for i = 0); all but the last dealt an
            // unsolvable board, and the last is the board on the screen.
            ASSERT_FALSE(deal.attempts.empty()) << clock;
            attempts += static_cast<int>(deal.attempts.size());
            for (std::size_t a = 0; a < deal.attempts.size(); ++a) {
                const std::vector<int>& draws = deal.attempts[a];
                ASSERT_EQ(draws.size(), 16u) << clock;
                for (int i = 15; i >= 0; --i)
                    ASSERT_TRUE(draws[15 - i] < i || (i == 0 && draws[15] == 0)) << clock;
                bool last = a + 1 == deal.attempts.size();
                ASSERT_EQ(fifteen_test::solvableByInversions(replay(draws)), last)
                    << clock << " attempt " << a;
                if (last) {
                    ASSERT_EQ(replay(draws), deal.cellOf) << clock;
                }
            }
        }
        // A solvable single cycle leaves the gap an odd number of steps from home: 8 cells, all of them
        // dealt.
        EXPECT_EQ(emptyCells.size(), 8u);
        for (int cell : emptyCells)
            EXPECT_EQ(distanceFromHome(cell) % 2, 1) << cell;
        // About 15 / 8 attempts a deal when a deal is solvable 8 times in 15.
        EXPECT_NEAR(attempts / 10000.0, 15.0 / 8.0, 0.1);
    }
}

TEST(Shuffle, TheSameClockValueDealsTheSameBoard) {
    DealFixture fixture;
    for (bool picture : {false, true}) {
        Deal first = fixture.deal(picture, 424242);
        EXPECT_EQ(fixture.deal(picture, 424242).cellOf, first.cellOf);
        EXPECT_NE(fixture.deal(picture, 424243).cellOf, first.cellOf);
    }
}
