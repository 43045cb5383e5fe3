// The game's text of numbers, and the dump's shape.
#include "engine/core/JsonNumbers.h"
#include "engine/core/NumberFormat.h"
#include "engine/drawing/SpriteView.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

TEST(Format, LabelsAndLogLinesWriteAtMostSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // The pairs rewards, (sqrt(speed) x factor)^2 in 32-bit floats, over the three speeds and five
    // factors; most of them hold a float just under the whole or half value they stand for.
    const float speeds[] = {0.5f, 1.0f, 2.0f};
    const float factors[] = {1.0f, 2.0f, 3.0f, 5.0f, 6.0f};
    const char* rewards[5][3] = {{"0.5", "1", "2"},
                                 {"2", "4", "8"},
                                 {"4.5", "9", "18"},
                                 {"12.5", "25", "50"},
                                 {"18", "36", "71.99999"}};
    for (int f = 0; f < 5; ++f)
        for (int s = 0; s < 3; ++s) {
            const float root = std::sqrt(speeds[s]) * factors[f];
            EXPECT_EQ(formatFloat(root * root), rewards[f][s])
                << "factor " << factors[f] << " at x" << speeds[s];
        }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (Case c :
         {Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{1e-7f, "1e-07"}, Case{1234567.8f, "1234568"},
          Case{-2.5f, "-2.5"}, Case{nan, "NaN"}, Case{inf, "Infinity"}, Case{-inf, "-Infinity"},
          Case{1.0f + 71.99999f, "72.99999"}, Case{1.0f / 3.0f, "0.3333333"}, Case{0.1f + 0.2f, "0.3"},
          Case{0.0001f, "0.0001"}, Case{0.00001f, "1e-05"}, Case{9999999.0f, "9999999"},
          Case{12345678.0f, "1.234568e+07"}, Case{9999999.7f, "1e+07"}, Case{-0.6f, "-0.6"}})
        EXPECT_EQ(formatFloat(c.value), c.text) << shortestFloat(c.value);
    EXPECT_EQ(formatVector(Vec2(1.0f, 0.49999997f)), "(1, 0.5)");
    EXPECT_EQ(formatVector(Vec3(0.0f, -0.5f, 6.9f)), "(0, -0.5, 6.9)");
}

TEST(Format, TheTraceAndTheDumpWriteTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    for (Case c : {Case{0.6f, "0.6"}, Case{71.99999f, "71.99999"}, Case{36.0f, "36"},
                   Case{0.49999997f, "0.49999997"}, Case{-1.0f, "-1"}, Case{0.1f + 0.2f, "0.3"},
                   Case{1.0f / 3.0f, "0.33333334"}, Case{5512026112.0f, "5512026112"}})
        EXPECT_EQ(shortestFloat(c.value), c.text) << c.value;
    EXPECT_EQ(jsonNumber(0.6f).dump(), "0.6");
    EXPECT_EQ(jsonNumber(0.49999997f).dump(), "0.49999997");
    EXPECT_EQ(jsonNumber(36.0f).dump(), "36");
    EXPECT_EQ(jsonNumber(255.0f).dump(), "255");
    EXPECT_EQ(jsonNumber(1.0 / 60.0).dump(), "0.016666666666666666");
}

// The game writes floats with its own formatter (the browser build has no float to_chars); it must give
// the standard library's shortest text for every float.
TEST(Format, FloatTextMatchesTheStandardShortestForm) {
    auto standard = [](float value) {
        char buffer[64];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    };
    int mismatches = 0;
    auto check = [&](std::uint32_t bits) {
        float value = std::bit_cast<float>(bits);
        if (!std::isfinite(value)) return;
        std::string ours = shortestFloat(value), theirs = standard(value);
        if (ours != theirs && ++mismatches <= 10) ADD_FAILURE() << theirs << " written as " << ours;
    };
    // Random bit patterns over every exponent, both signs.
    std::mt19937 random(20240501);
    for (int i = 0; i < 400000; ++i) check(static_cast<std::uint32_t>(random()));
    // The edges of every binade, where a float's rounding interval is lopsided, and the smallest floats.
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent)
        for (std::uint32_t offset = 0; offset < 40; ++offset) {
            check((exponent << 23) + offset);
            check((exponent << 23) - offset - 1);
        }
    // Values the game writes: times of 1/60 s frames, hundredths, whole numbers and their halves.
    for (int n = 0; n < 20000; ++n) {
        check(std::bit_cast<std::uint32_t>(static_cast<float>(n / 60.0)));
        check(std::bit_cast<std::uint32_t>(n * 0.01f));
        check(std::bit_cast<std::uint32_t>(n * 0.5f - 5000.0f));
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Format, DumpListsObjectsDepthFirstKeptRootsFirst) {
    SceneFixture fixture([](Engine& engine) {
        SceneObject& board = engine.createObject("board");
        SceneObject& tile = engine.createObject("tile", &board);
        tile.setLocalPosition({1, 2, 0});
        tile.setLocalEuler({0, 0, -90});
        auto& view = tile.addComponent<SpriteView>();
        view.color = {1, 1, 1, 255};
        auto& box = tile.addComponent<BoxHitArea>();
        box.size = {2, 1, 0.2f}; // turned a quarter: 1 wide, 2 high in the world
        box.setEnabled(false);
        engine.createObject("keeper").keepOnSceneLoad();
    });
    nlohmann::ordered_json dump = fixture.engine().dump();
    EXPECT_EQ(dump["scene"]["name"], "Test");
    ASSERT_EQ(dump["objects"].size(), 3u);
    EXPECT_EQ(dump["objects"][0]["path"], "keeper");
    const auto& tile = dump["objects"][2];
    EXPECT_EQ(tile["path"], "board/tile");
    EXPECT_EQ(tile["position"].dump(), "[1,2,0]");
    EXPECT_EQ(tile["rotation"].dump(), "270");
    EXPECT_EQ(tile["sprite"]["color"].dump(), "[1,1,1,255]");
    EXPECT_EQ(tile["sprite"]["layer"], "Default");
    const auto& hit = tile["hit"];
    EXPECT_EQ(hit["kind"], "box");
    EXPECT_EQ(hit["enabled"], false);
    EXPECT_EQ(hit["trigger"], false);
    const float bounds[] = {0.5f, 1.0f, 1.0f, 2.0f}; // x, y of the lower-left corner, width, height
    ASSERT_EQ(hit["bounds"].size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(hit["bounds"][i].get<float>(), bounds[i], 1e-5f) << i;
}
