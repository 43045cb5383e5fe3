// The memory cell on its own: its sprites and the one-second flash, hiding its sprite, its id from its
// name, the overlap jump (only for "GameItem" contacts, only in scene 6, never once swapped), and the
// handles the games hold cells by.
#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"
#include "game/memory/CellHandle.h"
#include "game/scenes/MainCameraBuilder.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds small cells inside a running engine and watches what they do from outside: the sprite
// shown, the log lines, the position and the id. A cell is assembled first, then frames are
// stepped so that its timers, contacts and removals take effect, and only then are results read.
// Calls made between frames therefore need at least one more frame before the log or the scene
// reflects them. One fixture with a single cell serves the flash, hiding and handle tests; the id
// and jump tests build their own scenes.
struct Sprites {
    SpritePtr start, light, dark;
};

Sprites sprites(Engine& engine) {
    return {engine.assets().sprite("art/memory/circle"), engine.assets().sprite("art/memory/circle_light"),
            engine.assets().sprite("art/memory/circle_dark")};
}

/// A cell named `name` at `at`, with a sphere trigger and a number text.
MemoryCell& makeCell(Engine& engine, const std::string& name, Vec3 at, bool autoId,
                     const std::string& tag = "GameItem") {
    SceneObject& object = engine.createObject(name);
    object.tag = tag;
    object.setLocalPosition(at);
    Sprites art = sprites(engine);
    object.addComponent<SpriteView>().sprite = art.start;
    auto& hit = object.addComponent<SphereHitArea>();
    // Two such cells touch once their centres are less than 1.2 apart, which the jump test relies
    // on.
    hit.radius = 0.6f;
    hit.trigger = true;
    auto& cell = object.addComponent<MemoryCell>();
    cell.idFromName = autoId;
    cell.lightSprite = art.light;
    cell.darkSprite = art.dark;
    // A marker that matches none of the names used here, so an id of 42 later proves that the name
    // was not taken.
    cell.itemId = 42;
    SceneObject& number = engine.createObject("Number", &object);
    cell.numberText = &number.addComponent<WorldText>();
    return cell;
}

std::string shown(const MemoryCell& cell) {
    auto* view = cell.getComponent<SpriteView>();
    // A view without a sprite reads as an empty string, so a test can check for a lost sprite. The
    // view itself must exist.
    return view->sprite ? view->sprite->name() : "";
}

/// A camera and a cell named "7" at the origin.
class OneCell : public SceneFixture {
  public:
    OneCell()
        : SceneFixture([](Engine& engine) {
              buildMainCamera(engine);
              // The id is taken from the name here because the start sprite is recorded only in
              // that mode, and the flash test needs it to come back.
              makeCell(engine, "7", {0.0f, 0.0f, 0.0f}, true);
          }) {
        frames(1);
    }
    // Looks the cell up by name on each call and does not check the result, so it must not be
    // called once the cell has left the scene.
    MemoryCell& cell() { return *engine().find("7")->getComponent<MemoryCell>(); }
};

} // namespace

TEST(MemoryCell, APressFlashesForOneSecondThenShowsTheStartSpriteWhateverCameBetween) {
    OneCell fixture;
    MemoryCell& cell = fixture.cell();
    cell.flash(true);
    EXPECT_EQ(shown(cell), "art/memory/circle_light");
    fixture.frames(30);
    // Changing the light halfway neither stops nor restarts the running second: 30 + 30 frames
    // later the dark sprite still shows, and frame 61 brings back the start sprite.
    cell.setLight(false);
    EXPECT_EQ(shown(cell), "art/memory/circle_dark");
    // Called between frames: the second runs out in the 61st frame from here.
    fixture.frames(30);
    EXPECT_EQ(shown(cell), "art/memory/circle_dark");
    fixture.frames(1);
    EXPECT_EQ(shown(cell), "art/memory/circle");

    cell.flash(false);
    EXPECT_EQ(shown(cell), "art/memory/circle_dark");
    fixture.frames(61);
    EXPECT_EQ(shown(cell), "art/memory/circle");
}

TEST(MemoryCell, AHiddenSpriteLeavesTheNumberAndThePick) {
    OneCell fixture;
    MemoryCell& cell = fixture.cell();
    cell.setText("5");
    cell.showSprite(false);
    fixture.frames(1);
    EXPECT_TRUE(fixture.hasLog("render  False"));
    EXPECT_FALSE(cell.getComponent<SpriteView>()->isActiveAndEnabled());
    EXPECT_TRUE(cell.numberText->isActiveAndEnabled());
    EXPECT_EQ(cell.numberText->text, "5");
    // The middle of the 800 x 1280 screen is the world origin, where the cell stands. The hit area
    // is a component apart from the view, so the hidden cell is still found.
    auto hit = fixture.engine().pick(Vec2(400.0f, 640.0f), 50.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->object(), &cell.object());
    cell.showSprite(true);
    fixture.frames(1);
    EXPECT_TRUE(fixture.hasLog("render  True"));
    EXPECT_TRUE(cell.getComponent<SpriteView>()->isActiveAndEnabled());
}

