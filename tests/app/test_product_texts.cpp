// What the game says about itself outside its scenes (--help, the desktop entry, the AppStream metadata,
// the web page and its manifest) must match the game: as many games as the wheel carries, and the
// desktop entry naming the window class the game's window has.
#include "app/desktop/App.h"
#include "game/menu/MenuFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/../" + relative);
    EXPECT_TRUE(in) << relative;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string helpText() {
    std::vector<char*> argv{const_cast<char*>("brainwheel"), const_cast<char*>("--help")};
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(app::main(static_cast<int>(argv.size()), argv.data()), 0);
    return ::testing::internal::GetCapturedStdout();
}

/// The count in words, as the texts write it at the start of a sentence or after a colon.
std::string inWords(std::size_t count, bool capital) {
    static const char* words[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight"};
    std::string word = count < std::size(words) ? words[count] : std::to_string(count);
    if (capital) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

} // namespace

TEST(ProductTexts, EveryTextCountsTheGamesOnTheWheel) {
    menu_test::MenuFixture menu;
    menu.openMenu();
    std::size_t games = 0; // the game entries on the wheel (the button menu's entry stands beside it)
    for (SceneObject* entry : menu.engine().findWithTag("Levels"))
        for (const SceneObject* at = entry; at; at = at->parent())
            if (at == &menu.wheel()) ++games;
    ASSERT_EQ(games, 6u);
    const std::string Count = inWords(games, true), count = inWords(games, false);

    EXPECT_NE(helpText().find(": " + count + " brain-training games on a wheel."), std::string::npos);
    const std::string desktop = readSource("desktop/game.brainwheel.BrainWheel.desktop");
    EXPECT_NE(desktop.find("\nComment=" + Count + " short brain-training games"), std::string::npos);
    const std::string metainfo = readSource("desktop/game.brainwheel.BrainWheel.metainfo.xml");
    EXPECT_NE(metainfo.find("<summary>" + Count + " short brain-training games"), std::string::npos);
    EXPECT_NE(readSource("src/platform/web/site/index.html")
                  .find("name=\"description\" content=\"" + Count + " brain-training games"),
              std::string::npos);
    EXPECT_NE(readSource("src/platform/web/site/manifest.webmanifest")
                  .find("\"description\": \"" + Count + " brain-training games"),
              std::string::npos);
    // The metadata's list has one line a game.
    std::size_t items = 0;
    for (std::size_t at = metainfo.find("<li>"); at != std::string::npos; at = metainfo.find("<li>", at + 1))
        ++items;
    EXPECT_EQ(items, games);
}

TEST(ProductTexts, TheMetadataNamesItsHomePageScreenshotDeveloperAndLicence) {
    const std::string metainfo = readSource("desktop/game.brainwheel.BrainWheel.metainfo.xml");
    for (const char* part : {"<url type=\"homepage\">https://", "<screenshot type=\"default\">",
                             "<image>https://", "<developer_name>", "<project_license>"})
        EXPECT_NE(metainfo.find(part), std::string::npos) << part;
    // The window class the SDL backend gives the window (tests/app/window_class.sh checks a real one).
    EXPECT_NE(readSource("desktop/game.brainwheel.BrainWheel.desktop").find("\nStartupWMClass=brainwheel\n"),
              std::string::npos);
}
