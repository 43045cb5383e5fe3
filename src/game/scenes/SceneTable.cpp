#include "game/scenes/SceneTable.h"

#include "game/common/C_Zatemnenie.h"
#include "game/fifteen/C_Game.h"
#include "game/fifteen/C_Split.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/menu/C_StartMain.h"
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
    scenes.add({0, {"Intro"}, [settings](Engine& e) { buildIntroScene(e, settings); }, "Brain Wheel"});
    scenes.add({1, {"Main", "main"}, [settings](Engine& e) { buildMainMenuScene(e, settings); }, "Brain Wheel"});
    scenes.add({2, {"Para"}, buildPairsScene, "Pairs"});
    scenes.add({3, {"memories"}, buildMemoriesScene, "Memories"});
    scenes.add({4, {"circle"}, buildCirclesScene, "Circles"});
    scenes.add({5, {"15"}, buildNumberFifteenScene, "Fifteen"});
    scenes.add({6, {"Number"}, buildNumbersScene, "Numbers"});
    scenes.add({7, {"Picture"}, buildPictureFifteenScene, "Picture puzzle"});
    scenes.add({8, {"ButtonMenu"}, [settings](Engine& e) { buildButtonMenuScene(e, settings); }, "All games"});
    scenes.add({9, {"Progress"}, buildProgressScene, "My progress"});
    return scenes;
}

void resetRunState() {
    C_StartMain::m_ActiveGeme = 0;
    C_Zatemnenie::darkEnd = false;
    C_Split::resetSettings();
    Assets::scripts::Fifteen::FifteenNumber::resetRunState();
    Assets::scripts::Fifteen::C_Game::resetRunState();
}
