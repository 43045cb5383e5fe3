#include "app/SceneRequest.h"

#include <charconv>
#include <climits>

bool requestScene(Engine& engine, const std::string& scene) {
    long long index = 0;
    auto parsed = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    bool numeric = parsed.ec == std::errc() && parsed.ptr == scene.data() + scene.size();
    // A number past an int's range is no scene's, never one it wraps to (4294967297 is not scene 1).
    const bool inRange = numeric && index >= INT_MIN && index <= INT_MAX;
    if (inRange && engine.scenes().byIndex(static_cast<int>(index))) return engine.loadScene(static_cast<int>(index));
    if (engine.scenes().byName(scene)) return engine.loadScene(scene);
    return false;
}
