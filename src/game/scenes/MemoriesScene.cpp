#include "game/scenes/MemoriesScene.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/SpriteView.h"
#include "engine/TextLabel.h"
#include "game/common/TextStyle.h"
#include "game/memory/C_Cell.h"
#include "game/memory/C_MainGame2.h"
#include "game/scenes/FifteenSceneParts.h"
#include "game/scenes/MemorySceneParts.h"

#include <string>

using namespace memory_scene;

namespace {
constexpr int kPictures = 9;
// World units. The window sits under the labels; the grid fills the lower half of the screen.
const Vec3 kWindowCentre{0.0f, 2.2f, 0.0f};
constexpr float kWindowScale = 0.92f; // the 400 px frame
constexpr float kShownScale = 1.45f;  // a 200 px picture in the window
constexpr float kColumn = 2.25f;
const float kRows[3] = {-0.9f, -3.05f, -5.2f};
constexpr float kTileScale = 0.92f;    // the 220 px tile
constexpr float kPictureScale = 0.82f; // a picture on its tile
// Canvas pixels (y down).
const Vec2 kStepCentre{400.0f, 188.0f};
const Vec2 kHintCentre{400.0f, 350.0f};
const Vec2 kStartCentre{400.0f, 500.0f};
} // namespace

void buildMemoriesScene(Engine& engine) {
    SceneObject& ui = buildFrame(engine, "MEMORIES");

    SceneObject& gameObject = engine.createObject("Game");
    C_MainGame2& game = gameObject.addComponent<C_MainGame2>();
    for (int id = 0; id < kPictures; ++id)
        game.ml_Sprite.push_back(engine.assets().sprite("art/memory/picture/" + std::to_string(id)));

    SceneObject& frame = engine.createObject("TaskFrame");
    frame.setLocalPosition(kWindowCentre);
    frame.setLocalScale({kWindowScale, kWindowScale, 1.0f});
    addSprite(engine, frame, "art/memory/task_window", 1);
    SceneObject& window = engine.createObject("TaskWindow");
    window.setLocalPosition(kWindowCentre);
    window.setLocalScale({kShownScale, kShownScale, 1.0f});
    auto& shown = window.addComponent<SpriteView>();
    shown.sortingOrder = 2;
    game.ms_TaskWindow = &shown;

    const SpritePtr plain = engine.assets().sprite("art/memory/tile");
    const SpritePtr right = engine.assets().sprite("art/memory/tile_right");
    const SpritePtr wrong = engine.assets().sprite("art/memory/tile_wrong");
    for (int id = 0; id < kPictures; ++id) {
        SceneObject& tile = engine.createObject(std::to_string(id));
        tile.tag = "GameItem";
        tile.setLocalPosition({kColumn * static_cast<float>(id % 3 - 1), kRows[id / 3], 0.0f});
        tile.setLocalScale({kTileScale, kTileScale, 1.0f});
        auto& view = tile.addComponent<SpriteView>();
        view.sprite = plain;
        view.sortingOrder = 1;
        tile.addComponent<BoxHitArea>().fitToSprite();
        auto& cell = tile.addComponent<C_Cell>();
        cell.AutoID = true;
        cell.Circle_True = right;
        cell.Circle_False = wrong;
        SceneObject& picture = engine.createObject("Picture", &tile);
        picture.setLocalScale({kPictureScale, kPictureScale, 1.0f});
        picture.addComponent<SpriteView>().sprite = game.ml_Sprite[id];
        picture.getComponent<SpriteView>()->sortingOrder = 2;
    }
    // Until the start control is used no touch reaches a cell.
    game.m_Block = addBlock(engine, {0.0f, kRows[1]}, {7.0f, 6.6f}, true).getComponent<BoxHitArea>();

    game.m_TextStart = &addLabel(engine, ui, "Step", kStepCentre, {600.0f, 70.0f}, "Curent Step :1", 50.0f);
    // The hint and START stand on the window's light glass, inside its rim and clear of its studs.
    TextLabel& hint =
        fifteen_scene::addLabel(engine, ui, "Info", kHintCentre, {280.0f, 170.0f}, "",
                                "Watch the pictures, then touch them in the same order!", 32.0f, true);
    hint.color = TextStyle::kInk; // dark text on a light card, no rim (the helper's default is rimmed white)
    hint.rimPixels = 0.0f;
    SceneObject& start =
        fifteen_scene::addButton(engine, ui, "Start", kStartCentre, {230.0f, 80.0f}, "art/memory/start", {});
    game.m_StartControl = &start;
    start.getComponent<Button>()->onClick.bind([&game, &hint] {
        hint.object().setActive(false);
        game.f_StartControl();
    });
    addBack(engine, ui, [&game] { game.Back(); });
}
