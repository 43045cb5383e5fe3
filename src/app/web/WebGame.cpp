#include "app/web/WebGame.h"

#include "game/common/StoredValues.h"
#include "game/scenes/SceneTable.h"
#include "platform/web/WebDocumentStore.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPreferenceStore.h"

#include <emscripten.h>

#include <chrono>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* kAssets = "/assets"; // preloaded into the program's file system

std::int64_t wallClockMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

EngineServices WebGame::services() {
    return EngineServices{&canvas_.platform(), &canvas_.audio(), store_.get(), assets_.get(), history_.get()};
}

bool WebGame::start(std::string& error) {
    try {
        settings_ = loadGameSettings(std::string(kAssets) + "/settings.json");
    } catch (const SettingsError& bad) {
        error = bad.what();
        return false;
    }
    WebPlatform& platform = canvas_.platform();
    platform.setStoreWebHost(settings_.storeWebHost);
    platform.setAssetsRoot(kAssets);
    store_ = std::make_unique<WebPreferenceStore>(
        settings_.appStoreId + ".prefs", [&platform](const std::string& line) { platform.writeError(line); });
    stored_values::dropOddValues(*store_, settings_.rateKey,
                                 [&platform](const std::string& line) { platform.writeError(line); });
    // The history of rounds: an item of its own, so a damaged one never takes the preferences with it.
    history_ = std::make_unique<WebDocumentStore>(
        settings_.appStoreId + ".history", "history",
        [&platform](const std::string& line) { platform.writeError(line); });
    assets_ = std::make_unique<AssetLoader>(kAssets);
    SceneList scenes = makeSceneList(settings_);
    if (scenes.empty()) {
        error = "no game scenes are built into this version";
        return false;
    }
    // The first scene is checked as it boots; the others in idle time once the first frame is up, so
    // the page shows sooner and its animation frames stay short.
    unchecked_ = scenes.entries();
    if (!canvas_.open(error)) return false;
    config_.language = browserLanguage(kAssets);
    config_.appIdentifier = settings_.appStoreId;
    config_.seed = static_cast<std::uint64_t>(wallClockMilliseconds());
    config_.clock = wallClockMilliseconds;
    driver_ = std::make_unique<FrameDriver>(
        canvas_, [this, scenes] { return std::make_unique<Engine>(config_, services(), scenes); },
        [](const std::string& line) {
            writePageTrace(line);
            return true; // the page keeps every line it is given
        });
    // A page cannot close itself: it goes back where the player came from, and a new run begins for
    // whoever stays (as a new start of the app would).
    driver_->restartOnQuit(resetRunState, [this] { canvas_.leavePage(); });
    // The first scene is built in a task of its own, right after this one: the page's start is then
    // two shorter tasks rather than one long one.
    emscripten_async_call([](void* game) { static_cast<WebGame*>(game)->boot(); }, this, 0);
    return true;
}

void WebGame::boot() {
    std::string error;
    if (!checkNextScene(error)) {
        failed_ = true;
        showPageFailure("Brain Wheel cannot start: " + error);
        return;
    }
    booted_ = true;
    driver_->boot(); // builds the first scene and asks for its art; its first frame runs once the page lets it
    announceGameLoaded();
}

void WebGame::checkWhenIdle() {
    runWhenIdle([this] {
        std::string error;
        if (failed_) return;
        // While the language's own art is on its way, a check would read the English pictures in its place
        // (and the loader would keep them for that language): it waits for the pack.
        if (canvas_.platform().languageAssets(assets_->language()) == LanguageAssets::coming) {
            checkWhenIdle();
            return;
        }
        if (!checkNextScene(error)) {
            failed_ = true;
            showPageFailure("Brain Wheel cannot go on: " + error);
        } else if (!unchecked_.empty()) {
            checkWhenIdle();
        }
    });
}

bool WebGame::checkNextScene(std::string& error) {
    if (unchecked_.empty()) return true;
    SceneEntry entry = std::move(unchecked_.front());
    unchecked_.erase(unchecked_.begin());
    try {
        Engine::checkScene(entry, services());
    } catch (const std::exception& missing) {
        error = missing.what();
        return false;
    }
    return true;
}

void WebGame::animationFrame(double nowMs) {
    if (failed_) return;
    double began = pageClockMs();
    // Until the page lets it play (the player's first touch, where sound needs one), the first frame waits:
    // the intro starts with its sound.
    if (!booted_ || !pageLetsGamePlay()) return;
    ++animationFrames_;
    driver_->catchUp(nowMs / 1000.0);
    if (driver_->show()) {
        ++framesDrawn_;
        drawMs_ += canvas_.lastPresentTimes().drawMs;
    }
    if (!checking_ && canvas_.framesShown() > 0) { // a scene at a time in idle time, once the first frame is up
        checking_ = true;
        checkWhenIdle();
    }
    busyMs_ += pageClockMs() - began;
}

std::string WebGame::dump() const {
    return booted_ ? driver_->engine().dump().dump() : "{}";
}

Vec2 WebGame::pagePoint(Vec2 world) const {
    if (!booted_) return {0.0f, 0.0f};
    Vec3 screen = driver_->engine().worldToScreen({world.x, world.y, 0.0f}); // design pixels, y up
    return canvas_.pagePoint({screen.x, screen.y});
}

std::string WebGame::stats(bool reset) {
    const long long engineFrames = driver_ ? driver_->framesRun() : 0;
    nlohmann::ordered_json figures{{"animationFrames", animationFrames_},
                                   {"engineFrames", engineFrames - engineFramesBefore_},
                                   {"framesDrawn", framesDrawn_},
                                   {"busyMs", busyMs_},
                                   {"drawMs", drawMs_},
                                   {"canvas", {canvas_.pixelWidth(), canvas_.pixelHeight()}},
                                   {"scene", booted_ ? driver_->engine().sceneName() : ""}};
    if (reset) {
        animationFrames_ = framesDrawn_ = 0;
        engineFramesBefore_ = engineFrames;
        busyMs_ = drawMs_ = 0.0;
    }
    return figures.dump();
}
