/*
 * Makes an SDL window and, as a second step, opens it and reads the system's language.
 */
#include "app/desktop/WindowOpener.h"

#include "platform/sdl/SdlWindow.h"

bool makeWindow(OpenedWindow& made, std::string&) {
    auto window = std::make_unique<SdlWindow>();
    // These pointers and the folder function below refer to the window, so they last only as long
    // as it does.
    made.platform = &window->platform();
    made.audio = &window->audio();
    made.preferenceFolder = [sdl = window.get()](const std::string& app) {
        return sdl->preferenceFolder(app);
    };
    made.window = std::move(window);
    return true;
}

bool openWindow(const WindowOptions& options, OpenedWindow& made, std::string& error) {
    auto& window = static_cast<SdlWindow&>(*made.window);
    if (!window.open(options, error)) return false;
    made.language = window.systemLanguage();
    return true;
}
