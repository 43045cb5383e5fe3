// The memories game through its scene: nothing before the start control, the task shown picture by
// picture, right and wrong touches with their sounds and pauses, the growing label, the task rules and
// the ways back to the menu.
#include "MemoryFixture.h"
#include "game/memory/MemoriesGame.h"

#include <gtest/gtest.h>

using namespace memory_test;

namespace {

class Memories : public MemoryFixture {
  public:
    Memories() : MemoryFixture(kMemories) {}
    MemoriesGame& game() { return MemoryFixture::game<MemoriesGame>(); }
    MemoryCell& cell(int id) { return *engine().find(std::to_string(id))->getComponent<MemoryCell>(); }
    std::string window() { return spriteOf(*engine().find("TaskWindow")); }
    bool blocked() { return game().inputBlock->isActiveAndEnabled(); }
    /// Touches the task's cells in order (the game's own list).
    void repeatTask() {
        const std::vector<int> task = game().taskIds;
        for (int id : task)
            tapCell(cell(id));
    }
    /// A cell that is not the next one of the task.
    MemoryCell& wrongCell() { return cell((game().taskIds[game().answered] + 1) % 9); }
};

std::string picture(int id) {
    return "art/memory/picture/" + std::to_string(id);
}

} // namespace

TEST(MemoriesGame, BeforeTheStartControlTheLabelReadsStepOneAndTouchesDoNothing) {
    Memories fixture;
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"phrase/2"});
    EXPECT_EQ(fixture.label("Step"), "Curent Step :1");
    EXPECT_TRUE(fixture.blocked());
    fixture.tapCell(fixture.cell(4));
    // Even with the block taken away, a touch with no task is ignored rather than read past the list.
    fixture.game().inputBlock->setEnabled(false);
    fixture.tapCell(fixture.cell(4));
    fixture.wait(1.0);
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"phrase/2"});
    for (const std::string& line : fixture.logLines())
        EXPECT_EQ(line.find("<><><>"), std::string::npos) << line;
    EXPECT_EQ(fixture.game().answered, 0);
}

TEST(MemoriesGame, TheStartControlShowsAOnePictureTaskForASecondAndWorksOncePerVisit) {
    Memories fixture;
    fixture.clearEvents();
    fixture.press("Start");
    EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/3@0.6"});
    EXPECT_EQ(fixture.engine().find("Start"), nullptr) << "the start control hides once used";
    EXPECT_EQ(fixture.engine().find("Info"), nullptr);
    ASSERT_EQ(fixture.game().taskIds.size(), 1u);
    const int id = fixture.game().taskIds[0];
    EXPECT_EQ(fixture.window(), picture(id));
    EXPECT_TRUE(fixture.blocked());
    fixture.game().pressStart(); // a second use during the task
    EXPECT_EQ(fixture.game().taskIds, std::vector<int>{id});

    // The window shows the picture for one second, then nothing; input opens at the same moment.
    const long long shown = fixture.frameOf("sound", "effect/3");
    int open = fixture.framesUntil([&] { return !fixture.blocked(); });
    EXPECT_EQ(fixture.engine().frame() - 1 - shown, 60) << open;
    EXPECT_EQ(fixture.window(), "");
    EXPECT_TRUE(fixture.hasLog("null"));
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/3"}) << "one task only";
}

