// Runs the engine a frame at a time for the app: writes each frame's trace events, and in a window
// draws the frame and keeps real time.
#pragma once

#include "engine/Engine.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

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
    /// Runs one frame with `input`; false once the game asked to quit, or the trace cannot be written.
    bool step(const InputFrame& input);
    Engine& engine() { return engine_; }
    SdlBackend* window() { return window_; }
    long long framesRun() const { return framesRun_; }
    long long sceneLoads() const { return sceneLoads_; }
    /// Why the trace could not be written ("No space left on device"), or empty.
    const std::string& traceFailure() const { return traceFailure_; }

private:
    void writeEvents();
    void prepareScene();

    Engine& engine_;
    std::ostream* trace_;
    SdlBackend* window_;
    std::ostream* frameStats_ = nullptr;
    Clock::time_point booted_{};
    DrawList drawList_;
    std::uint64_t shownLook_ = 0; ///< the look hash of what the window shows
    long long framesRun_ = 0;
    long long sceneLoads_ = 0;
    std::string traceFailure_;
};
