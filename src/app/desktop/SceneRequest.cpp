#include "app/desktop/SceneRequest.h"

#include <charconv>
#include <climits>

const SceneEntry* sceneNamed(const SceneList& scenes, const std::string& scene) {
    long long index = 0;
    auto parsed = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    bool numeric = parsed.ec == std::errc() && parsed.ptr == scene.data() + scene.size();
    // A number past an int's range is no scene's, never one it wraps to (4294967297 is not scene 1).
    if (numeric && index >= INT_MIN && index <= INT_MAX)
        if (const SceneEntry* entry = scenes.byIndex(static_cast<int>(index))) return entry;
    return scenes.byName(scene);
}

bool requestScene(Engine& engine, const std::string& scene) {
    const SceneEntry* entry = sceneNamed(engine.scenes(), scene);
    return entry && engine.loadScene(entry->index);
}
