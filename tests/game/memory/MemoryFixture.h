// The three memory game scenes on the headless fixture, entered from a scene 0 that holds the sound
// player (as a run of the app does), with helpers to touch cells and screen controls and to read sounds
// with their volumes.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Trace.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiControl.h"
#include "game/common/GameSettings.h"
#include "game/memory/MemoryCell.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/SoundPlayerBuilder.h"
#include "support/SceneFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace memory_test {

constexpr int kMemories = 3;
constexpr int kCircles = 4;
constexpr int kNumbers = 6;

/// Scene 0: the sound player and nothing else; 1: an empty "Main"; 3, 4 and 6: the game's own scenes;
/// 9: the progress screen, where a run's rounds show.
inline SceneList memoryScenes() {
    SceneList game = makeSceneList(GameSettings{});
    SceneList scenes;
    scenes.add({0, {"Boot"}, [](Engine& engine) { buildSoundPlayer(engine); }});
    scenes.add({1, {"Main"}, [](Engine& engine) { engine.createObject("MenuStandIn"); }});
    for (int index : {kMemories, kCircles, kNumbers, 9})
        scenes.add(*game.byIndex(index));
    return scenes;
}

class MemoryFixture : public SceneFixture {
  public:
    explicit MemoryFixture(int scene, std::uint64_t seed = 1) : SceneFixture(memoryScenes(), seed) {
        resetRunState();
        frames(1);
        engine().loadScene(scene);
        frames(2); // the load, then the scene's first frame (its start hooks)
    }

    template <class T> T& game() { return *engine().find("Game")->getComponent<T>(); }

    /// Taps the middle of a cell.
    void tapCell(const MemoryCell& cell) {
        Vec3 at = cell.object().position();
        tap(at.x, at.y);
    }
    std::string label(const std::string& name) {
        SceneObject* object = engine().find(name);
        return object ? object->getComponent<TextLabel>()->text : std::string("(hidden)");
    }
    /// Sounds as "clip@volume", in order.
    std::vector<std::string> soundsWithVolume() const {
        std::vector<std::string> played;
        for (const auto& event : events())
            if (event.type() == "sound")
                played.push_back(event.body.value("clip", "") + "@" + event.body["volume"].dump());
        return played;
    }
    /// Frames from now until `done` holds (at most 30 s); -1 if it never did.
    int framesUntil(const std::function<bool()>& done) {
        for (int n = 0; n < 1800; ++n) {
            if (done()) return n;
            frames(1);
        }
        return -1;
    }
};

/// One row of a game's level table: a task of any level from `from` to `to` has `fewest` to `most` items.
struct LevelRow {
    int from, to, fewest, most;
};

/// Draws `countAt(level)` 300 times for each level of the table: every count of a row's range comes up,
/// and no other.
inline void expectLevelTable(const std::vector<LevelRow>& table, const std::function<int(int)>& countAt) {
    for (const LevelRow& row : table)
        for (int level = row.from; level <= row.to; ++level) {
            std::set<int> seen;
            for (int draw = 0; draw < 300; ++draw)
                seen.insert(countAt(level));
            EXPECT_EQ(*seen.begin(), row.fewest) << "level " << level;
            EXPECT_EQ(*seen.rbegin(), row.most) << "level " << level;
            EXPECT_EQ(static_cast<int>(seen.size()), row.most - row.fewest + 1) << "level " << level;
        }
}

inline std::string spriteOf(const SceneObject& object) {
    auto* view = object.getComponent<SpriteView>();
    return view && view->sprite ? view->sprite->name() : std::string();
}

} // namespace memory_test
