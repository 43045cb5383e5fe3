// The fixed list of scenes: each has an index, one or more names, and a builder that creates its
// objects. Also the fixed list of sorting layers that renderers name, and the focus ring's colour.
#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Engine;

struct SceneEntry {
    int index = 0;
    std::vector<std::string> names; ///< the first is the scene's name
    std::function<void(Engine&)> build;
    std::string title = {}; ///< what a player calls it, said to screen readers as it opens; empty: nothing said
};

class SceneList {
public:
    void add(SceneEntry entry);
    const SceneEntry* byIndex(int index) const;
    const SceneEntry* byName(std::string_view name) const;
    const std::vector<SceneEntry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    /// Runs once as the engine boots, before scene 0 is built (the game applies what it keeps for a
    /// whole run, such as the player's language).
    std::function<void(Engine&)> beforeFirstScene;

    /// Sorting layers, back to front.
    std::vector<std::string> sortingLayers{"Background", "Default", "Foreground", "Effects", "Fade"};
    /// The colour of the ring around the control that keys have focused.
    Color focusRingColor{1.0f};

private:
    std::vector<SceneEntry> entries_;
};
