// The browser build's command line runs under node for scripted and replay runs: it has no window (the
// browser's game is app/web).
#include "app/desktop/WindowOpener.h"

namespace {
constexpr const char* kNoWindow =
    "this build has no window: run it with --headless (the browser build plays the game)";
} // namespace

bool makeWindow(OpenedWindow&, std::string& error) {
    error = kNoWindow;
    return false;
}

bool openWindow(const WindowOptions&, OpenedWindow&, std::string& error) {
    error = kNoWindow;
    return false;
}
