// A screen reader hears which scene opened, by the name a player knows it by, and a voice line's words.
#include "support/TestGameSettings.h"
#include "game/common/GameSettings.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

TEST(SceneTitles, EachSceneIsAnnouncedAsItOpensAndVoiceLinesBySayingTheirWords) {
    resetRunState();
    SceneFixture fixture(makeSceneList(testGameSettings("game.test.titles")), 3);
    const std::map<std::string, std::string> titles{
        {"Intro", "Brain Wheel"}, {"Main", "Brain Wheel"}, {"Para", "Pairs"},  {"memories", "Memories"},
        {"circle", "Circles"},    {"15", "Fifteen"},       {"Number", "Numbers"}, {"Picture", "Picture puzzle"},
        {"ButtonMenu", "All games"}, {"Progress", "My progress"}};
    auto& said = fixture.platform().announced;
    for (const auto& [scene, title] : titles) {
        said.clear();
        ASSERT_TRUE(fixture.engine().loadScene(scene));
        fixture.frames(1);
        EXPECT_NE(std::find(said.begin(), said.end(), title), said.end()) << scene;
    }
    // The number fifteen game says its task as it starts: the clip's words, not its file.
    said.clear();
    fixture.engine().loadScene("15");
    fixture.wait(3.0);
    EXPECT_NE(std::find(said.begin(), said.end(), "Fifteen! Put the numbers in order."), said.end());
    resetRunState();
}
