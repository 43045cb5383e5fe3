#include "game/scenes/SceneTable.h"

#include "engine/text/MessageCatalogue.h"
#include "game/common/C_Zatemnenie.h"
#include "game/common/Palette.h"
#include "game/common/SceneIndex.h"
#include "game/fifteen/C_Game.h"
#include "game/fifteen/C_Split.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/menu/C_StartMain.h"
#include "game/menu/Languages.h"
#include "game/rating/CT_RateUs.h"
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
    scenes.add({scene::Intro, {"Intro"}, [settings](Engine& e) { buildIntroScene(e, settings); }, translatable("Brain Wheel")});
    scenes.add({scene::MainMenu, {"Main", "main"}, [settings](Engine& e) { buildMainMenuScene(e, settings); },
                translatable("Brain Wheel")});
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

void resetRunState() {
    // Every value of the game that outlives its scenes, as a program run starts with it.
    C_StartMain::m_ActiveGeme = 0;
    C_Zatemnenie::darkEnd = false;
    C_Split::Delta(0.0f);
    C_Split::XCorection(0.0f);
    C_Split::YCorection(0.0f);
    using Assets::scripts::Fifteen::C_Game;
    using Assets::scripts::Fifteen::FifteenNumber;
    FifteenNumber::n = 4;
    FifteenNumber::m = 4;
    FifteenNumber::nm = 0;
    C_Game::n = 4;
    C_Game::m = 4;
    C_Game::nm = 0;
}
