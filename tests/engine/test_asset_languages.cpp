// A language's own assets: while a language is in use, an asset it has a copy of under lang/<code>/ is
// read from there (art with words drawn in it, spoken clips); everything else from the plain tree.
#include "engine/AssetLoader.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string svg(int width, int height) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"/>";
}

class AssetLanguages : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"art/names", "lang/ru/art/names", "sounds", "lang/ru/sounds"})
            fs::create_directories(scratch_ / folder);
        scratch_.write("art/names/0.svg", svg(300, 80));
        scratch_.write("art/names/1.svg", svg(300, 80));
        scratch_.write("art/plain.svg", svg(40, 40));
        scratch_.write("lang/ru/art/names/1.svg", svg(300, 80));
        const fs::path clip = fs::path(TEST_ASSETS) / "sounds/phrase/0.opus";
        fs::copy_file(clip, scratch_ / "sounds/hello.opus");
        fs::copy_file(clip, scratch_ / "lang/ru/sounds/hello.opus");
    }

    ScratchFolder scratch_{"asset-languages"};
    AssetLoader assets_{scratch_.path()};
};

TEST_F(AssetLanguages, ALanguagesCopyIsReadWhereItHasOne) {
    const Image& english = assets_.image("art/names/1");
    EXPECT_EQ(english.file, scratch_ / "art/names/1.svg");

    assets_.setLanguage("ru");
    const Image& russian = assets_.image("art/names/1");
    EXPECT_EQ(russian.file, scratch_ / "lang/ru/art/names/1.svg");
    EXPECT_EQ(russian.path, "art/names/1");  // what the dump names stays the asked-for path
    EXPECT_EQ(russian.language, "ru");       // and the dump names the file of a language's copy
    EXPECT_EQ(english.language, "");
    // The art planned ahead of later scenes is turned into the language's copies without counting as the
    // current scene's.
    assets_.beginScene();
    EXPECT_EQ(&assets_.inLanguage(english), &russian);
    EXPECT_TRUE(assets_.sceneImages().empty());
    EXPECT_EQ(assets_.image("art/plain").file, scratch_ / "art/plain.svg");
    EXPECT_EQ(assets_.image("art/plain").language, "") << "a plain picture read in Russian is no copy of its";
    // A folder's pictures are the plain tree's, each read from the language's copy where there is one.
    std::vector<SpritePtr> names = assets_.spritesIn("art/names");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->image->file, scratch_ / "art/names/0.svg");
    EXPECT_EQ(names[1]->image->file, scratch_ / "lang/ru/art/names/1.svg");
    EXPECT_EQ(assets_.clip("sounds/hello", "clip/Hello").file, scratch_ / "lang/ru/sounds/hello.opus");

    // Back in English the first picture is the one handed out again (textures are kept by it), and a
    // language without a folder of its own reads the plain tree.
    for (const char* code : {"en", "de"}) {
        assets_.setLanguage(code);
        EXPECT_EQ(&assets_.image("art/names/1"), &english) << code;
        EXPECT_EQ(assets_.clip("sounds/hello", "clip/Hello").file, scratch_ / "sounds/hello.opus") << code;
    }
}

TEST_F(AssetLanguages, AnAssetMissingEverywhereNamesThePlainFile) {
    assets_.setLanguage("ru");
    for (auto read : {+[](AssetLoader& a) { a.image("art/none"); }, +[](AssetLoader& a) { a.clip("sounds/none", "x"); }}) {
        try {
            read(assets_);
            ADD_FAILURE() << "no error for a missing asset";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find("missing asset: " + scratch_.path() + "/"), std::string::npos);
            EXPECT_EQ(std::string(error.what()).find("/lang/"), std::string::npos) << error.what();
        }
    }
}

} // namespace
