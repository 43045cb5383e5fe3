#include "app/FrameDriver.h"

#include "platform/sdl/SdlBackend.h"

FrameDriver::FrameDriver(Engine& engine, std::ostream* trace, SdlBackend* window)
    : engine_(engine), trace_(trace), window_(window) {}

void FrameDriver::boot() {
    engine_.boot();
    writeEvents();
    sceneLoads_ = 0; // the first scene is the start, not a load
}

bool FrameDriver::step(const InputFrame& input) {
    engine_.runFrame(input);
    ++framesRun_;
    writeEvents();
    if (window_) {
        engine_.collectDrawList(drawList_);
        window_->present(drawList_);
        window_->waitForNextFrame(engine_.frameSeconds());
    }
    return !engine_.quitRequested();
}

void FrameDriver::writeEvents() {
    for (const TraceEvent& event : engine_.drainEvents()) {
        if (event.type() == "scene") ++sceneLoads_;
        if (trace_) *trace_ << event.toLine() << '\n';
    }
}
