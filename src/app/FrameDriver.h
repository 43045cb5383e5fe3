// Runs the engine a frame at a time for the app: writes each frame's trace events, and in a window
// draws the frame and keeps real time.
#pragma once

#include "engine/Engine.h"

#include <fstream>
#include <memory>

class SdlBackend;

class FrameDriver {
public:
    /// `trace` may be null (no trace); `window` may be null (headless).
    FrameDriver(Engine& engine, std::ostream* trace, SdlBackend* window);

    /// Boots scene 0 and writes its events.
    void boot();
    /// Runs one frame with `input`; false once the game asked to quit.
    bool step(const InputFrame& input);
    Engine& engine() { return engine_; }
    SdlBackend* window() { return window_; }
    long long framesRun() const { return framesRun_; }
    long long sceneLoads() const { return sceneLoads_; }

private:
    void writeEvents();

    Engine& engine_;
    std::ostream* trace_;
    SdlBackend* window_;
    DrawList drawList_;
    long long framesRun_ = 0;
    long long sceneLoads_ = 0;
};
