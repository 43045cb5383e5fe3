#include "app/desktop/WindowOpener.h"

#include "platform/sdl/SdlWindow.h"

bool openWindow(const WindowOptions& options, OpenedWindow& opened, std::string& error) {
    auto window = std::make_unique<SdlWindow>();
    if (!window->open(options, error)) return false;
    opened.platform = &window->platform();
    opened.audio = &window->audio();
    opened.language = window->systemLanguage();
    opened.preferenceFolder = [sdl = window.get()] { return sdl->preferenceFolder(); };
    opened.window = std::move(window);
    return true;
}
