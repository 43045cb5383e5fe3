// A language's own voice clips (assets/lang/<code>/sounds) stand in for the English ones: each has its
// English counterpart, waits exactly as long (the game's waits are fixed timings), carries the words the
// catalogue gives for the English words (what screen readers say), and a voiced language speaks every
// phrase and name, so a player never hears two voices take turns. The game's own name stays English.
#include "engine/AssetLoader.h"
#include "engine/RegularFile.h"
#include "engine/text/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

const std::string kAssets = TEST_ASSETS;

MessageCatalogue catalogueOf(const std::string& code) {
    std::string reason;
    const std::optional<std::string> bytes = readRegularFile(kAssets + "/locale/" + code + ".mo", reason);
    if (!bytes) ADD_FAILURE() << code << ": " << reason;
    std::optional<MessageCatalogue> catalogue = MessageCatalogue::read(bytes.value_or(""), reason);
    if (!catalogue) {
        ADD_FAILURE() << code << ": " << reason;
        return MessageCatalogue();
    }
    return std::move(*catalogue);
}

/// The clips under `folder`, by their path inside it ("phrase/0.opus").
std::set<std::string> clipsIn(const fs::path& folder) {
    std::set<std::string> clips;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".opus") clips.insert(fs::relative(entry.path(), folder).generic_string());
    return clips;
}

} // namespace

TEST(LanguageClips, EachStandsInForItsEnglishClipWithTheSameLengthAndTheCataloguesWords) {
    std::set<std::string> english;
    for (const std::string& clip : clipsIn(kAssets + "/sounds"))
        if (clip.starts_with("phrase/") || clip.starts_with("name/")) english.insert(clip);
    ASSERT_FALSE(english.empty());

    std::map<std::string, std::set<std::string>> voiced; // language -> its clips
    for (const auto& language : fs::directory_iterator(kAssets + "/lang")) {
        const fs::path sounds = language.path() / "sounds";
        if (fs::is_directory(sounds)) voiced[language.path().filename().string()] = clipsIn(sounds);
    }
    // The voices festival has in the player's language; the others hear the English clips.
    for (const char* code : {"ru", "it", "cs"}) EXPECT_TRUE(voiced.count(code)) << code << " has no voice clips";

    for (const auto& [code, clips] : voiced) {
        EXPECT_EQ(clips, english) << code << " speaks other clips than the English phrases and names";
        const MessageCatalogue words = catalogueOf(code);
        for (const std::string& clip : clips) {
            const std::string own = kAssets + "/lang/" + code + "/sounds/" + clip;
            const std::string base = kAssets + "/sounds/" + clip;
            SCOPED_TRACE(own);
            ClipHeader header, englishHeader;
            ASSERT_NO_THROW(header = readClipHeader(own));
            if (!fs::exists(base)) continue; // reported above
            ASSERT_NO_THROW(englishHeader = readClipHeader(base));
            EXPECT_EQ(header.length, englishHeader.length);
            ASSERT_FALSE(englishHeader.caption.empty());
            EXPECT_EQ(header.caption, words.translate(englishHeader.caption));
            EXPECT_NE(header.caption, englishHeader.caption) << "the catalogue leaves these words in English";
        }
    }
}
