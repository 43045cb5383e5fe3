// The page around the game: its animation frames and idle time, the hooks it offers tests and benchmarks
// (window.brainwheel), its trace, its clock, and the message it shows when the game cannot go on.
#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>

/// Calls `frame` on every animation frame of the page with the page's clock in milliseconds.
void runOnAnimationFrames(std::function<void(double nowMs)> frame);
/// Calls `task` once, when the page is next idle (between frames, or within two seconds at the latest).
void runWhenIdle(std::function<void()> task);

/// What window.brainwheel asks the game.
struct PageHooks {
    std::function<std::string()> dump;       ///< the scene as JSON
    std::function<Vec2(Vec2 world)> pagePoint; ///< a world point as CSS pixels of the page
    std::function<std::string(bool reset)> stats;
};
void offerPageHooks(PageHooks hooks);

/// One line of the game's trace, kept by the page (window.brainwheel.trace).
void writePageTrace(const std::string& line);
/// The page's clock in milliseconds.
double pageClockMs();
/// Shows `message` on the page in place of the game.
void showPageFailure(const std::string& message);

/// Tells the page that the game is loaded (its first scene built). Browsers start sound only from a
/// gesture, so the page may ask for one touch first ("Tap to play"), and lets the game play on it.
void announceGameLoaded();
/// True once the page lets the game's frames run: at once where sound can start, else after the touch.
bool pageLetsGamePlay();
