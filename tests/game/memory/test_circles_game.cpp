// The circles game through its scene: nothing before the start permission, the start button and its
// animation, the counts per level, right and wrong touches with the answer shown, the step label, one
// count per circle, and a field smaller than the task.
#include "MemoryFixture.h"
#include "engine/animation/AnimationController.h"
#include "game/memory/CirclesGame.h"
#include "game/memory/StartPermission.h"

#include <gtest/gtest.h>

using namespace memory_test;

namespace {

// Drives the circles game as a player would and reads its state back from the game's own circle
// list. Tests follow the phases through the input block: it is on while a task is shown or a pause
// runs, and off while the player may answer.
class Circles : public MemoryFixture {
  public:
    Circles() : MemoryFixture(kCircles) {}
    CirclesGame& game() { return MemoryFixture::game<CirclesGame>(); }
    bool blocked() { return game().inputBlock->isActiveAndEnabled(); }
    // Built afresh from the game's list on each call, so a test that shortens the list sees the
    // shorter field here too.
    std::vector<MemoryCell*> circles() {
        std::vector<MemoryCell*> all;
        for (const CellHandle& handle : game().fieldCircles)
            all.push_back(handle.get());
        return all;
    }
    // Goes by the mark and not by the sprite. Circles keep their mark after turning plain, so this
    // still gives the answer while the player has to remember it.
    std::vector<MemoryCell*> lit() {
        std::vector<MemoryCell*> found;
        for (MemoryCell* cell : circles())
            if (cell->marked) found.push_back(cell);
        return found;
    }
    // Null when every circle is marked, so callers that dereference it need a task smaller than
    // the field.
    MemoryCell* unlit() {
        for (MemoryCell* cell : circles())
            if (!cell->marked) return cell;
        return nullptr;
    }
    /// Start button, animation, first task shown and turned plain: the player may answer.
    void startAndWait() {
        press("Start");
        framesUntil([&] { return engine().findComponent<StartPermission>()->granted; });
        frames(1); // the first permitted frame lights the first task
        waitForInput();
    }
    // Returns at once if input is already open, so a task has to be on show before the call. The
    // result of framesUntil is dropped: a block that never lifts ends the wait after 1800 frames
    // and shows up in the checks that follow.
    void waitForInput() {
        framesUntil([&] { return !blocked(); });
    }
    std::string look(const MemoryCell& cell) { return spriteOf(cell.object()); }
};

// Plain is the resting look, light marks a circle of the task and dark a wrong touch.
const std::string kPlain = "art/memory/circle";
const std::string kLight = "art/memory/circle_light";
const std::string kDark = "art/memory/circle_dark";

} // namespace

TEST(CirclesGame, NothingHappensBeforeTheStartPermissionButTheBackButtonWorks) {
    Circles fixture;
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"phrase/4"});
    // The largest task in the level table asks for 10 circles, so the field must hold at least
    // that many.
    EXPECT_GE(fixture.circles().size(), 10u);
    EXPECT_EQ(fixture.label("Step"), "(hidden)");
    fixture.clearEvents();
    // The escape key is ignored before the permission, unlike the Back button pressed further
    // down.
    fixture.back();
    MemoryCell& circle = *fixture.circles()[5];
    // With the block off, the tap can reach the circle, so it is the missing permission that has
    // to stop it.
    fixture.game().inputBlock->setEnabled(false);
    fixture.tapCell(circle);
    fixture.wait(3.0);
    EXPECT_TRUE(fixture.events().empty()) << "no sound, no load, no task";
    EXPECT_TRUE(fixture.lit().empty());
    EXPECT_FALSE(fixture.engine().findComponent<StartPermission>()->granted);

    fixture.press("Back");
    EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/12@1"});
    EXPECT_TRUE(fixture.hasLog("1222"));
    EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1});
}

