// The window of a build that has none: the emscripten build of the command line, run under node for
// scripted and replay runs. Everything but --headless runs says so and stops; the browser's game is
// src/platform/web/WebMain.cpp.
#include "platform/sdl/SdlBackend.h"

#include <stdexcept>

struct SdlBackend::State {};

SdlBackend::SdlBackend() = default;
SdlBackend::~SdlBackend() = default;

bool SdlBackend::open(const WindowOptions&, std::string& error) {
    error = "this build has no window: run it with --headless (the browser build plays the game)";
    return false;
}

// Never reached: the app asks for nothing else before open() succeeded.
Platform& SdlBackend::platform() { throw std::logic_error("no window"); }
AudioOutput& SdlBackend::audio() { throw std::logic_error("no window"); }
std::string SdlBackend::systemLanguage() const { return "en"; }
std::string SdlBackend::preferenceFolder() const { return {}; }
bool SdlBackend::pollInput(InputFrame&) { return false; }
bool SdlBackend::present(const DrawList&, bool) { return false; }
void SdlBackend::prepareScene(const std::vector<const Image*>&, const std::vector<std::string>&, const DrawList&) {}
bool SdlBackend::needsRedraw() const { return false; }
SdlBackend::PresentTimes SdlBackend::lastPresentTimes() const { return {}; }
bool SdlBackend::saveScreenshot(const std::string&, std::string& error) {
    error = "this build has no window";
    return false;
}
int SdlBackend::waitForFrames(double, int) { return 1; }
bool SdlBackend::idle() const { return false; }
long long SdlBackend::framesShown() const { return 0; }
std::string SdlBackend::rendererName() const { return "none"; }
void SdlBackend::setLayerCaching(bool) {}
