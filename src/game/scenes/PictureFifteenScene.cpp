#include "game/scenes/PictureFifteenScene.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "game/common/C_Sound.h"
#include "game/fifteen/C_Game.h"
#include "game/scenes/FifteenSceneParts.h"
#include "game/scenes/MainCameraBuilder.h"

using Assets::scripts::Fifteen::C_Game;

namespace {
const Vec2 kBackCentre{90.0f, 90.0f}; // canvas pixels, y down
constexpr int kMenuScene = 1;
constexpr int kEffectBackButton = 12;
} // namespace

void buildPictureFifteenScene(Engine& engine) {
    buildMainCamera(engine);

    SceneObject& gameObject = engine.createObject("Game");
    gameObject.addComponent<C_Game>().sp = &engine.assets().image("art/fifteen/picture");

    // The game itself has no way back once won; the scene's button leaves at any time, with the tap
    // every game's back button makes.
    SceneObject& ui = engine.createObject("UI");
    ui.addComponent<Canvas>();
    fifteen_scene::addButton(engine, ui, "Back", kBackCentre, {120.0f, 120.0f}, "art/ui/button_back",
                             [&engine] {
                                 C_Sound::playEffect(kEffectBackButton);
                                 engine.loadScene(kMenuScene);
                             });
}
