// Every screen in each of the twelve languages: every text a player reads has its box and fits it by
// the game's fit rule (measured, nothing cut, never under the smallest size), and no English word of
// ours is left where another language is chosen. The design frame is the same in every window (450 x 720,
// a 390 x 844 phone), so the headless dump speaks for them all. The rating prompts keep their own
// tables (the popup speaks six languages and English to the others), the language list each language's
// own name.
#include "engine/ui/Slider.h"
#include "game/common/TextStyle.h"
#include "game/daily/DayScore.h"
#include "game/rating/RateUsWindow.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/TodayCardBuilder.h"
#include "support/SceneFixture.h"
#include "support/TestGameSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

const char* const kLanguages[] = {"ru", "en", "es", "it", "de", "pl", "pt", "fr", "el", "zh", "cs", "nl"};

class Screen : public SceneFixture {
public:
    explicit Screen(const std::string& language)
        : SceneFixture(makeSceneList(testGameSettings("game.test.languages")), 5, false) {
        resetRunState();
        engine().setLanguage(language);
        engine().boot();
    }
    ~Screen() override { resetRunState(); }
};

/// The card over a game of today's set, or with `last` the day's result.
void showTodayCard(Screen& screen, bool last);

struct State {
    int scene;
    const char* what;
    std::function<void(Screen&)> bringOut;
    bool englishShrinks = false; ///< a count on a chip may take a smaller size in English too
};

const std::vector<State>& states() {
    static const std::vector<State> list{
        {1, "the main menu", {}},
        {1, "the records bubble", [](Screen& s) { s.press("leaderbord"); s.wait(1.3); }},
        {1, "the language list", [](Screen& s) { s.press("language"); s.wait(0.5); }},
        {1, "the rate-us window",
         [](Screen& s) { s.engine().findComponent<rating::RateUsWindow>()->show(); }},
        {2, "the pairs settings", {}},
        {2, "the pairs countdown", [](Screen& s) { s.press("Start"); s.wait(2.0); }},
        {3, "memories", [](Screen& s) { s.press("Start"); s.wait(1.0); }},
        {4, "circles", [](Screen& s) { s.press("Start"); s.wait(2.0); }},
        {5, "the number fifteen", [](Screen& s) { s.press("Start"); s.wait(2.0); }},
        {6, "numbers", {}},
        {7, "the picture puzzle", {}},
        {8, "the button menu and its popup", {}},
        {9, "the progress screen", {}},
        {9, "the calendar of the day's sets", [](Screen& s) { s.press("Calendar"); s.wait(0.5); }, true},
        {1, "the card over a game of today's set", [](Screen& s) { showTodayCard(s, false); }, true},
        {1, "the card of the day's result", [](Screen& s) { showTodayCard(s, true); }},
    };
    return list;
}

void showTodayCard(Screen& screen, bool last) {
    daily::TodayCard card;
    card.game = progress::Game::Picture; // the longest title and a rule in minutes
    card.points = 85;
    card.rule = daily::ruleText(card.game, {}, screen.engine().texts());
    card.number = last ? 3 : 2;
    card.last = last;
    if (last) card.results = {{progress::Game::Pairs, 100}, {progress::Game::Memories, 60}, {card.game, 85}};
    card.total = 245;
    buildTodayCard(screen.engine(), card, [] {});
}

Json dumpOf(const std::string& language, const State& state) {
    Screen screen(language);
    screen.engine().loadScene(state.scene);
    screen.frames(2);
    screen.wait(6.0);
    if (state.bringOut) state.bringOut(screen);
    screen.wait(2.0);
    return screen.engine().dump();
}

/// The active texts of a dump: path and words.
std::vector<std::pair<std::string, const Json*>> textsOf(const Json& dump) {
    std::vector<std::pair<std::string, const Json*>> texts;
    for (const Json& object : dump["objects"])
        for (const char* section : {"text", "ui"})
            if (object["active"].get<bool>() && object.contains(section) && object[section].contains("text") &&
                !object[section]["text"].get<std::string>().empty())
                texts.emplace_back(object["path"].get<std::string>(), &object[section]);
    return texts;
}

std::set<std::string> wordsOf(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            continue;
        }
        if (word.size() >= 3) words.insert(word);
        word.clear();
    }
    return words;
}

/// The words of a catalogue's translations: a word English shares with the language is the language's too.
std::set<std::string> catalogueWords(const std::string& language) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/../po/" + language + ".po");
    EXPECT_TRUE(in) << language;
    std::set<std::string> words;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("msgstr", 0) == 0 || (line.rfind("\"", 0) == 0)) words.merge(wordsOf(line));
    return words;
}

/// Whether a text holds words rather than numbers, board sizes and speeds alone.
bool speaksWords(const std::string& text) {
    return text.find_first_not_of("0123456789x.: ") != std::string::npos;
}

bool ownTablesOrNames(const std::string& path) {
    return path.rfind("RateUs/", 0) == 0 || path.rfind("Popup/", 0) == 0 || path.rfind("LanguagePanel/", 0) == 0;
}

} // namespace

TEST(EveryLanguage, EveryTextFitsItsBoxAndNoEnglishWordIsLeft) {
    std::vector<std::set<std::string>> english;
    for (const State& state : states()) {
        std::set<std::string> words;
        const Json dump = dumpOf("en", state);
        for (const auto& [path, text] : textsOf(dump))
            if (!ownTablesOrNames(path)) words.merge(wordsOf((*text)["text"].get<std::string>()));
        for (const char* ours : {"brain", "wheel", "start"}) words.erase(ours); // the name, the button's word
        english.push_back(words);
    }
    for (const char* language : kLanguages) {
        const std::set<std::string> own = catalogueWords(language);
        for (std::size_t i = 0; i < states().size(); ++i) {
            const State& state = states()[i];
            const std::string where = std::string(language) + ", " + state.what + ": ";
            const Json dump = dumpOf(language, state);
            for (const auto& [path, text] : textsOf(dump)) {
                const std::string words = (*text)["text"];
                if (!speaksWords(words)) continue; // "5x4", "x0.5": the same in every language
                ASSERT_TRUE(text->contains("fit")) << where << path << " (\"" << words << "\") has no box";
                const Json& fit = (*text)["fit"];
                EXPECT_TRUE(fit["measured"].get<bool>()) << where << path;
                EXPECT_FALSE(fit["elided"].get<bool>()) << where << path << " \"" << words << "\" " << fit.dump();
                EXPECT_GE(fit["pixels"].get<float>(), TextStyle::kSmallestPixels - 1e-3f) << where << path;
                // English keeps its look: its texts fit as they stand.
                if (std::string(language) == "en" && !state.englishShrinks) {
                    EXPECT_FALSE(fit["shrunk"].get<bool>()) << where << path;
                }
                if (std::string(language) == "en" || ownTablesOrNames(path)) continue;
                for (const std::string& word : wordsOf(words))
                    EXPECT_FALSE(english[i].count(word) && !own.count(word))
                        << where << path << " shows the English \"" << word << "\": " << words;
            }
        }
    }
}
