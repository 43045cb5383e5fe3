// The app's entry: parses the command line and runs the game in a window, a script (headless or in a
// window) or the monkey.
#pragma once

#include "engine/core/SceneList.h"
#include "game/common/GameSettings.h"

#include <functional>
#include <string>

namespace app {

/// Where a run's scenes come from: the game's own list, or a test program's.
struct SceneSource {
    std::function<SceneList(const GameSettings&)> makeScenes;
    std::function<void()> resetRunState;
};

/// The history file kept beside a preference file: "prefs.json" gives "prefs.history.json", a name
/// without ".json" gets ".history.json" added.
std::string historyFileFor(const std::string& prefsFile);

/// main() of the game, with its own scene list.
int main(int argc, char** argv);
/// The whole command line run on the given scenes (test programs bring their own).
int run(int argc, char** argv, const SceneSource& source);

} // namespace app
