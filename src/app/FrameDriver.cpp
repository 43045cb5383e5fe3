#include "app/FrameDriver.h"

#include "engine/core/Trace.h"

#include <cstdio>

namespace {

double millisecondsBetween(FrameDriver::Clock::time_point from, FrameDriver::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

FrameDriver::FrameDriver(Window& window, EngineMaker makeEngine, TraceWriter trace)
    : window_(window), makeEngine_(std::move(makeEngine)), trace_(std::move(trace)) {}

void FrameDriver::setFrameStats(std::ostream* stats) {
    frameStats_ = stats;
}

void FrameDriver::restartOnQuit(std::function<void()> resetRunState, std::function<void()> onRestart) {
    restartOnQuit_ = true;
    resetRunState_ = std::move(resetRunState);
    onRestart_ = std::move(onRestart);
}

void FrameDriver::boot() {
    booted_ = Clock::now();
    if (frameStats_) {
        // The wall clock at boot lets a benchmark line the frames up with the moment it started the game.
        using namespace std::chrono;
        auto unixMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        *frameStats_ << "# boot_unix_ms " << unixMs << "\n# frame time_s step_ms draw_ms present_ms presented scene\n";
    }
    startRun();
    owed_ = engine_->frameSeconds(); // the first call of catchUp runs the first frame
}

void FrameDriver::startRun() {
    engine_ = makeEngine_();
    engine_->boot();
    const long long loadsBefore = sceneLoads_;
    writeEvents();
    sceneLoads_ = loadsBefore; // the first scene is the start, not a load
    shownLook_ = 0;
    prepareScene();
}

void FrameDriver::restart() {
    ++restarts_;
    if (onRestart_) onRestart_();
    engine_.reset(); // every object goes, the kept ones too
    if (resetRunState_) resetRunState_();
    startRun();
}

void FrameDriver::prepareScene() {
    if (!window_.draws()) return;
    engine_->collectDrawList(drawList_);
    window_.prepareScene(engine_->assets().sceneImages(), engine_->assets().sceneClipFiles(), drawList_);
}

bool FrameDriver::step(const InputFrame& input) {
    engine_->runFrame(input);
    ++framesRun_;
    const long long loadsBefore = sceneLoads_;
    writeEvents();
    if (sceneLoads_ != loadsBefore) prepareScene(); // before the new scene's first frame is drawn
    if (traceFailed_) return false;
    if (!engine_->quitRequested()) return true;
    if (!restartOnQuit_) return false;
    restart();
    return true;
}

bool FrameDriver::show() {
    if (!window_.draws()) return false;
    // The list is made and drawn only when something it is made from, or the window, has changed.
    const bool redraw = window_.needsRedraw(); // asked every frame: a window may take in art here
    const std::uint64_t look = engine_->lookHash();
    if (look == shownLook_ && !redraw) return false;
    engine_->collectDrawList(drawList_);
    const Window::Presented presented = window_.present(drawList_);
    if (presented != Window::Presented::NotYet) shownLook_ = look;
    return presented == Window::Presented::Drawn;
}

bool FrameDriver::runFrame(const InputFrame& input) {
    const Clock::time_point began = Clock::now();
    const bool goesOn = step(input);
    if (!window_.draws()) return goesOn;
    const Clock::time_point stepped = Clock::now();
    const bool presented = show();
    framesSinceDrawn_ = presented ? 0 : framesSinceDrawn_ + 1;
    if (frameStats_) writeFrameStats(began, stepped, presented);
    return goesOn;
}

bool FrameDriver::frame(const InputFrame& input) {
    const bool goesOn = runFrame(input);
    if (window_.draws()) window_.waitForNextFrame(engine_->frameSeconds());
    return goesOn;
}

void FrameDriver::play() {
    for (;;) {
        InputFrame input;
        if (!window_.readInput(input)) return;
        if (!window_.draws()) {
            if (!step(input)) return;
            continue;
        }
        if (!runFrame(input)) return;
        // At rest the window sleeps through frames; those that fell due meanwhile had no input (it
        // would have woken the window), and run now, one after another, with the same frame time.
        const int due = window_.restFor(engine_->frameSeconds(), framesToSleep(input));
        InputFrame none;
        none.pointer = input.pointer;
        for (int i = 1; i < due; ++i)
            if (!runFrame(none)) return;
    }
}

int FrameDriver::framesToSleep(const InputFrame& input) const {
    RestSigns signs;
    signs.framesSinceDrawn = framesSinceDrawn_;
    signs.inputQuiet =
        !input.pointerDown && !input.pointerUp && !input.pointerHeld && !input.backDown && !input.key.any();
    signs.windowIdle = window_.atRest();
    if (signs.inputQuiet && signs.windowIdle)
        signs.framesUntilDue = engine_->framesUntilDue(restPacing_.longestSleepFrames(engine_->frameSeconds()));
    return restPacing_.framesToSleep(signs, engine_->frameSeconds());
}

bool FrameDriver::catchUp(double nowSeconds) {
    const double frameSeconds = engine_->frameSeconds();
    if (lastCaughtUp_ >= 0.0) owed_ += nowSeconds - lastCaughtUp_;
    lastCaughtUp_ = nowSeconds;
    // A frame starts a quarter frame early rather than a whole animation frame late (the display's
    // clock jitters around the game's).
    for (int frames = 0; owed_ >= frameSeconds * 0.75 && frames < kMostFramesAtOnce; ++frames) {
        owed_ -= frameSeconds;
        InputFrame input;
        window_.readInput(input);
        if (!step(input)) return false;
    }
    if (owed_ > frameSeconds) owed_ = 0.0; // far behind: go on from now
    return true;
}

void FrameDriver::writeFrameStats(Clock::time_point began, Clock::time_point stepped, bool presented) {
    const Clock::time_point done = Clock::now();
    Window::PresentTimes times = presented ? window_.lastPresentTimes() : Window::PresentTimes{};
    double collectMs = millisecondsBetween(stepped, done) - times.drawMs - times.presentMs;
    char line[160];
    std::snprintf(line, sizeof line, "%lld %.4f %.3f %.3f %.3f %d %d\n", engine_->frame(),
                  millisecondsBetween(booted_, began) / 1000.0, millisecondsBetween(began, stepped),
                  collectMs + times.drawMs, times.presentMs, presented ? 1 : 0, engine_->sceneIndex());
    *frameStats_ << line;
}

void FrameDriver::writeEvents() {
    for (const TraceEvent& event : engine_->drainEvents()) {
        if (event.type() == "scene") ++sceneLoads_;
        if (trace_ && !traceFailed_) traceFailed_ = !trace_(event.toLine());
    }
}
