// A scene in the player's language is built only once that language's own art and voices are at hand:
// while they are on their way the scene before plays on; when they cannot come, or take too long, the
// English ones stand in, said once in the log, and the game never sticks. A scene's check in the middle of
// a game leaves its language as it was.
#include "engine/Engine.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

/// A platform whose language assets are in the state the test sets, noting which language was asked for.
class FetchingPlatform final : public Platform {
  public:
    LanguageAssets state = LanguageAssets::ready;
    std::vector<std::string> asked;
    std::vector<std::string> told; ///< the languages the platform was told the game reads in
    LanguageAssets languageAssets(const std::string& language) override {
        asked.push_back(language);
        return state;
    }
    void languageChanged(const std::string& language) override { told.push_back(language); }
};

/// Counts its updates: the scene it is in plays on.
class Ticker final : public Component {
  public:
    int updates = 0;
    void update() override { ++updates; }
};

struct Game {
    FetchingPlatform platform;
    Engine engine;
    Ticker* ticker = nullptr; ///< the ticker of the scene last built
    std::vector<TraceEvent> events;

    explicit Game(LanguageAssets atBoot) : engine(EngineConfig{}, EngineServices{&platform}, scenes()) {
        platform.state = atBoot;
        engine.boot();
        drain();
    }
    SceneList scenes() {
        SceneList list;
        for (int index : {0, 1}) {
            list.add({index, {"scene" + std::to_string(index)}, [this](Engine& e) {
                          ticker = &e.createObject("ticker").addComponent<Ticker>();
                      }});
        }
        return list;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame({});
        drain();
    }
    void drain() {
        for (TraceEvent& event : engine.drainEvents()) events.push_back(std::move(event));
    }
    std::vector<std::string> scenesBuilt() const {
        std::vector<std::string> names;
        for (const TraceEvent& event : events)
            if (event.type() == "scene") names.push_back(event.body["name"].get<std::string>());
        return names;
    }
    int logLines() const {
        int count = 0;
        for (const TraceEvent& event : events) count += event.type() == "log";
        return count;
    }
};

const std::string kStandIns = "language en: its own art and voices are not at hand; the English ones stand in";

} // namespace

TEST(LanguageAssetsWait, ALoadWaitsWhileTheyComeTheSceneBeforePlayingOn) {
    Game game(LanguageAssets::ready);
    game.frames(2);
    Ticker* before = game.ticker;
    game.platform.state = LanguageAssets::coming;
    game.engine.loadScene(1);
    game.frames(30);
    EXPECT_EQ(game.scenesBuilt(), (std::vector<std::string>{"scene0"}));
    EXPECT_EQ(game.engine.framesUntilDue(100), 0) << "a waiting load is due work: a window at rest must not sleep";
    const int updates = before->updates;
    game.frames(1);
    EXPECT_EQ(before->updates, updates + 1) << "the scene before plays on while the load waits";

    game.platform.state = LanguageAssets::ready;
    game.frames(1);
    EXPECT_EQ(game.scenesBuilt(), (std::vector<std::string>{"scene0", "scene1"}));
    EXPECT_EQ(game.engine.sceneName(), "scene1");
    EXPECT_EQ(game.logLines(), 0) << "assets that came say nothing";
    EXPECT_EQ(game.platform.asked.back(), "en") << "asked in the catalogue's language";
}

TEST(LanguageAssetsWait, TheFirstSceneWaitsTooAndItsComponentsStartOnceBuilt) {
    Game game(LanguageAssets::coming);
    game.frames(5);
    EXPECT_TRUE(game.scenesBuilt().empty());
    EXPECT_EQ(game.ticker, nullptr);
    EXPECT_EQ(game.engine.framesUntilDue(100), 0);
    game.platform.state = LanguageAssets::ready;
    game.frames(1);
    ASSERT_NE(game.ticker, nullptr);
    EXPECT_EQ(game.scenesBuilt(), (std::vector<std::string>{"scene0"}));
    EXPECT_EQ(game.ticker->updates, 0) << "built at the end of a frame, it starts in the next";
    game.frames(1);
    EXPECT_EQ(game.ticker->updates, 1);
}

TEST(LanguageAssetsWait, AssetsThatCannotComeOrTakeTooLongGiveWayToTheEnglishOnesSaidOnce) {
    struct Case {
        const char* name;
        LanguageAssets state;
        int framesToBuild; ///< after the load is asked for
    };
    const Case cases[] = {
        {"missing: built at once", LanguageAssets::missing, 1},
        {"still coming after ten seconds", LanguageAssets::coming, 601},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(LanguageAssets::ready);
        game.platform.state = c.state;
        game.engine.loadScene(1);
        game.frames(c.framesToBuild - 1);
        EXPECT_EQ(game.scenesBuilt().size(), 1u);
        game.frames(1);
        EXPECT_EQ(game.scenesBuilt(), (std::vector<std::string>{"scene0", "scene1"}));
        ASSERT_EQ(game.logLines(), 1);
        EXPECT_EQ(game.events.back().type(), "scene");
        // Later loads in the same language go on at once, without a second line.
        game.engine.loadScene(0);
        game.frames(1);
        EXPECT_EQ(game.scenesBuilt().size(), 3u);
        EXPECT_EQ(game.logLines(), 1);
    }
    Game held(LanguageAssets::missing);
    EXPECT_EQ(held.scenesBuilt(), (std::vector<std::string>{"scene0"})) << "a first scene is never stuck either";
}

TEST(LanguageAssetsWait, ASceneCheckedDuringAGameLeavesItsLanguageToTheLoaderAndThePlatform) {
    FetchingPlatform platform;
    AssetLoader assets(TEST_ASSETS);
    assets.setLanguage("ru");
    SceneEntry entry{0, {"checked"}, [](Engine& e) { e.createObject("plain"); }};
    Engine::checkScene(entry, EngineServices{&platform, nullptr, nullptr, &assets});
    EXPECT_EQ(assets.language(), "ru");
    for (const std::string& told : platform.told) EXPECT_EQ(told, "ru") << "the page must not turn English";
}
