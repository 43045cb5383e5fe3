#include "platform/web/WebGame.h"

#include "engine/DesignFrame.h"
#include "engine/Trace.h"
#include "game/scenes/SceneTable.h"
#include "platform/web/JsBridge.h"
#include "platform/web/WebDocumentStore.h"
#include "platform/web/WebPreferenceStore.h"

#include <emscripten/html5.h>

#include <chrono>
#include <cmath>
#include <utility>

namespace {

constexpr const char* kAssets = "/assets"; // preloaded into the program's file system
constexpr int kMostFramesPerAnimationFrame = 4;

std::int64_t wallClockMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

WebGame::WebGame()
    : textures_([this](const std::string& line) { platform_.writeError(line); }), drawer_(textures_, texts_) {
}

WebGame::~WebGame() = default;

bool WebGame::start(std::string& error) {
    try {
        settings_ = loadGameSettings(std::string(kAssets) + "/settings.json");
    } catch (const SettingsError& bad) {
        error = bad.what();
        return false;
    }
    platform_.setStoreWebHost(settings_.storeWebHost);
    platform_.setAssetReleaser([this] {
        textures_.releaseUnused();
        texts_.clear();
    });
    store_ = std::make_unique<WebPreferenceStore>(
        settings_.appStoreId + ".prefs", [this](const std::string& line) { platform_.writeError(line); });
    history_ = std::make_unique<WebDocumentStore>(settings_.appStoreId + ".history", "history",
                                                  [this](const std::string& line) { platform_.writeError(line); });
    assets_ = std::make_unique<AssetLoader>(kAssets);
    EngineServices services{&platform_, &audio_, store_.get(), assets_.get(), history_.get()};
    SceneList scenes = makeSceneList(settings_);
    if (scenes.empty()) {
        error = "no game scenes are built into this version";
        return false;
    }
    // The first scene is checked now; the others once the first frame is up, so the page shows sooner.
    unchecked_ = scenes.entries();
    if (!checkNextScene(error)) return false;
    if (!bw_gl_open()) {
        error = "this browser cannot draw the game (no WebGL)";
        return false;
    }
    config_.language = browserLanguageCode();
    config_.appIdentifier = settings_.appStoreId;
    config_.seed = static_cast<std::uint64_t>(wallClockMilliseconds());
    config_.clock = wallClockMilliseconds;
    engine_ = std::make_unique<Engine>(config_, services, std::move(scenes));
    input_.attach();
    platform_.keepScreenOn();
    boot();
    owed_ = config_.frameSeconds; // the first animation frame runs the first frame
    return true;
}

bool WebGame::checkNextScene(std::string& error) {
    if (unchecked_.empty()) return true;
    SceneEntry entry = std::move(unchecked_.front());
    unchecked_.erase(unchecked_.begin());
    try {
        Engine::checkScene(entry, EngineServices{&platform_, &audio_, store_.get(), assets_.get()});
    } catch (const std::exception& missing) {
        error = missing.what();
        return false;
    }
    return true;
}

void WebGame::boot() {
    engine_->boot();
    for (const TraceEvent& event : engine_->drainEvents())
        bw_trace(event.toLine().c_str());
    prepareScene();
}

void WebGame::fitCanvas() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size("#game", &cssWidth, &cssHeight);
    double ratio = emscripten_get_device_pixel_ratio();
    int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    if (width != pixelWidth_ || height != pixelHeight_) {
        emscripten_set_canvas_element_size("#game", width, height);
        pixelWidth_ = width;
        pixelHeight_ = height;
        canvasChanged_ = true;
    }
    pixelsPerPoint_ = cssWidth > 0.0 ? static_cast<float>(width / cssWidth) : 1.0f;
    box_ = fitDesignFrame(width, height);
    textures_.setDensity(box_.scale);
    resized_ = false;
}

void WebGame::step() {
    InputFrame input;
    input_.read(box_, pixelsPerPoint_, input);
    engine_->runFrame(input);
    ++engineFrames_;
    for (const TraceEvent& event : engine_->drainEvents()) {
        bw_trace(event.toLine().c_str());
        if (event.type() == "scene") prepareScene(); // while the asset loader lists what it asked for
    }
    if (engine_->quitRequested()) {
        // The game asked to end: the page goes back where the player came from, and a new run begins
        // for whoever stays (as a new start of the app would).
        bw_leave();
        engine_->destroyAll();
        resetRunState();
        EngineServices services{&platform_, &audio_, store_.get(), assets_.get()};
        engine_ = std::make_unique<Engine>(config_, services, makeSceneList(settings_));
        boot();
    }
}

