// The globe on the main menu: the list it opens names each language in its own words, a choice
// rewrites the menu at once in that language, is kept, and is the language of the next start; the
// rating prompts read it as their system language, and the voice lines speak it where it has a voice.
#include "engine/drawing/WorldText.h"
#include "game/common/SoundPlayer.h"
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
    /// The menu of a run with the choice `storedChoice` kept (-1: none) and in `runLanguage` (as --lang).
    explicit Menu(int storedChoice = -1, const std::string& runLanguage = "")
        : SceneFixture(makeSceneList(testGameSettings("game.test.languages")), 3, false) {
        resetRunState();
        if (storedChoice >= 0) store().setInt(languages::kChoiceKey, storedChoice);
        if (!runLanguage.empty()) engine().setLanguage(runLanguage);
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

    void choose(const std::string& code) {
        press("language");
        press(code);
        frames(2);
    }

    /// The sound player's voice lines come from `code`'s own clips ("": the English ones); its effects
    /// and the game's name are the English clips in every language.
    void expectVoicesIn(const std::string& code) {
        const SoundPlayer* sound = engine().findComponent<SoundPlayer>();
        ASSERT_NE(sound, nullptr);
        const std::string folder = code.empty() ? "/sounds/" : "/lang/" + code + "/sounds/";
        for (const std::vector<SoundClip>* voices : {&sound->phrases, &sound->gameNames}) {
            ASSERT_FALSE(voices->empty());
            for (const SoundClip& clip : *voices) {
                EXPECT_NE(clip.file.find(folder + clip.id + ".opus"), std::string::npos) << clip.file;
                if (code.empty()) {
                    EXPECT_EQ(clip.file.find("/lang/"), std::string::npos) << clip.file;
                }
                EXPECT_GT(clip.length, 0.0f) << clip.file;
            }
        }
        for (const SoundClip& clip : sound->effects) EXPECT_EQ(clip.file.find("/lang/"), std::string::npos) << clip.file;
        EXPECT_EQ(sound->menuName.file.find("/lang/"), std::string::npos) << sound->menuName.file;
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

TEST(LanguageChoice, TheVoicesSpeakTheChosenLanguageWhereItHasAVoiceAndEnglishElsewhere) {
    Menu menu;
    menu.expectVoicesIn("");
    // A choice takes the sound player (built once, in the intro) along at once.
    const struct {
        const char* choice;
        const char* voices;
    } choices[] = {{"ru", "ru"}, {"de", ""}, {"it", "it"}, {"cs", "cs"}, {"en", ""}};
    for (const auto& each : choices) {
        SCOPED_TRACE(each.choice);
        menu.choose(each.choice);
        menu.expectVoicesIn(each.voices);
        menu.wait(6.0); // the menu written again opens before the globe takes a press
    }
    // The kept choice is read before the intro loads the clips, and so is a run's own language.
    Menu restarted(0); // Russian's number in the list
    restarted.expectVoicesIn("ru");
    Menu czech(-1, "cs");
    czech.expectVoicesIn("cs");
}
