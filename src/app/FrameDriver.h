// Runs the engine a frame at a time for the app: writes each frame's trace events, and in a window
// draws the frame and keeps real time.
#pragma once

#include "app/RestPacing.h"
#include "engine/Engine.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>

class SdlBackend;

class FrameDriver {
public:
    /// `trace` may be null (no trace); `window` may be null (headless).
    FrameDriver(Engine& engine, std::ostream* trace, SdlBackend* window);

    using Clock = std::chrono::steady_clock;

    /// In a window, one line per frame to `stats` (frame, seconds since boot, step, draw and present
    /// milliseconds, whether it presented, the scene shown); null: none. Set before boot.
    void setFrameStats(std::ostream* stats);
    /// Boots scene 0 and writes its events.
    void boot();
    /// Runs one frame with `input`; false once the game asked to quit. In a window that rests (below),
    /// the frames that fell due while it slept run here too, after it, without input.
    bool step(const InputFrame& input);
    /// Lets the window sleep through frames at rest (RestPacing); off by default, so that a script,
    /// which gives input to frames by number, gets every frame at its time.
    void setResting(bool on) { resting_ = on; }
    Engine& engine() { return engine_; }
    SdlBackend* window() { return window_; }
    long long framesRun() const { return framesRun_; }
    long long sceneLoads() const { return sceneLoads_; }

private:
    void writeEvents();
    void prepareScene();
    /// One frame: the engine's step, its events, and in a window the draw when something changed.
    void runFrame(const InputFrame& input);
    /// How many frames the window may sleep through after the frame just run with `input`.
    int framesToSleep(const InputFrame& input) const;

    Engine& engine_;
    std::ostream* trace_;
    SdlBackend* window_;
    std::ostream* frameStats_ = nullptr;
    Clock::time_point booted_{};
    DrawList drawList_;
    std::uint64_t shownLook_ = 0; ///< the look hash of what the window shows
    long long framesRun_ = 0;
    long long sceneLoads_ = 0;
    bool resting_ = false;
    RestPacing restPacing_;
    long long framesSinceDrawn_ = 0;
};
