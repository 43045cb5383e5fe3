// The window of a build that has none: the emscripten build of the command line, run under node for
// scripted and replay runs. Everything but --headless runs says so and stops; the browser's game is
// src/platform/web/WebMain.cpp.
#include "platform/sdl/SdlWindow.h"

#include <stdexcept>

struct SdlWindow::State {};

SdlWindow::SdlWindow() = default;
SdlWindow::~SdlWindow() = default;

bool SdlWindow::open(const WindowOptions&, std::string& error) {
    error = "this build has no window: run it with --headless (the browser build plays the game)";
    return false;
}

// Never reached: the app asks for nothing else before open() succeeded.
Platform& SdlWindow::platform() { throw std::logic_error("no window"); }
AudioOutput& SdlWindow::audio() { throw std::logic_error("no window"); }
std::string SdlWindow::systemLanguage() const { return "en"; }
std::string SdlWindow::preferenceFolder() const { return {}; }
bool SdlWindow::pollInput(InputFrame&) { return false; }
bool SdlWindow::present(const DrawList&, bool) { return false; }
void SdlWindow::prepareScene(const std::vector<const Image*>&, const std::vector<std::string>&, const DrawList&) {}
bool SdlWindow::needsRedraw() const { return false; }
SdlWindow::PresentTimes SdlWindow::lastPresentTimes() const { return {}; }
bool SdlWindow::saveScreenshot(const std::string&, std::string& error) {
    error = "this build has no window";
    return false;
}
void SdlWindow::waitForNextFrame(double) {}
long long SdlWindow::framesShown() const { return 0; }
std::string SdlWindow::rendererName() const { return "none"; }
void SdlWindow::setLayerCaching(bool) {}
