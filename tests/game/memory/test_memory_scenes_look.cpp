// How the three memory scenes are dressed, as the other game screens: the memories grid and the circles
// field lie on their trays, inside the screen's side margins and clear of the hill at the foot; the step
// stands on its chip; every label is in the game's rimmed type.
#include "MemoryFixture.h"

#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace memory_test;

namespace {

// World units of the 800 x 1280 design frame (100 px a unit, its centre at 0 0).
constexpr float kSide = 4.0f - 0.3f; // the 30 px margin at the screen's sides
constexpr float kHillTop = -4.65f;   // canvas y 1105: where the hill begins at the boards' sides
constexpr float kFrame = 0.18f;      // a tray's frame round its well

struct Box {
    Vec2 low{1e9f}, high{-1e9f};
    void add(Vec2 centre, Vec2 size) {
        low = glm::min(low, centre - size * 0.5f);
        high = glm::max(high, centre + size * 0.5f);
    }
    Vec2 centre() const { return (low + high) * 0.5f; }
};

Box spriteBox(const SceneObject& object) {
    const SpriteView& view = *object.getComponent<SpriteView>();
    Box box;
    box.add(Vec2(object.position()), view.sprite->worldSize() * Vec2(object.localScale()));
    return box;
}

void expectBoardOnItsTray(MemoryFixture& fixture, std::size_t cells) {
    std::vector<SceneObject*> items = fixture.engine().findWithTag("GameItem");
    ASSERT_EQ(items.size(), cells);
    Box board;
    for (SceneObject* item : items) {
        Box one = spriteBox(*item);
        board.add(one.centre(), one.high - one.low);
    }
    SceneObject* tray = fixture.engine().find("Tray");
    ASSERT_NE(tray, nullptr);
    const Box frame = spriteBox(*tray);
    EXPECT_NEAR(frame.centre().x, board.centre().x, 1e-4f);
    EXPECT_NEAR(frame.centre().y, board.centre().y - 0.04f, 1e-4f) << "the well 4 px above the art's centre";
    EXPECT_GE(board.low.x, frame.low.x + kFrame);
    EXPECT_LE(board.high.x, frame.high.x - kFrame);
    EXPECT_GE(board.low.y, frame.low.y + kFrame);
    EXPECT_LE(board.high.y, frame.high.y - kFrame);
    EXPECT_GE(frame.low.x, -kSide);
    EXPECT_LE(frame.high.x, kSide);
    EXPECT_GE(frame.low.y, kHillTop);
    EXPECT_EQ(tray->getComponent<SpriteView>()->sortingLayer, "Background");
}

/// Every label bold with an Ink rim; white unless it stands on a white card (`onCard`).
void expectGameType(MemoryFixture& fixture, const std::string& onCard = "") {
    int labels = 0;
    for (SceneObject* root : fixture.engine().roots())
        for (SceneObject* object : root->children())
            if (auto* label = object->getComponent<TextLabel>()) {
                ++labels;
                EXPECT_TRUE(label->bold) << object->name;
                EXPECT_GE(label->rimPixels, 3.0f) << object->name;
                EXPECT_NEAR(label->rimColor.r, 0x2B / 255.0f, 1e-6f) << object->name;
                EXPECT_GE(label->fontSize, 30.0f) << object->name;
                if (object->name != onCard) EXPECT_EQ(label->color, Color(1.0f)) << object->name;
                else EXPECT_NE(label->color, Color(1.0f)) << object->name << ": white on a white card";
            }
    EXPECT_GT(labels, 0);
    SceneObject* step = fixture.engine().find("Step");
    ASSERT_NE(step, nullptr);
    auto* chip = step->getComponent<UiImage>();
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->sprite->name(), "art/memory/step_chip");
}

} // namespace

TEST(MemoryScenesLook, TheMemoriesGridLiesOnItsTrayWithTheHintOnTheWindow) {
    MemoryFixture fixture(kMemories);
    expectBoardOnItsTray(fixture, 9);
    expectGameType(fixture, "Info");
}

TEST(MemoryScenesLook, TheCirclesFieldLiesOnItsTrayAboveStart) {
    MemoryFixture fixture(kCircles);
    expectBoardOnItsTray(fixture, 16);
    // START under the tray, above the hill (canvas pixels, y down)
    Vec2 start = fixture.engine().find("Start")->getComponent<UiControl>()->canvasCentre();
    const Box frame = spriteBox(*fixture.engine().find("Tray"));
    EXPECT_GT(start.y - 70.0f, 640.0f - frame.low.y * 100.0f) << "START below the tray";
    EXPECT_LE(start.y, 1010.0f) << "START above the hill";
    fixture.press("Start"); // the step comes in place of the instructions
    fixture.frames(2);
    expectGameType(fixture);
}

TEST(MemoryScenesLook, TheNumbersStepStandsOnItsChip) {
    MemoryFixture fixture(kNumbers);
    fixture.tap(0.0f, -5.5f); // the first touch brings the step in
    fixture.frames(2);
    expectGameType(fixture);
}
