// A language's own voices may still be on their way when the player picks it (a web page fetches them):
// the sound player reads them again once they are in, and never while they are coming.
#include "engine/Engine.h"
#include "game/common/SoundPlayer.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class FetchingPlatform final : public Platform {
  public:
    LanguageAssets state = LanguageAssets::ready;
    LanguageAssets languageAssets(const std::string&) override { return state; }
};

/// Every clip the sound player reads, English only; `addRussianVoices` puts the Russian ones beside them.
struct VoiceFolder {
    ScratchFolder folder{"voices-on-their-way"};
    const fs::path clip = fs::path(TEST_ASSETS) / "sounds/phrase/0.opus";

    VoiceFolder() {
        copy("sounds", "effect", SoundPlayer::kEffectCount);
        copy("sounds", "phrase", SoundPlayer::kPhraseCount);
        copy("sounds", "name", SoundPlayer::kNameCount);
        fs::copy_file(clip, folder / "sounds/menu_name.opus");
    }
    void copy(const std::string& base, const std::string& kind, int count) const {
        fs::create_directories(folder / (base + "/" + kind));
        for (int i = 0; i < count; ++i) fs::copy_file(clip, folder / (base + "/" + kind + "/" + std::to_string(i) + ".opus"));
    }
    void addRussianVoices() const {
        copy("lang/ru/sounds", "phrase", SoundPlayer::kPhraseCount);
        copy("lang/ru/sounds", "name", SoundPlayer::kNameCount);
    }
};

} // namespace

TEST(VoicesOnTheirWay, TheSoundPlayerReadsALanguagesVoicesAgainOnceTheyAreIn) {
    VoiceFolder voices;
    FetchingPlatform platform;
    AssetLoader assets(voices.folder.path());
    SoundPlayer* sound = nullptr;
    SceneList scenes;
    scenes.add({0, {"menu"}, [&](Engine& e) {
                    sound = &e.createObject("sound").addComponent<SoundPlayer>();
                    sound->loadClips(e.assets());
                }});
    Engine engine(EngineConfig{}, EngineServices{&platform, nullptr, nullptr, &assets}, scenes);
    engine.boot();
    ASSERT_NE(sound, nullptr);

    // The player picks Russian while its voices are still coming: the English ones play meanwhile.
    platform.state = LanguageAssets::coming;
    assets.setLanguage("ru"); // (the folder has no catalogues: the engine's texts would stay English)
    sound->loadVoices(assets);
    for (int i = 0; i < 3; ++i) engine.runFrame({});
    EXPECT_EQ(sound->gameNames[0].file, voices.folder / "sounds/name/0.opus");

    voices.addRussianVoices();
    platform.state = LanguageAssets::ready;
    engine.runFrame({});
    EXPECT_EQ(sound->gameNames[0].file, voices.folder / "lang/ru/sounds/name/0.opus");
    EXPECT_EQ(sound->phrases[7].file, voices.folder / "lang/ru/sounds/phrase/7.opus");
    EXPECT_EQ(sound->phrasesByGame.at(SoundPlayer::textOf(SoundPlayer::GameName::pairs)).file,
              voices.folder / "lang/ru/sounds/phrase/5.opus");
    EXPECT_EQ(sound->effects[0].file, voices.folder / "sounds/effect/0.opus") << "effects are every language's";
}
