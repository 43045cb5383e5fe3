// The one loop of every run: a window's play, a script (headless or in a window), the monkey and the
// browser's animation frames all step the game through here. A frame runs the engine, writes its trace
// events, has a newly loaded scene ready before it is drawn, draws only when what is shown changed, and
// in a window keeps real time. A quit ends the run, or starts the game over where a run goes on (the
// monkey, a page the player stays on).
#pragma once

#include "app/RestPacing.h"
#include "engine/Engine.h"
#include "engine/Window.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

class FrameDriver {
public:
    using EngineMaker = std::function<std::unique_ptr<Engine>()>;
    /// Takes one trace line (JSON, no newline); false once it could not be written, which ends the run.
    using TraceWriter = std::function<bool(const std::string& line)>;
    using Clock = std::chrono::steady_clock;

    /// `makeEngine` builds the game for a run (again for each restart); `trace` may be empty (no trace).
    FrameDriver(Window& window, EngineMaker makeEngine, TraceWriter trace = {});

    /// In a window, one line per frame to `stats` (frame, seconds since boot, step, draw and present
    /// milliseconds, whether it presented, the scene shown); null: none. Set before boot.
    void setFrameStats(std::ostream* stats);
    /// From now on a quit starts the game over as a new start of the app would (every object goes, the
    /// kept ones too; `resetRunState` clears what outlives objects; then `onRestart`), and the run goes on.
    void restartOnQuit(std::function<void()> resetRunState, std::function<void()> onRestart = {});

    /// Builds the game and boots scene 0, writing its events.
    void boot();
    /// Runs one frame with `input` and writes its events; false once the game asked to quit (and does not
    /// start over), or the trace could not be written.
    bool step(const InputFrame& input);
    /// Draws the game if what it shows, or the window, changed; true if it drew.
    bool show();
    /// A whole frame of a run: step, show and wait for the next frame's time.
    bool frame(const InputFrame& input);
    /// Plays with the window's input until the game quits or the window closes. At rest the window
    /// sleeps through frames (RestPacing) and runs those that fell due when it wakes, without input;
    /// a script, which gives input to frames by number, uses frame() and gets every frame at its time.
    void play();
    /// Runs the frames that `nowSeconds` on the caller's clock asks for since the last call, each with the
    /// window's input (at 60 Hz one; on a slow frame a few, at most kMostFramesAtOnce; the rest of a long
    /// stall is dropped rather than caught up). It does not show them. False once the game asked to quit
    /// (and does not start over).
    bool catchUp(double nowSeconds);

    static constexpr int kMostFramesAtOnce = 4;

    Engine& engine() { return *engine_; }
    Window& window() { return window_; }
    long long framesRun() const { return framesRun_; }
    /// Scene loads of every run so far (the first scene of a run is its start, not a load).
    long long sceneLoads() const { return sceneLoads_; }
    long long restarts() const { return restarts_; }
    /// Whether a trace line could not be written (the writer knows why).
    bool traceFailed() const { return traceFailed_; }

private:
    void startRun();
    void restart();
    void writeEvents();
    void prepareScene();
    void writeFrameStats(Clock::time_point began, Clock::time_point stepped, bool presented);
    /// step and show, with the frame's stats line; false once the game asked to quit.
    bool runFrame(const InputFrame& input);
    /// How many frames the window may sleep through after the frame just run with `input`.
    int framesToSleep(const InputFrame& input) const;

    Window& window_;
    EngineMaker makeEngine_;
    TraceWriter trace_;
    std::unique_ptr<Engine> engine_;
    bool restartOnQuit_ = false;
    std::function<void()> resetRunState_;
    std::function<void()> onRestart_;
    std::ostream* frameStats_ = nullptr;
    Clock::time_point booted_{};
    DrawList drawList_;
    std::uint64_t shownLook_ = 0; ///< the look hash of what the window shows
    long long framesRun_ = 0;
    long long sceneLoads_ = 0;
    long long restarts_ = 0;
    RestPacing restPacing_;
    long long framesSinceDrawn_ = 0;
    bool traceFailed_ = false;
    double lastCaughtUp_ = -1.0; ///< the caller's clock at the last catchUp
    double owed_ = 0.0;          ///< seconds of game time the caller's clock has run ahead of the game
};
