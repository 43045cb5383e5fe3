// The globe on the main menu: the list it opens names each language in its own words, a choice
// rewrites the menu at once in that language, is kept, and is the language of the next start; the
// rating prompts read it as their system language.
#include "engine/drawing/WorldText.h"
#include "game/menu/LanguageChooser.h"
#include "game/menu/Languages.h"
#include "game/rating/RateUsWindow.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"
#include "support/TestGameSettings.h"

#include <gtest/gtest.h>

namespace {

class Menu : public SceneFixture {
public:
    explicit Menu(int storedChoice = -1)
        : SceneFixture(makeSceneList(testGameSettings("game.test.languages")), 3, false) {
        resetRunState();
        if (storedChoice >= 0) store().setInt(languages::kChoiceKey, storedChoice);
        engine().boot();
        engine().loadScene(1);
        frames(2);
        wait(6.0);
    }
    ~Menu() override { resetRunState(); }

    bool listOpen() {
        SceneObject* globe = engine().find("language");
        const LanguageChooser* list = globe ? globe->getComponent<LanguageButton>()->chooser() : nullptr;
        return list && list->isOpen();
    }

    std::string caption(const std::string& path) {
        SceneObject* object = engine().find(path);
        EXPECT_TRUE(object) << path;
        return object ? object->getComponent<WorldText>()->text : "";
    }
};

} // namespace

TEST(LanguageChoice, TheGlobesChoiceRewritesTheMenuAndIsTheNextStartsLanguage) {
    int kept = -1;
    {
        Menu menu;
        EXPECT_EQ(menu.caption("8/Caption"), "All games");
        menu.press("language");
        ASSERT_TRUE(menu.listOpen());
        menu.press("de");
        menu.frames(2);
        EXPECT_FALSE(menu.listOpen());
        EXPECT_EQ(menu.caption("8/Caption"), "Alle Spiele");
        EXPECT_EQ(menu.caption("LeaderPanel/Record0"), "MEINE REKORDE");
        EXPECT_EQ(rating::RateUsWindow::languageOf(menu.engine()), rating::RateUsLanguages::Language::GER);
        kept = menu.store().getInt(languages::kChoiceKey, -1);
        EXPECT_EQ(kept, 4); // German's number in the rate-us window's list
    }
    Menu restarted(kept);
    EXPECT_EQ(restarted.caption("42/Caption"), "Mehr Spiele");
}

TEST(LanguageChoice, TheBackKeyClosesTheListAndAStrangeStoredValueReadsAsTheSystems) {
    Menu menu;
    menu.press("language");
    menu.back();
    menu.frames(1);
    EXPECT_FALSE(menu.listOpen());
    EXPECT_FALSE(menu.quitRequested()); // the back key closed the list, not the game

    Menu odd(99);
    EXPECT_EQ(odd.caption("8/Caption"), "All games");
}
