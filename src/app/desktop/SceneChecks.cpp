#include "app/desktop/SceneChecks.h"

#include <clocale>
#include <exception>
#include <locale.h>

namespace {

/// The program's "C" locale for the thread that holds one: the system's window code switches the
/// program's locale for a moment as it starts, and the checks read and write numbers meanwhile.
class ThreadCLocale {
  public:
    ThreadCLocale() : own_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {
        if (own_) uselocale(own_);
    }
    ~ThreadCLocale() {
        if (!own_) return;
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(own_);
    }
    ThreadCLocale(const ThreadCLocale&) = delete;
    ThreadCLocale& operator=(const ThreadCLocale&) = delete;

  private:
    locale_t own_;
};

} // namespace

SceneChecks::SceneChecks(const SceneList& scenes, EngineServices services, bool besideWindow) {
    services.platform = &held_;
    const auto when = besideWindow ? std::launch::async : std::launch::deferred;
    outcome_ = std::async(when, [this, &scenes, services]() -> std::string {
        ThreadCLocale cLocale;
        for (const SceneEntry& entry : scenes.entries()) {
            try {
                if (services.assets) services.assets->beginScene();
                Engine::checkScene(entry, services);
            } catch (const std::exception& missing) {
                return missing.what();
            }
            if (!services.assets || &entry == &scenes.entries().front()) continue;
            const std::vector<const Image*>& images = services.assets->sceneImages();
            laterSceneImages_.insert(laterSceneImages_.end(), images.begin(), images.end());
        }
        return {};
    });
}

std::string SceneChecks::finish(Platform& platform) {
    std::string missing = outcome_.get();
    for (const auto& [error, line] : held_.lines)
        error ? platform.writeError(line) : platform.writeLog(line);
    held_.lines.clear();
    return missing;
}
