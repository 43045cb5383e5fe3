// The game's stored values keep their kind: a value of the other kind, a float that is no finite number, or
// a negative time, is dropped when the store is opened, with a line naming it; other keys stay as they are.
#include "game/common/StoredValues.h"
#include "game/pairs/PairsRound.h"
#include "game/rating/PopupManager.h"
#include "game/rating/RateUsWindow.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Values = std::map<std::string, PreferenceStore::Value>;

class Store : public PreferenceStore {
  public:
    explicit Store(Values values) { replaceAll(std::move(values)); }
};

} // namespace

TEST(StoredValues, OddValuesOfTheGameAreDroppedWithALineEach) {
    struct Case {
        const char* key;
        PreferenceStore::Value value;
        const char* line; // nullptr: kept
    };
    const std::vector<Case> cases = {
        {"AllPoints", 50.0f, nullptr},
        {"AllPoints", NAN, "preferences: key \"AllPoints\" holds NaN, not a finite number; dropped"},
        {"AllPoints", INFINITY,
         "preferences: key \"AllPoints\" holds Infinity, not a finite number; dropped"},
        {"AllPoints", 5, "preferences: key \"AllPoints\" holds the int 5, not a float; dropped"},
        {"time", 37, nullptr},
        {"time", 12.5f, "preferences: key \"time\" holds the float 12.5, not an int; dropped"},
        {"time", 0, nullptr},
        {"time", -5, "preferences: key \"time\" holds -5, not a time of 0 or more; dropped"},
        {"RateUs", 2147483647, nullptr},
        {"RateButton", 1.0f, "preferences: key \"RateButton\" holds the float 1, not an int; dropped"},
        {"isRate", -INFINITY, "preferences: key \"isRate\" holds the float -Infinity, not an int; dropped"},
        {"RateMenu", 0.5f, "preferences: key \"RateMenu\" holds the float 0.5, not an int; dropped"},
        {"someone else's", NAN, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Store store({{c.key, c.value}, {"kept", 1}});
        std::vector<std::string> lines;
        stored_values::dropOddValues(store, "RateMenu",
                                     [&lines](const std::string& line) { lines.push_back(line); });
        EXPECT_EQ(store.hasKey(c.key), c.line == nullptr);
        EXPECT_EQ(store.getInt("kept"), 1);
        if (c.line) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], c.line);
            EXPECT_TRUE(store.dirty()) << "the drop is saved";
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST(StoredValues, TheListNamesTheKeysTheGameUses) {
    for (const char* key : {PairsRound::pointsKey().c_str(), rating::RateUsWindow::kStartsKey,
                            rating::RateUsWindow::kRatedKey, PopupManager::kRatedKey, "time"})
        EXPECT_TRUE(stored_values::isGameKey(key)) << key;
}

TEST(StoredValues, MissingKeysReadAsMinusOneAndWritesReturnTheirValue) {
    SceneFixture fixture;
    Preferences& prefs = fixture.engine().prefs();
    EXPECT_EQ(stored_values::storedInt(prefs, "never"), -1);
    EXPECT_EQ(stored_values::storedFloat(prefs, "never"), -1.0f);
    EXPECT_EQ(stored_values::storeInt(prefs, "time", 37), 37);
    EXPECT_EQ(stored_values::storedInt(prefs, "time"), 37);
    EXPECT_EQ(stored_values::storeFloat(prefs, "points", 2.5f), 2.5f);
    EXPECT_EQ(stored_values::storedFloat(prefs, "points"), 2.5f);
    EXPECT_EQ(stored_values::storedInt(prefs, "points"), -1); // stored as a float, not an int
    EXPECT_EQ(fixture.store().getInt("time"), 37);
}
