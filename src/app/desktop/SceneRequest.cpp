#include "app/desktop/SceneRequest.h"

#include <charconv>

bool requestScene(Engine& engine, const std::string& scene) {
    long long index = 0;
    auto parsed = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    bool numeric = parsed.ec == std::errc() && parsed.ptr == scene.data() + scene.size();
    if (numeric && engine.scenes().byIndex(static_cast<int>(index))) return engine.loadScene(static_cast<int>(index));
    if (engine.scenes().byName(scene)) return engine.loadScene(scene);
    return false;
}