TEST(MemoryCell, TheIdComesFromTheNameOnlyWhenAsked) {
    SceneFixture fixture([](Engine& engine) {
        makeCell(engine, "7", {0.0f, 0.0f, 0.0f}, true);
        makeCell(engine, "3", {2.0f, 0.0f, 0.0f}, false);
        // A name that is no number leaves the preset id in place.
        makeCell(engine, "Seven", {-2.0f, 0.0f, 0.0f}, true);
    });
    fixture.frames(1);
    MemoryCell& named = *fixture.engine().find("7")->getComponent<MemoryCell>();
    MemoryCell& fixed = *fixture.engine().find("3")->getComponent<MemoryCell>();
    MemoryCell& badlyNamed = *fixture.engine().find("Seven")->getComponent<MemoryCell>();
    EXPECT_EQ(named.getItemId(), 7);
    EXPECT_EQ(fixed.getItemId(), 42) << "without idFromName the id set in the scene stays";
    EXPECT_EQ(badlyNamed.getItemId(), 42);
    EXPECT_EQ(named.self(), &named);

    // Moves the cell off its start sprite first, otherwise the restore below would pass without
    // doing anything.
    named.setLight(true);
    named.showDefault();
    EXPECT_EQ(shown(named), "art/memory/circle");
    fixed.showDefault();
    EXPECT_EQ(shown(fixed), "") << "no default sprite was recorded without idFromName";
}

TEST(MemoryCell, OnlyAnotherGameItemInSceneSixMakesACellJump) {
    struct Case {
        const char* label;
        int scene;
        const char* otherTag;
        bool canReplace;
        bool jumps;
    };
    // The first case meets every condition and jumps; each of the others breaks exactly one of
    // them.
    const Case cases[] = {
        {"a cell lands on a cell in scene 6", 6, "GameItem", true, true},
        {"an untagged area in scene 6", 6, "Untagged", true, false},
        {"a cell in another scene", 3, "GameItem", true, false},
        {"a swapped cell", 6, "GameItem", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SceneList scenes;
        scenes.add({0, {"Boot"}, [](Engine&) {}});
        scenes.add({c.scene, {"Field"}, [](Engine& engine) {
                        makeCell(engine, "Still", {0.0f, 0.0f, 0.0f}, false);
                    }});
        SceneFixture fixture(scenes, 5);
        fixture.engine().loadScene(c.scene);
        fixture.frames(2);
        MemoryCell& still = *fixture.engine().find("Still")->getComponent<MemoryCell>();
        still.mayJump = c.canReplace;
        // The second cell starts 8 units away, out of contact, and may not jump itself, so any
        // move seen afterwards belongs to the still cell.
        makeCell(fixture.engine(), "Other", {8.0f, 0.0f, 0.0f}, false, c.otherTag).mayJump = false;
        fixture.frames(2);
        // Centres 0.3 apart with radii of 0.6 overlap, which starts the contact.
        fixture.engine().find("Other")->setPosition({0.3f, 0.0f, 0.0f});
        fixture.frames(3);
        // Logged in all four cases, so a cell that stays put did so by refusing the jump and not
        // because the contact was missed.
        EXPECT_TRUE(fixture.hasLog("triger"));
        Vec3 at = still.object().position();
        if (c.jumps) {
            EXPECT_TRUE(fixture.hasLog("replace"));
            EXPECT_NE(at, Vec3(0.0f));
            // The landing place is not fixed, so only the bounds of the jump range are checked.
            EXPECT_TRUE(at.x >= -3.0f && at.x <= 3.0f && at.y >= -3.3f && at.y <= 5.0f && at.z == 0.0f);
        } else {
            EXPECT_FALSE(fixture.hasLog("replace"));
            EXPECT_EQ(at, Vec3(0.0f));
        }
    }
}

TEST(MemoryCell, AHandleReadsEmptyFromTheFrameItsCellIsDestroyed) {
    OneCell fixture;
    CellHandle handle = &fixture.cell();
    CellHandle none;
    EXPECT_TRUE(handle);
    EXPECT_FALSE(none);
    EXPECT_EQ(handle.get(), &fixture.cell());
    fixture.cell().removeFromBoard();
    // Checked before any frame runs: the handle turns empty at the removal call itself, while the
    // lookup by name is checked after the next frame.
    EXPECT_FALSE(handle) << "marked for destruction: already gone for the games";
    fixture.frames(1);
    EXPECT_EQ(fixture.engine().find("7"), nullptr);
    EXPECT_EQ(handle.get(), nullptr);
}
