// The browser build's command line runs under node for scripted and replay runs: it has no window (the
// browser's game is app/web).
#include "app/desktop/WindowOpener.h"

bool openWindow(const WindowOptions&, OpenedWindow&, std::string& error) {
    error = "this build has no window: run it with --headless (the browser build plays the game)";
    return false;
}
