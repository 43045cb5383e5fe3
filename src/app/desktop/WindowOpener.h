// The window of a desktop run that is not headless, with what comes with it: the system's platform
// services and sound, its language and the player's folder for the game's files. The browser build's
// command line (run under node, for replays) has no window and says so.
#pragma once

#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/Window.h"
#include "platform/sdl/WindowOptions.h"

#include <functional>
#include <memory>
#include <string>

struct OpenedWindow {
    std::unique_ptr<Window> window;
    Platform* platform = nullptr;
    AudioOutput* audio = nullptr;
    std::string language;         ///< the system's preferred language ("en", "ru-RU", ...)
    /// The folder, made when first asked for (ends with a separator; empty when the system gives none).
    std::function<std::string()> preferenceFolder;
};

/// Opens the window; false with `error` set when there can be none.
bool openWindow(const WindowOptions& options, OpenedWindow& opened, std::string& error);
