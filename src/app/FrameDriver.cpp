#include "app/FrameDriver.h"

#include "platform/sdl/SdlBackend.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

double millisecondsBetween(FrameDriver::Clock::time_point from, FrameDriver::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

FrameDriver::FrameDriver(Engine& engine, std::ostream* trace, SdlBackend* window)
    : engine_(engine), trace_(trace), window_(window) {}

void FrameDriver::setFrameStats(std::ostream* stats) {
    frameStats_ = stats;
}

void FrameDriver::boot() {
    booted_ = Clock::now();
    if (frameStats_) {
        // The wall clock at boot lets a benchmark line the frames up with the moment it started the game.
        using namespace std::chrono;
        auto unixMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        *frameStats_ << "# boot_unix_ms " << unixMs << "\n# frame time_s step_ms draw_ms present_ms presented scene\n";
    }
    engine_.boot();
    writeEvents();
    sceneLoads_ = 0; // the first scene is the start, not a load
    prepareScene();
}

void FrameDriver::prepareScene() {
    if (!window_) return;
    engine_.collectDrawList(drawList_);
    window_->prepareScene(engine_.assets().sceneImages(), engine_.assets().sceneClipFiles(), drawList_);
}

bool FrameDriver::step(const InputFrame& input) {
    const Clock::time_point began = Clock::now();
    engine_.runFrame(input);
    ++framesRun_;
    const long long loadsBefore = sceneLoads_;
    writeEvents();
    if (sceneLoads_ != loadsBefore) prepareScene(); // before the new scene's first frame is drawn
    if (window_) {
        const Clock::time_point stepped = Clock::now();
        // The list is made and drawn only when something it is made from has changed.
        bool presented = false;
        std::uint64_t look = engine_.lookHash();
        if (look != shownLook_ || window_->needsRedraw()) {
            engine_.collectDrawList(drawList_);
            presented = window_->present(drawList_);
            shownLook_ = look;
        }
        if (frameStats_) {
            const Clock::time_point done = Clock::now();
            SdlBackend::PresentTimes times = window_->lastPresentTimes();
            if (!presented) times = {};
            double collectMs = millisecondsBetween(stepped, done) - times.drawMs - times.presentMs;
            char line[160];
            std::snprintf(line, sizeof line, "%lld %.4f %.3f %.3f %.3f %d %d\n", engine_.frame(),
                          millisecondsBetween(booted_, began) / 1000.0, millisecondsBetween(began, stepped),
                          collectMs + times.drawMs, times.presentMs, presented ? 1 : 0, engine_.sceneIndex());
            *frameStats_ << line;
        }
        window_->waitForNextFrame(engine_.frameSeconds());
    }
    return !engine_.quitRequested() && traceFailure_.empty();
}

void FrameDriver::writeEvents() {
    for (const TraceEvent& event : engine_.drainEvents()) {
        if (event.type() == "scene") ++sceneLoads_;
        if (!trace_ || !traceFailure_.empty()) continue;
        // Each line reaches the file at once, so a run that is killed keeps every line up to its end.
        errno = 0;
        *trace_ << event.toLine() << '\n';
        trace_->flush();
        if (!*trace_) traceFailure_ = errno ? std::strerror(errno) : "a write failed";
    }
}
