/*
 * Ties each scene index to its names, builder and title, and puts the game's static values back to
 * their starting state. Making the list only stores the builders; none of them runs here. The two
 * functions work independently: the list draws on the settings passed in, while the reset writes
 * straight to the statics of the menu, the fade and the boards.
 */
#include "game/scenes/SceneTable.h"

#include "engine/text/MessageCatalogue.h"
#include "game/common/ScreenFade.h"
#include "game/common/Palette.h"
#include "game/common/SceneIndex.h"
#include "game/fifteen/PictureGame.h"
#include "game/fifteen/BoardLayout.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/menu/Languages.h"
#include "game/menu/MainMenuController.h"
#include "game/rating/RateUsWindow.h"
#include "game/scenes/ButtonMenuScene.h"
#include "game/scenes/CirclesScene.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MemoriesScene.h"
#include "game/scenes/NumberFifteenScene.h"
#include "game/scenes/NumbersScene.h"
#include "game/scenes/PairsScene.h"
#include "game/scenes/PictureFifteenScene.h"
#include "game/scenes/ProgressScene.h"

SceneList makeSceneList(const GameSettings& settings) {
    SceneList scenes;
    scenes.focusRingColor = palette::kSun;
    // The lambda keeps its own copy of the settings, so the builder can still run once the
    // caller's object is gone; capturing the reference would leave it dangling.
    scenes.add({scene::Intro, {"Intro"}, [settings](Engine& e) { buildIntroScene(e, settings); }, translatable("Brain Wheel")});
    scenes.add({scene::MainMenu, {"Main", "main"}, [settings](Engine& e) { buildMainMenuScene(e, settings); },
                translatable("Brain Wheel")});
    // A builder that needs nothing but the engine is passed as a plain function, without a lambda.
    scenes.add({scene::Pairs, {"Para"}, buildPairsScene, translatable("Pairs")});
    scenes.add({scene::Memories, {"memories"}, buildMemoriesScene, translatable("Memories")});
    scenes.add({scene::Circles, {"circle"}, buildCirclesScene, translatable("Circles")});
    scenes.add({scene::NumberFifteen, {"15"}, buildNumberFifteenScene, translatable("Fifteen")});
    scenes.add({scene::Numbers, {"Number"}, buildNumbersScene, translatable("Numbers")});
    scenes.add({scene::PictureFifteen, {"Picture"}, buildPictureFifteenScene, translatable("Picture puzzle")});
    scenes.add({scene::ButtonMenu, {"ButtonMenu"}, [settings](Engine& e) { buildButtonMenuScene(e, settings); },
                translatable("All games")});
    scenes.add({scene::Progress, {"Progress"}, buildProgressScene, translatable("My progress")});
    scenes.beforeFirstScene = languages::applyChosen;
    return scenes;
}

// A new static that outlives a scene needs its line here too, or a second run in the same process
// would start with what the first one left behind.
void resetRunState() {
    // Every value of the game that outlives its scenes, as a program run starts with it.
    MainMenuController::frontGame = 0;
    ScreenFade::swapDone = false;
    BoardLayout::gap(0.0f);
    BoardLayout::xShift(0.0f);
    BoardLayout::yShift(0.0f);
    using fifteen::PictureGame;
    using fifteen::FifteenNumber;
    FifteenNumber::rows = 4;
    FifteenNumber::columns = 4;
    FifteenNumber::cells = 0;
    PictureGame::columns = 4;
    PictureGame::rows = 4;
    PictureGame::cells = 0;
}
