// The in-process headless fixture for scene tests: an engine on the headless backend with a memory
// preference store; build a scene, run frames or seconds, press and release at world points, and read
// what a player would have seen or heard (log lines, sounds, links, scene loads, stored values).
#pragma once

#include "engine/Engine.h"
#include "engine/core/Trace.h"
#include "platform/headless/HeadlessPlatform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SceneFixture {
public:
    /// An engine whose scene 0 is built by `build` (more scenes can be added with addScene).
    explicit SceneFixture(std::function<void(Engine&)> build = {}, std::uint64_t seed = 1);
    /// An engine on a full scene list (the game's own, for example); boots scene 0 unless told not to.
    SceneFixture(SceneList scenes, std::uint64_t seed, bool bootNow = true, double frameSeconds = 1.0 / 60.0);
    virtual ~SceneFixture();

    Engine& engine() { return *engine_; }
    HeadlessPlatform& platform() { return platform_; }
    PreferenceStore& store() { return store_; }
    AssetLoader& assets() { return assets_; }

    // --- running
    void frames(int count = 1);
    /// Runs frames for `seconds` of frame time (ceil(s / dt - 1e-6) frames).
    void wait(double seconds);
    /// Runs frames until `done` holds or `maxSeconds` pass; true if it held.
    bool runUntil(const std::function<bool()>& done, double maxSeconds = 30.0);

    // --- input, at world points; each runs one frame
    void down(float x, float y);
    void up(float x, float y);
    void move(float x, float y);
    void click(float x, float y);
    /// down, then up: two frames.
    void tap(float x, float y);
    /// Down and up where a script's `press` aims at the active object `name`: its hit area's centre,
    /// its screen control's or its position (two frames; fails the test if there is no such object).
    void press(const std::string& name);
    void back();
    /// A key ("Enter", "Shift+Tab") or pad button ("A", "DpadUp") down, then up: two frames.
    void key(const std::string& name);
    /// Moves the focus with `next` until it is on the active object `name`, then presses it with
    /// `press`, as a player without a pointer would (fails the test if the focus never gets there).
    void pressByKeys(const std::string& name, const std::string& next = "Tab", const std::string& press = "Enter");
    void pressByKeys(const SceneObject& target, const std::string& next = "Tab", const std::string& press = "Enter");
    /// The path of the object that has the focus; empty: none.
    std::string focused() const;
    /// From now on writes what runs as script lines (`frames N`, `key NAME`, `pad BUTTON`) to `script`,
    /// for a run of the real binary that plays the same; a touch or back press fails the test (a script
    /// of keys has none). Null stops; endScript() ends the last `frames` line.
    void recordScript(std::string* script);
    void endScript();

    // --- what happened (every event since the fixture was made, or since clearEvents)
    const std::vector<TraceEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    std::vector<std::string> logLines() const;
    /// Clip ids played, in order ("effect/10").
    std::vector<std::string> sounds() const;
    std::vector<std::string> urls() const;
    /// Indices of scenes loaded, in order.
    std::vector<int> sceneLoads() const;
    bool quitRequested() const { return engine_->quitRequested(); }
    bool hasLog(const std::string& line) const;
    /// Frame at which the first event of `type` whose text field matches happened; -1 if none.
    long long frameOf(const std::string& type, const std::string& text) const;

private:
    /// pointsText the pointer at a world point.
    void aimAt(float x, float y);
    void runWith(InputFrame input);
    void drain();

    HeadlessPlatform platform_;
    SilentAudio audio_;
    PreferenceStore store_;
    AssetLoader assets_;
    std::unique_ptr<Engine> engine_;
    std::vector<TraceEvent> events_;
    Vec2 pointer_{0.0f};
    bool held_ = false;
    std::string* script_ = nullptr;
    long long idleFrames_ = 0;
};
