/*
 * Keeps a `Platform` and a `SilentAudio` in one `State` allocated by the constructor; `platform`
 * and `audio` return references into it that last as long as the backend.
 */
#include "platform/sdl/SdlBackend.h"

struct SdlBackend::State {
    Platform platform;
    SilentAudio audio;
};

SdlBackend::SdlBackend() : state_(std::make_unique<State>()) {}
// Defined here, where `State` is complete, because the `unique_ptr` must be able to delete it.
SdlBackend::~SdlBackend() = default;
bool SdlBackend::open(const WindowOptions&, std::string& error) {
    error = "the window backend is not built yet";
    return false;
}
Platform& SdlBackend::platform() { return state_->platform; }
AudioOutput& SdlBackend::audio() { return state_->audio; }
std::string SdlBackend::systemLanguage() const { return "en"; }
std::string SdlBackend::preferenceFolder() const { return ""; }
bool SdlBackend::pollInput(InputFrame&) { return false; }
void SdlBackend::present(const DrawList&, bool) {}
bool SdlBackend::saveScreenshot(const std::string&, std::string& error) {
    error = "no window";
    return false;
}
void SdlBackend::waitForNextFrame(double) {}