TEST(CirclesGame, TheStartAnimationPlaysItsClipsAndGivesThePermissionForTheFirstTask) {
    Circles fixture;
    fixture.clearEvents();
    fixture.press("Start");
    EXPECT_EQ(fixture.engine().find("Start"), nullptr);
    EXPECT_EQ(fixture.label("Info"), "(hidden)");
    EXPECT_EQ(fixture.label("Step"), "Step : 0");
    EXPECT_TRUE(fixture.game().startAnimator->getBool("start"));
    fixture.framesUntil([&] { return fixture.engine().findComponent<StartPermission>()->granted; });
    fixture.frames(1);
    // No clearEvents comes between the press and this check, so the list is the full order of
    // sounds from the button to the first task.
    EXPECT_EQ(fixture.soundsWithVolume(),
              (std::vector<std::string>{"effect/6@0.6", "clip/blickLine@1", "clip/blick@1", "effect/3@0.6"}));
    ASSERT_EQ(fixture.lit().size(), 1u) << "the first task lights one circle";
    EXPECT_EQ(fixture.look(*fixture.lit()[0]), kLight);
    EXPECT_TRUE(fixture.hasLog("1") && fixture.hasLog("next"));
    EXPECT_TRUE(fixture.blocked());
    const long long lit = fixture.frameOf("sound", "effect/3");
    fixture.waitForInput();
    // frame() is already one past the last frame run, hence the minus one. If the sound fell in
    // frame 200 and input opened in frame 320, frame() reads 321 and the difference is 120, two
    // seconds at 60 frames a second.
    EXPECT_EQ(fixture.engine().frame() - 1 - lit, 120) << "lit for two seconds";
    EXPECT_EQ(fixture.look(*fixture.lit()[0]), kPlain);
    EXPECT_EQ(fixture.label("Step"), "Step : 0") << "not written before the first task ends";

    fixture.clearEvents();
    // Once the permission is given the escape key leaves too, with a different sound from the Back
    // button's.
    fixture.back();
    EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/2@1"});
    EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1});
}

TEST(CirclesGame, TheCircleCountsFollowTheLevelTable) {
    Circles fixture;
    // Both ends of each range are included: level 12 gives 4 to 6 circles. Levels below 1 must
    // also be accepted and give a single circle.
    const std::vector<LevelRow> table = {{-3, 0, 1, 1}, {1, 3, 1, 2},   {4, 5, 2, 3},   {6, 7, 3, 4},
                                         {8, 10, 4, 5}, {11, 15, 4, 6}, {16, 20, 5, 8}, {21, 40, 7, 10}};
    expectLevelTable(table, [&](int level) { return fixture.game().countForLevel(level); });
}

