// The text the stored values are kept in, in a file and in the browser: read back bit for bit, damaged
// text told apart from values of the wrong shape.
#include "platform/common/FilePreferenceStore.h"
#include "platform/common/PreferenceCodec.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using Values = preference_text::Values;

/// The values of `text`, or nullopt with `problem` set; the dropped lines go to `lines`.
std::optional<Values> decode(const std::string& text, std::string& problem,
                             std::vector<std::string>* lines = nullptr) {
    // "test" is the name the messages carry for the text: the dropped line expected further down
    // begins with "preferences: test:".
    auto decoded = preference_text::decode(text, "test", problem);
    if (!decoded) return std::nullopt;
    // Reached only after a successful decode, so on failure the caller's vector keeps what it
    // held.
    if (lines) *lines = decoded->dropped;
    return decoded->values;
}

// Plain == would call NaN unequal to itself and -0.0f equal to 0.0f, so floats are compared by
// their 32-bit patterns. Values of different types are told apart first, because std::get throws
// when asked for the type that is not held.
bool sameBits(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const int* number = std::get_if<int>(&a)) return *number == std::get<int>(b);
    return std::bit_cast<std::uint32_t>(std::get<float>(a)) ==
           std::bit_cast<std::uint32_t>(std::get<float>(b));
}

// Each literal picks the stored type: 0 is kept as an int, 0.6f as a float. NaN and the infinities
// have no number form in JSON, 1e-45f rounds to the smallest denormal float, and the last key
// needs escaping and holds a letter outside ASCII.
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

// Equal sizes rule out extra keys and the loop over the expected values finds missing ones;
// together they show that the two maps hold the same keys.
TEST(PreferenceText, ValuesReadBackBitForBit) {
    std::string problem;
    std::optional<Values> decoded = decode(preference_text::encode(kEdgeValues), problem);
    ASSERT_TRUE(decoded) << problem;
    const Values& read = *decoded;
    ASSERT_EQ(read.size(), kEdgeValues.size());
    for (const auto& [key, value] : kEdgeValues) {
        ASSERT_TRUE(read.count(key)) << key;
        EXPECT_TRUE(sameBits(read.at(key), value)) << key;
    }
}

TEST(PreferenceText, TheDesktopStoreReadsTheSameText) {
    ScratchFolder folder("codec");
    const std::string file = folder.write("prefs.json", preference_text::encode(kEdgeValues));
    std::vector<std::string> lines;
    // The callback holds a reference to lines, so the vector is declared first and outlives the
    // store.
    FilePreferenceStore desktop(file, [&lines](const std::string& line) { lines.push_back(line); });
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
    ASSERT_EQ(desktop.values().size(), kEdgeValues.size());
    for (const auto& [key, value] : kEdgeValues)
        EXPECT_TRUE(sameBits(desktop.values().at(key), value)) << key;
}

TEST(PreferenceText, DamagedTextIsToldApart) {
    // The list goes from text that does not parse, through roots of the wrong type, to objects
    // with a missing or unknown version and missing or non-object values.
    for (const char* damaged : {"", "{", "[]", "37", R"({"values": {}})", R"({"version": 2, "values": {}})",
                                R"({"version": 1})", R"({"version": 1, "values": []})"}) {
        std::string problem;
        EXPECT_FALSE(decode(damaged, problem)) << damaged;
        EXPECT_FALSE(problem.empty()) << damaged;
    }
}

// Six of the seven entries go: 1.5 is no int, 3000000000 is above INT_MAX (2147483647) and 1e300
// is above FLT_MAX (about 3.4e38). "bare" stands sixth in the text but comes first in key order,
// so its line is the first one.
TEST(PreferenceText, ValuesOfTheWrongShapeAreDroppedWithALine) {
    const std::string text = R"({"version": 1, "values": {
        "kept": {"int": 5}, "half": {"int": 1.5}, "big": {"int": 3000000000}, "word": {"float": "many"},
        "both": {"int": 1, "float": 2}, "bare": 7, "overflow": {"float": 1e300}}})";
    std::string problem;
    std::vector<std::string> lines;
    std::optional<Values> read = decode(text, problem, &lines);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(std::get<int>(read->at("kept")), 5);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "preferences: test: key \"bare\" holds 7, not an int or a float; dropped");
}

TEST(PreferenceText, EntriesOfAnotherKindReadBackAsTheyStand) {
    const std::vector<std::string> entries = {
        R"({"bool": true})",
        R"({"text": "Ü \"quoted\"\n"})",
        R"({"int64": 3000000000, "unit": "ms"})",
        R"({"list": [1, 2.5, null, {"inner": {"deeper": []}}]})",
    };
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        std::string problem;
        const std::string text = R"({"version": 1, "values": {"a": {"int": 1}, "future": )" + entry + "}}";
        std::optional<preference_text::Decoded> read = preference_text::decode(text, "test", problem);
        ASSERT_TRUE(read) << problem;
        EXPECT_EQ(read->values, (Values{{"a", 1}})) << "the game sees only what it reads";
        EXPECT_TRUE(read->dropped.empty());
        ASSERT_EQ(read->kept.size(), 1u);

        // Written back beside the values, and read back the same.
        std::optional<preference_text::Decoded> again =
            preference_text::decode(preference_text::encode(read->values, read->kept), "test", problem);
        ASSERT_TRUE(again) << problem;
        EXPECT_EQ(again->values, read->values);
        EXPECT_EQ(again->kept, read->kept);
        // Compared as parsed JSON, since the kept text may differ from the original in spacing or
        // escapes.
        EXPECT_EQ(nlohmann::json::parse(again->kept.at("future")), nlohmann::json::parse(entry));

        // A value the game wrote under that key replaces the entry.
        EXPECT_EQ(preference_text::encode({{"future", 2}}, read->kept), preference_text::encode({{"future", 2}}));
    }
}