void WebGame::prepareScene() {
    // The art of the scenes before goes (every scene's art at a phone's density would take more than a
    // hundred megabytes). What the scene's first frame draws is made at once (present() waits for it);
    // the rest of what its build asked for right after that frame is up.
    sceneImages_ = assets_->sceneImages();
    textures_.keepOnly(sceneImages_);
    audio_.prepare(assets_->sceneClipFiles());
}

void WebGame::animationFrame(double nowMs) {
    if (failed_) return;
    double began = bw_now();
    ++animationFrames_;
    if (resized_) fitCanvas();
    double frameSeconds = engine_->frameSeconds();
    if (lastMs_ >= 0.0) owed_ += (nowMs - lastMs_) / 1000.0;
    lastMs_ = nowMs;
    // A frame starts a quarter frame early rather than a whole animation frame late (the display's
    // clock jitters around the game's).
    int steps = 0;
    while (owed_ >= frameSeconds * 0.75 && steps < kMostFramesPerAnimationFrame) {
        owed_ -= frameSeconds;
        step();
        ++steps;
    }
    if (owed_ > frameSeconds) owed_ = 0.0; // far behind: go on from now
    present();
    std::string error;
    if (shown_ && !checkNextScene(error)) { // a scene an animation frame, once the first frame is up
        failed_ = true;
        bw_fail(("Brain Wheel cannot go on: " + error).c_str());
    }
    busyMs_ += bw_now() - began;
}

void WebGame::present() {
    if (box_.scale <= 0.0f) return;
    // The list is made only when something it is made from has changed (or the page must draw anyway).
    bool artChanged = textures_.poll(); // sharper art after a change of density, say
    std::uint64_t look = engine_->lookHash();
    if (shown_ && look == shownLook_ && !canvasChanged_ && !artChanged && !texts_.fontsChanged()) return;
    engine_->collectDrawList(list_);
    // The last frame stays up until the new one's art is there; the rest of the scene's art follows.
    if (!textures_.readyFor(list_)) return;
    if (!sceneImages_.empty()) textures_.prepare(std::exchange(sceneImages_, {}));
    std::uint64_t hash = hashDrawList(list_);
    if (shown_ && !canvasChanged_ && !artChanged && hash == shownHash_) {
        shownLook_ = look; // made from other values, but it shows the same
        return;
    }
    double began = bw_now();
    drawer_.draw(list_, pixelWidth_, pixelHeight_);
    double spent = bw_now() - began;
    drawMs_ += spent;
    ++framesDrawn_;
    shown_ = true;
    shownHash_ = hash;
    shownLook_ = look;
    canvasChanged_ = false;
    bw_frame_drawn(spent);
}

std::string WebGame::dump() const {
    return engine_ ? engine_->dump().dump() : "{}";
}

Vec2 WebGame::pagePoint(Vec2 world) const {
    if (!engine_ || pixelsPerPoint_ <= 0.0f) return {0.0f, 0.0f};
    Vec3 screen = engine_->worldToScreen({world.x, world.y, 0.0f}); // design pixels, y up
    Vec2 canvas{box_.x + screen.x * box_.scale, box_.y + (design::kHeight - screen.y) * box_.scale};
    return canvas / pixelsPerPoint_;
}

std::string WebGame::stats(bool reset) {
    nlohmann::ordered_json figures{{"animationFrames", animationFrames_},
                                   {"engineFrames", engineFrames_},
                                   {"framesDrawn", framesDrawn_},
                                   {"busyMs", busyMs_},
                                   {"drawMs", drawMs_},
                                   {"canvas", {pixelWidth_, pixelHeight_}},
                                   {"scene", engine_ ? engine_->sceneName() : ""}};
    if (reset) animationFrames_ = engineFrames_ = framesDrawn_ = 0, busyMs_ = drawMs_ = 0.0;
    return figures.dump();
}