TEST(CirclesGame, ASolvedTaskRaisesTheStepAndAWrongTouchShowsTheAnswer) {
    Circles fixture;
    fixture.startAndWait();
    // Right: pressed on the lit circle, released elsewhere: the pressed circle is judged.
    fixture.clearEvents();
    MemoryCell& first = *fixture.lit()[0];
    Vec3 at = first.object().position();
    fixture.down(at.x, at.y);
    // The release is 3 units away on both axes, so a game that judged the release point would not
    // count the first circle.
    fixture.up(at.x + 3.0f, at.y + 3.0f);
    EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/11@0.6"});
    EXPECT_EQ(fixture.look(first), kLight);
    EXPECT_EQ(fixture.label("Step"), "Step : 1");
    EXPECT_TRUE(fixture.blocked());
    // The last event so far is the sound of the right touch, so its frame is the start of the
    // pause.
    const long long solved = fixture.events().back().frame;
    fixture.wait(1.0);
    EXPECT_EQ(fixture.look(first), kPlain) << "cleared a second later";
    // clearEvents dropped the first task's effect/3, so frameOf stays negative until the next task
    // lights up.
    fixture.framesUntil([&] { return fixture.frameOf("sound", "effect/3") >= 0; });
    // 90 frames are 1.5 seconds: the circle is cleared within the first second, and the next task
    // follows after that.
    EXPECT_EQ(fixture.frameOf("sound", "effect/3") - solved, 90);
    const std::size_t count = fixture.lit().size();
    // The step rose to level 1, whose tasks have 1 or 2 circles.
    EXPECT_TRUE(count == 1 || count == 2);

    // Wrong: the touched circle goes dark, the lit ones show light, the step falls to 0.
    fixture.waitForInput();
    fixture.clearEvents();
    // Never null here: at most 2 circles are marked in a field of 10 or more.
    MemoryCell& wrong = *fixture.unlit();
    fixture.tapCell(wrong);
    EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/4@0.6"});
    EXPECT_TRUE(wrong.wrong);
    EXPECT_EQ(fixture.look(wrong), kDark);
    for (MemoryCell* cell : fixture.lit())
        EXPECT_EQ(fixture.look(*cell), kLight);
    EXPECT_EQ(fixture.label("Step"), "Step : 0");
    const long long touched = fixture.events().back().frame;
    fixture.wait(1.5);
    EXPECT_EQ(fixture.look(wrong), kPlain);
    // The marks themselves are gone, not just the light sprite, so nothing of the failed task
    // carries over into the next.
    EXPECT_TRUE(fixture.lit().empty());
    fixture.framesUntil([&] { return fixture.frameOf("sound", "effect/3") >= 0; });
    // 180 frames are three seconds, twice the pause after a right answer.
    EXPECT_EQ(fixture.frameOf("sound", "effect/3") - touched, 180);
    EXPECT_EQ(fixture.lit().size(), 1u) << "level 0 again";
}

TEST(CirclesGame, TheSameCircleTwiceDoesNotSolveATwoCircleTask) {
    Circles fixture;
    fixture.startAndWait();
    CirclesGame& game = fixture.game();
    // Tasks at level 4 light 2 or 3 circles; take one of 2.
    for (int tries = 0; tries < 50 && game.litCount != 2; ++tries) {
        game.level = 4;
        game.createTask();
        fixture.waitForInput();
    }
    ASSERT_EQ(game.litCount, 2);
    MemoryCell& one = *fixture.lit()[0];
    fixture.clearEvents();
    fixture.tapCell(one);
    // A repeated tap is neither right nor wrong: it makes no sound, adds nothing to answerCount
    // and does not end the task.
    fixture.tapCell(one);
    fixture.tapCell(one);
    EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/11@0.6"})
        << "a circle counts once";
    EXPECT_EQ(game.answerCount, 1);
    EXPECT_FALSE(fixture.blocked()) << "the task is not solved";
    // The marks are still set and the list keeps the field's order, so index 1 is the circle not
    // yet touched.
    fixture.tapCell(*fixture.lit()[1]);
    EXPECT_EQ(game.answerCount, 2);
    EXPECT_TRUE(fixture.blocked());
    EXPECT_EQ(game.level, 5);
}

TEST(CirclesGame, ATaskLightsNoMoreCirclesThanTheFieldHolds) {
    Circles fixture;
    fixture.startAndWait();
    CirclesGame& game = fixture.game();
    // Only the game's list is shortened, to three handles, so a task can choose from no more than
    // those.
    game.fieldCircles.resize(3);
    game.level = 30; // 7 to 10 circles asked for
    game.createTask();
    // The count must be cut to the field's size as well as the lighting. If it stayed at 7 or
    // more, three circles could never complete the answer and the task would have no end.
    EXPECT_EQ(game.litCount, 3);
    EXPECT_EQ(fixture.lit().size(), 3u);
    fixture.waitForInput();
    // All three circles belong to the task, so touching each one once in any order solves it and
    // raises the level from 30 to 31.
    for (MemoryCell* cell : fixture.circles())
        fixture.tapCell(*cell);
    EXPECT_EQ(game.level, 31);
}
