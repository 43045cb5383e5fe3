/*
 * Tries the scenes in list order through Engine::checkScene inside a std::async task, stopping at
 * the first that throws and yielding its message. What the services write meanwhile gathers in
 * held_, and finish replays it.
 */
#include "app/desktop/SceneChecks.h"

#include "app/desktop/DesktopStartup.h"

#include <exception>

SceneChecks::SceneChecks(const SceneList& scenes, EngineServices services, bool besideWindow) {
    services.platform = &held_;
    const auto when = besideWindow ? std::launch::async : std::launch::deferred;
    outcome_ = std::async(when, [this, &scenes, services]() -> std::string {
        ThreadCLocale cLocale; // SDL switches the process's locale for a moment as it starts
        for (const SceneEntry& entry : scenes.entries()) {
            try {
                if (services.assets) services.assets->beginScene();
                Engine::checkScene(entry, services);
            } catch (const std::exception& missing) {
                return missing.what();
            }
            // Compared by address, so just the list's front entry is left out, whatever its index.
            if (!services.assets || &entry == &scenes.entries().front()) continue;
            const std::vector<const Image*>& images = services.assets->sceneImages();
            laterSceneImages_.insert(laterSceneImages_.end(), images.begin(), images.end());
        }
        return {};
    });
}

std::string SceneChecks::finish(Platform& platform) {
    // get() runs a deferred check on this thread or waits for the other one, so held_ is read
    // after its last write.
    std::string missing = outcome_.get();
    for (const auto& [error, line] : held_.lines)
        error ? platform.writeError(line) : platform.writeLog(line);
    held_.lines.clear();
    return missing;
}
