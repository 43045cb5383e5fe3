#include "game/scenes/PictureFifteenScene.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/Canvas.h"
#include "game/common/SoundPlayer.h"
#include "game/common/SceneIndex.h"
#include "game/fifteen/PictureGame.h"
#include "game/fifteen/PictureTileFrames.h"
#include "game/scenes/MainCameraBuilder.h"
#include "game/scenes/ScreenUi.h"

using fifteen::PictureGame;
using fifteen::PictureTileFrames;

namespace {
const Vec2 kBackCentre{90.0f, 90.0f}; // canvas pixels, y down
const Vec2 kTitleCentre{415.0f, 90.0f};
const Vec2 kRecordCentre{400.0f, 190.0f}; // between the title and the tray

// The slicer lays the whole picture at depth 1 behind the tiles (depth 0). The scene's own backdrop and
// the board's tray go between the two, so the board stands framed on a calm sky rather than on the very
// picture it is cut from.
const Vec3 kBackdropPosition{0.0f, 0.0f, 0.8f};
const Vec3 kTrayPosition{0.0f, 0.0f, 0.5f};

// Under the tray, the goal: the board's square of the picture, small, on a white card.
const Vec3 kGoalPosition{0.0f, -5.05f, 0.5f};

void buildGoal(Engine& engine) {
    SceneObject& card = screen_ui::addWorldArt(engine, "Goal", "art/fifteen/goal_card", kGoalPosition,
                                                   "Default", 0);
    SceneObject& goal = engine.createObject("GoalPicture", &card);
    goal.setLocalPosition({0.0f, 0.04f, -0.05f}); // over the card, in the middle its shadow leaves
    goal.addComponent<SpriteView>().sprite = engine.assets().sprite("art/fifteen/goal");
}
} // namespace

void buildPictureFifteenScene(Engine& engine) {
    buildMainCamera(engine);
    screen_ui::addWorldArt(engine, "Background", "art/fifteen/background", kBackdropPosition, "Default", 0);
    screen_ui::addWorldArt(engine, "Tray", "art/fifteen/picture_tray", kTrayPosition, "Default", 0);

    SceneObject& gameObject = engine.createObject("Game");
    auto& game = gameObject.addComponent<PictureGame>();
    game.picture = &engine.assets().image("art/fifteen/picture");
    buildGoal(engine);
    auto& frames = gameObject.addComponent<PictureTileFrames>();
    frames.board = &game;
    frames.art = "art/fifteen/tile_frame";
    frames.holeArt = "art/fifteen/hole_slot";
    // The frames' art is only loaded when the board is dressed: check it with the scene.
    engine.assets().image(frames.art);
    engine.assets().image(frames.holeArt);

    // The game itself has no way back once won; the scene's button leaves at any time, with the tap
    // every game's back button makes.
    SceneObject& ui = engine.createObject("UI");
    ui.addComponent<Canvas>();
    screen_ui::addLabel(engine, ui, "Title", kTitleCentre, {520.0f, 100.0f}, "", engine.tr("PICTURE PUZZLE"), 62.0f,
                            true);
    game.recordBadge = &screen_ui::addRecordBadge(engine, ui, kRecordCentre);
    screen_ui::addButton(engine, ui, "Back", kBackCentre, {120.0f, 120.0f}, "art/ui/button_back",
                             [&engine] {
                                 SoundPlayer::playEffect(engine, SoundPlayer::Effect::tap);
                                 engine.loadScene(scene::MainMenu);
                             });
}
