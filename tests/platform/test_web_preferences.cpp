// The text the browser keeps the stored values in: the desktop's preference format, read back bit for
// bit, damaged text told apart from values of the wrong shape.
#include "engine/JsonPreferenceStore.h"
#include "platform/web/PreferenceText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using Values = std::map<std::string, PreferenceStore::Value>;

// Compares type first, so int 7 and float 7 count as different. Floats are compared by their bits
// because == would fail for a NaN against itself and would take -0.0 for 0.0.
bool sameBits(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const int* number = std::get_if<int>(&a)) return *number == std::get<int>(b);
    return std::bit_cast<std::uint32_t>(std::get<float>(a)) ==
           std::bit_cast<std::uint32_t>(std::get<float>(b));
}

// Values that a text format easily loses: both ends of int, the smallest float above zero
// (1e-45f), the sign of -0.0f, NaN and the infinities, for which JSON has no number, and a key
// that needs escaping.
const Values kEdgeValues{{"zero", 0},
                         {"minus", -1},
                         {"most", INT_MAX},
                         {"least", INT_MIN},
                         {"time", 0.6f},
                         {"minusZero", -0.0f},
                         {"tiny", 1e-45f},
                         {"huge", FLT_MAX},
                         {"nan", NAN},
                         {"inf", INFINITY},
                         {"minusInf", -INFINITY},
                         {"third", 1.0f / 3.0f},
                         {"Key with \"quotes\" and ü", 7}};

} // namespace

TEST(WebPreferences, ValuesReadBackBitForBit) {
    std::string problem;
    Values read;
    ASSERT_TRUE(decodePreferences(encodePreferences(kEdgeValues), read, problem, {})) << problem;
    // Equal sizes, together with each key being found below, mean that no key was lost and none
    // was added.
    ASSERT_EQ(read.size(), kEdgeValues.size());
    for (const auto& [key, value] : kEdgeValues) {
        ASSERT_TRUE(read.count(key)) << key;
        EXPECT_TRUE(sameBits(read.at(key), value)) << key;
    }
}

TEST(WebPreferences, TheDesktopStoreReadsTheSameText) {
    char folder[] = "/tmp/brainwheel-webprefs-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/prefs.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // store opens it.
    std::ofstream(file) << encodePreferences(kEdgeValues);
    std::vector<std::string> lines;
    JsonPreferenceStore desktop(file, [&lines](const std::string& line) { lines.push_back(line); });
    // The message is built only if the check fails, and then lines has a front.
    EXPECT_TRUE(lines.empty()) << lines.front();
    ASSERT_EQ(desktop.values().size(), kEdgeValues.size());
    for (const auto& [key, value] : kEdgeValues)
        EXPECT_TRUE(sameBits(desktop.values().at(key), value)) << key;
    std::filesystem::remove_all(folder);
}

// Faults in the frame around the values, such as broken JSON, a missing or other version, or
// values that aren't an object, reject the whole text and fill in the problem.
TEST(WebPreferences, DamagedTextIsToldApart) {
    for (const char* damaged : {"", "{", "[]", "37", R"({"values": {}})", R"({"version": 2, "values": {}})",
                                R"({"version": 1})", R"({"version": 1, "values": []})"}) {
        Values read;
        std::string problem;
        EXPECT_FALSE(decodePreferences(damaged, read, problem, {})) << damaged;
        EXPECT_FALSE(problem.empty()) << damaged;
    }
}

// A bad entry costs only itself, and decoding still succeeds. Of seven entries one is kept:
// 3000000000 is above INT_MAX, and 1e300 fits a double but not a float.
TEST(WebPreferences, ValuesOfTheWrongShapeAreDroppedWithALine) {
    const std::string text = R"({"version": 1, "values": {
        "kept": {"int": 5}, "half": {"int": 1.5}, "big": {"int": 3000000000}, "word": {"float": "many"},
        "both": {"int": 1, "float": 2}, "bare": 7, "overflow": {"float": 1e300}}})";
    Values read;
    std::string problem;
    std::vector<std::string> lines;
    ASSERT_TRUE(
        decodePreferences(text, read, problem, [&lines](const std::string& line) { lines.push_back(line); }));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(std::get<int>(read.at("kept")), 5);
    EXPECT_EQ(lines.size(), 6u);
}
