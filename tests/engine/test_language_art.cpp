// The pictures with words, in every language: a language's picture stands in for an English one of the
// same width and height, every English picture with words has its words in every language (where a
// language's words are the English ones the English picture serves), and the words a picture draws
// are the catalogue's: a picture left from older words shows here.
#include "engine/AssetLoader.h"
#include "engine/RegularFile.h"
#include "engine/text/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kAssets = TEST_ASSETS;
// The game's name stays as it is in every language.
const char* const kGameName = "art/menu/title.svg";

std::string fileText(const fs::path& file) {
    std::string reason;
    std::optional<std::string> bytes = readRegularFile(file.string(), reason);
    EXPECT_TRUE(bytes) << file << ": " << reason;
    return bytes.value_or("");
}

/// The words a picture draws: its comments that begin with a quoted text holding a letter (not the
/// "123" of the numbers game or a "?"), joined by spaces as a catalogue writes them on one line.
std::string drawnWords(const fs::path& file) {
    const std::string svg = fileText(file);
    const std::string opening = "<!-- \"";
    std::string words;
    for (std::size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
        const std::size_t begin = at + opening.size(), end = svg.find('"', begin);
        if (end == std::string::npos) break;
        const std::string quoted = svg.substr(begin, end - begin);
        const bool letters = std::any_of(quoted.begin(), quoted.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
        });
        if (letters) words += (words.empty() ? "" : " ") + quoted;
    }
    return words;
}

/// Every catalogue the build compiled but English's (the plain tree is English), by its code.
std::map<std::string, MessageCatalogue> languages() {
    std::map<std::string, MessageCatalogue> found;
    for (const auto& entry : fs::directory_iterator(kAssets + "/locale")) {
        if (entry.path().extension() != ".mo" || entry.path().stem() == "en") continue;
        std::string error;
        std::optional<MessageCatalogue> catalogue = MessageCatalogue::read(fileText(entry.path()), error);
        EXPECT_TRUE(catalogue) << entry.path() << ": " << error;
        if (catalogue) found.emplace(entry.path().stem().string(), std::move(*catalogue));
    }
    return found;
}

/// The English pictures that draw words, as paths under the assets ("art/menu/hint.svg").
std::vector<std::string> englishPicturesWithWords() {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets + "/art")) {
        if (entry.path().extension() != ".svg") continue;
        const std::string path = fs::relative(entry.path(), kAssets).string();
        if (path != kGameName && !drawnWords(entry.path()).empty()) found.push_back(path);
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TEST(LanguageArt, EachPictureStandsInForAnEnglishOneOfItsSizeWithTheCataloguesWords) {
    const auto catalogues = languages();
    ASSERT_GE(catalogues.size(), 11u);
    int pictures = 0;
    for (const auto& folder : fs::directory_iterator(kAssets + "/lang")) {
        const std::string code = folder.path().filename().string();
        const auto catalogue = catalogues.find(code);
        ASSERT_NE(catalogue, catalogues.end()) << "lang/" << code << " has no catalogue: po/" << code << ".po";
        if (!fs::exists(folder.path() / "art")) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path() / "art")) {
            if (!entry.is_regular_file()) continue;
            ++pictures;
            const std::string path = fs::relative(entry.path(), folder.path()).string();
            const fs::path english = fs::path(kAssets) / path;
            ASSERT_TRUE(fs::exists(english)) << "lang/" << code << "/" << path << " has no English picture";
            int width = 0, height = 0, englishWidth = 0, englishHeight = 0;
            ASSERT_NO_THROW(readImageSize(entry.path().string(), width, height)) << code << " " << path;
            readImageSize(english.string(), englishWidth, englishHeight);
            EXPECT_EQ(width, englishWidth) << code << " " << path;
            EXPECT_EQ(height, englishHeight) << code << " " << path;
            const std::string words = drawnWords(english);
            EXPECT_FALSE(words.empty()) << path << ": a language's picture of a picture without words";
            EXPECT_EQ(drawnWords(entry.path()), catalogue->second.translate(words)) << code << " " << path;
        }
    }
    EXPECT_GT(pictures, 0) << "no language has pictures of its own";
}

TEST(LanguageArt, EveryEnglishPictureWithWordsHasThemInEveryLanguage) {
    const std::vector<std::string> worded = englishPicturesWithWords();
    for (const char* expected : {"art/menu/name/0.svg", "art/menu/list_rate.svg", "art/ui/button_start.svg",
                                 "art/menu/subtitle.svg", "art/menu/hint.svg"})
        EXPECT_NE(std::find(worded.begin(), worded.end(), expected), worded.end()) << expected << " has no words";
    for (const auto& [code, catalogue] : languages()) {
        for (const std::string& path : worded) {
            const std::string words = drawnWords(fs::path(kAssets) / path);
            const bool own = fs::exists(fs::path(kAssets) / "lang" / code / path);
            // words that stay as in English may keep the English picture
            EXPECT_TRUE(own || catalogue.translate(words) == words)
                << "lang/" << code << "/" << path << " is missing: \"" << words << "\" would show in English";
        }
    }
}
