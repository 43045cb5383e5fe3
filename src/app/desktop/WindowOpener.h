// The window of a desktop run that is not headless, with what comes with it: the system's platform
// services and sound, its language and the player's folder for the game's files. It comes in two steps,
// made then opened, so that the game can read its files and check its scenes while the system opens the
// window. The browser build's command line (run under node, for replays) has no window and says so.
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
    /// The player's folder for the game of this identifier, made when asked for (ends with a separator;
    /// empty when the system gives none).
    std::function<std::string(const std::string& appIdentifier)> preferenceFolder;
};

/// Makes the window without opening it: its platform services (which can write lines already) and the
/// player's folder; false with `error` set when this build has no window.
bool makeWindow(OpenedWindow& made, std::string& error);
/// Opens the window made; false with `error` set when there can be none (or `beforeShowing` said no).
bool openWindow(const WindowOptions& options, OpenedWindow& made, std::string& error);
