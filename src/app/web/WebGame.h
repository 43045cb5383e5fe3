// The game in the page: the engine and the game's scenes on the browser's canvas and services, stepped
// by the one loop (FrameDriver) from the page's animation frames with the engine's fixed frame time, from
// the moment the page lets it play (at once, or on the player's first touch where sound needs one).
// A quit sends the player back where they came from and starts a new run for whoever stays.
#pragma once

#include "app/FrameDriver.h"
#include "engine/Engine.h"
#include "game/common/GameSettings.h"
#include "platform/web/WebCanvas.h"

#include <memory>
#include <string>
#include <vector>

class WebGame {
  public:
    /// Reads the settings and opens the canvas; false with `error` set. In the page's next task the first
    /// scene's assets are checked and it boots; the other scenes are checked one at a time in the page's
    /// idle time after the first frame. A missing asset stops the game with a message on the page, naming
    /// the file.
    bool start(std::string& error);
    /// One animation frame at `nowMs` (the page's clock).
    void animationFrame(double nowMs);

    // Hooks for tests and benchmarks (window.brainwheel)
    std::string dump() const;
    /// A world point as CSS pixels of the page.
    Vec2 pagePoint(Vec2 world) const;
    std::string stats(bool reset);

  private:
    EngineServices services();
    void boot();
    /// Checks the next unchecked scene when the page is idle, then the one after it, and so on.
    void checkWhenIdle();
    /// Checks that the next unchecked scene's assets load; false with `error` naming what is missing.
    bool checkNextScene(std::string& error);

    GameSettings settings_;
    WebCanvas canvas_;
    std::unique_ptr<PreferenceStore> store_;
    std::unique_ptr<DocumentStore> history_;
    std::unique_ptr<AssetLoader> assets_;
    EngineConfig config_;
    std::unique_ptr<FrameDriver> driver_;
    std::vector<SceneEntry> unchecked_; ///< scenes whose assets have not been checked yet
    bool booted_ = false;               ///< the first scene is built (in the task after start)
    bool checking_ = false;             ///< the idle-time checks of the other scenes have begun
    bool failed_ = false;               ///< a scene's asset is missing: the page says so and stops

    // For the benchmarks: what the animation frames cost since the last reset.
    long long animationFrames_ = 0;
    long long engineFramesBefore_ = 0; ///< the loop's count at the last reset
    long long framesDrawn_ = 0;
    double busyMs_ = 0.0;
    double drawMs_ = 0.0;
};