TEST(MemoriesGame, ARepeatedTaskBringsALongerOneASecondLaterAndAWrongTouchOneOfOnePicture) {
    Memories fixture;
    fixture.press("Start");
    for (int length = 1; length <= 4; ++length) {
        SCOPED_TRACE(length);
        EXPECT_EQ(fixture.label("Step"), "Curent Step :" + std::to_string(length));
        ASSERT_EQ(static_cast<int>(fixture.game().taskIds.size()), length);
        std::vector<std::string> pictures;
        fixture.framesUntil([&] {
            std::string now = fixture.window();
            if (!now.empty() && (pictures.empty() || pictures.back() != now)) pictures.push_back(now);
            return !fixture.blocked();
        });
        ASSERT_EQ(static_cast<int>(pictures.size()), length) << "neighbouring pictures differ, so each shows";
        for (int i = 0; i < length; ++i)
            EXPECT_EQ(pictures[i], picture(fixture.game().taskIds[i]));

        fixture.clearEvents();
        fixture.repeatTask();
        EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>(length, "effect/11@1"));
        EXPECT_TRUE(fixture.blocked()) << "the pause blocks touches";
        EXPECT_EQ(spriteOf(fixture.cell(fixture.game().taskIds.back()).object()), "art/memory/tile_right");
        // The next task starts one second after the last right touch.
        const long long last = fixture.events().back().frame;
        fixture.framesUntil([&] { return fixture.frameOf("sound", "effect/3") >= 0; });
        EXPECT_EQ(fixture.frameOf("sound", "effect/3") - last, 60);
    }
    // A wrong touch on the last picture of a five-picture task: one picture two seconds later.
    fixture.framesUntil([&] { return !fixture.blocked(); });
    const std::vector<int> task = fixture.game().taskIds;
    for (std::size_t i = 0; i + 1 < task.size(); ++i)
        fixture.tapCell(fixture.cell(task[i]));
    fixture.clearEvents();
    MemoryCell& wrong = fixture.wrongCell();
    fixture.tapCell(wrong);
    EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/4@0.6"});
    EXPECT_EQ(spriteOf(wrong.object()), "art/memory/tile_wrong");
    EXPECT_TRUE(fixture.blocked());
    const long long touched = fixture.events().back().frame;
    fixture.framesUntil([&] { return fixture.frameOf("sound", "effect/3") >= 0; });
    EXPECT_EQ(fixture.frameOf("sound", "effect/3") - touched, 120);
    EXPECT_EQ(fixture.game().taskIds.size(), 1u);
    EXPECT_EQ(fixture.label("Step"), "Curent Step :1");
    EXPECT_EQ(spriteOf(wrong.object()), "art/memory/tile") << "the flash is over";
}

TEST(MemoriesGame, TasksNeverShowOnePictureTwiceInARow) {
    Memories fixture;
    MemoriesGame& game = fixture.game();
    game.level = 40;
    int fives = 0, eights = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        fixture.engine().random().reseed(seed);
        game.drawTask();
        // The same draws, read independently: a repeat of the previous picture is moved on.
        Random draws(seed);
        ASSERT_EQ(game.taskIds.size(), 40u);
        int previous = -1;
        for (int i = 0; i < 40; ++i) {
            int drawn = draws.range(0, 9);
            int expected = drawn;
            if (i > 0 && drawn == previous) {
                if (drawn == 5) ++fives;
                if (drawn == 8) {
                    ++eights;
                    expected = draws.range(1, 6);
                    EXPECT_TRUE(expected >= 1 && expected <= 5);
                } else {
                    expected = drawn + 1;
                }
            }
            ASSERT_EQ(game.taskIds[i], expected) << "seed " << seed << " position " << i;
            ASSERT_NE(game.taskIds[i], previous);
            ASSERT_TRUE(expected >= 0 && expected <= 8);
            previous = expected;
        }
    }
    EXPECT_GT(fives, 0) << "a 5 after a 5 became a 6";
    EXPECT_GT(eights, 0) << "an 8 after an 8 became 1 to 5";
}

TEST(MemoriesGame, TheBackKeyLeavesAtOnceAndTheBackButtonAfterAPause) {
    {
        Memories fixture;
        fixture.clearEvents();
        fixture.back();
        EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/2@1"});
        EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1});
    }
    {
        Memories fixture;
        fixture.clearEvents();
        fixture.press("Back");
        EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/12@1"});
        const long long pressed = fixture.events().back().frame;
        fixture.wait(0.5);
        ASSERT_EQ(fixture.sceneLoads(), std::vector<int>{1});
        EXPECT_EQ(fixture.frameOf("scene", "Main") - pressed, 18) << "0.3 s";
    }
}
