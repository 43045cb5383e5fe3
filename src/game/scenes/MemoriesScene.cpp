#include "game/scenes/MemoriesScene.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Palette.h"
#include "game/memory/MemoriesGame.h"
#include "game/memory/MemoryCell.h"
#include "game/scenes/MemorySceneParts.h"
#include "game/scenes/ScreenUi.h"

#include <string>

using namespace memory_scene;
using namespace screen_ui;

namespace {
constexpr int kPictures = 9;
// World units. The window sits under the step chip; the grid lies on its tray below, clear of the hill.
const Vec3 kWindowCentre{0.0f, 2.42f, 0.0f};
constexpr float kWindowScale = 0.82f; // the 400 px frame
constexpr float kShownScale = 1.25f;  // a 200 px picture in the window
const Vec2 kGridCentre{0.0f, -1.9f};
constexpr float kStep = 1.55f;         // between tiles: tiles_tray.svg's slots
constexpr float kTileScale = 0.7f;     // the 220 px tile (its 200 px face on a 140 px slot)
constexpr float kPictureScale = 0.82f; // a picture on its tile
const Vec2 kGridBlock{5.1f, 5.1f};     // the tray
// Canvas pixels (y down): the hint and START on the window's glass (279 px square at this scale),
// START the game's own pill at three quarters of its size.
const Vec2 kHintCentre{400.0f, 343.0f};
const Vec2 kHintBlock{270.0f, 90.0f};
constexpr float kHintPixels = 40.0f; // the instructions' size, two lines
const Vec2 kStartCentre{400.0f, 448.0f};
const Vec2 kStartSize{264.0f, 88.0f};
const Vec2 kRecordCentre{400.0f, 398.0f}; // on the glass, empty between two runs
} // namespace

void buildMemoriesScene(Engine& engine) {
    SceneObject& ui = buildFrame(engine, engine.tr("MEMORIES"));
    addTray(engine, "art/memory/tiles_tray", kGridCentre);

    SceneObject& gameObject = engine.createObject("Game");
    MemoriesGame& game = gameObject.addComponent<MemoriesGame>();
    for (int id = 0; id < kPictures; ++id)
        game.pictures.push_back(engine.assets().sprite("art/memory/picture/" + std::to_string(id)));

    SceneObject& frame = engine.createObject("TaskFrame");
    frame.setLocalPosition(kWindowCentre);
    frame.setLocalScale({kWindowScale, kWindowScale, 1.0f});
    addSprite(engine, frame, "art/memory/task_window", 1);
    SceneObject& window = engine.createObject("TaskWindow");
    window.setLocalPosition(kWindowCentre);
    window.setLocalScale({kShownScale, kShownScale, 1.0f});
    auto& shown = window.addComponent<SpriteView>();
    shown.sortingOrder = 2;
    game.taskWindow = &shown;

    const SpritePtr plain = engine.assets().sprite("art/memory/tile");
    const SpritePtr right = engine.assets().sprite("art/memory/tile_right");
    const SpritePtr wrong = engine.assets().sprite("art/memory/tile_wrong");
    for (int id = 0; id < kPictures; ++id) {
        SceneObject& tile = engine.createObject(std::to_string(id));
        tile.tag = "GameItem";
        tile.setLocalPosition({kGridCentre.x + kStep * static_cast<float>(id % 3 - 1),
                               kGridCentre.y - kStep * static_cast<float>(id / 3 - 1), 0.0f});
        tile.setLocalScale({kTileScale, kTileScale, 1.0f});
        auto& view = tile.addComponent<SpriteView>();
        view.sprite = plain;
        view.sortingOrder = 1;
        tile.addComponent<BoxHitArea>().fitToSprite();
        auto& cell = tile.addComponent<MemoryCell>();
        cell.idFromName = true;
        cell.lightSprite = right;
        cell.darkSprite = wrong;
        SceneObject& picture = engine.createObject("Picture", &tile);
        picture.setLocalScale({kPictureScale, kPictureScale, 1.0f});
        picture.addComponent<SpriteView>().sprite = game.pictures[id];
        picture.getComponent<SpriteView>()->sortingOrder = 2;
    }
    // Until the start control is used no touch reaches a cell.
    game.inputBlock = addBlock(engine, kGridCentre, kGridBlock, true).getComponent<BoxHitArea>();

    game.stepText = &addStepChip(engine, ui, engine.tr("Curent Step :") + "1");
    game.recordBadge = &addRecordBadge(engine, ui, kRecordCentre);
    // The hint and START stand on the window's light glass, inside its rim and clear of its studs. White
    // would vanish on the glass: the hint is Ocean over the Ink rim, as text on the game's white cards.
    TextLabel& hint =
        addLabel(engine, ui, "Info", kHintCentre, kHintBlock, "", engine.tr("Watch, then\nrepeat them!"), kHintPixels);
    hint.color = palette::kOcean;
    SceneObject& start = addButton(engine, ui, "Start", kStartCentre, kStartSize, "art/ui/button_start", {});
    game.startControl = &start;
    start.getComponent<Button>()->onClick.bind([&game, &hint] {
        hint.object().setActive(false);
        game.pressStart();
    });
    addBack(engine, ui, [&game] { game.goBack(); });
}
