#include "app/desktop/DesktopStartup.h"

#include <cstdlib>
#include <sys/stat.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The environment of a desktop window's start: the browser build's command line (under node) never
// opens one, and phones start SDL in their own way.
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#define BRAINWHEEL_DESKTOP_ENVIRONMENT 1
#endif

namespace {

#ifdef BRAINWHEEL_DESKTOP_ENVIRONMENT
constexpr const char* kComposeVariable = "XCOMPOSEFILE";
constexpr const char* kEmptyComposeFile = "/dev/null";
constexpr const char* kWindowClass = "brainwheel";

void preventSessionBusAutolaunch() {
    if (sessionBusPresent(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"))) return;
    // libdbus's own word for "there is no session bus": connecting fails at once, nothing is launched.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
#endif

#ifdef __GLIBC__
constexpr int kOwnMappingFromBytes = 128 * 1024; ///< buffers of this size or more get a mapping of their own
#endif

} // namespace

bool sessionBusPresent(const char* address, const char* runtimeDir) {
    if (address && *address) return true;
    if (!runtimeDir || !*runtimeDir) return false;
    struct stat status{};
    const std::string socket = std::string(runtimeDir) + "/bus";
    return ::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

EmptyComposeTable::EmptyComposeTable() {
#ifdef BRAINWHEEL_DESKTOP_ENVIRONMENT
    if (const char* value = std::getenv(kComposeVariable)) before_ = value;
    set_ = ::setenv(kComposeVariable, kEmptyComposeFile, 1) == 0;
#endif
}

void EmptyComposeTable::restore() {
    if (!set_) return;
    set_ = false;
#ifdef BRAINWHEEL_DESKTOP_ENVIRONMENT
    if (before_)
        ::setenv(kComposeVariable, before_->c_str(), 1);
    else
        ::unsetenv(kComposeVariable);
#endif
}

ThreadCLocale::ThreadCLocale() : own_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {
    if (own_) uselocale(own_);
}

ThreadCLocale::~ThreadCLocale() {
    if (!own_) return;
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(own_);
}

DesktopStartup::DesktopStartup() {
#ifdef BRAINWHEEL_DESKTOP_ENVIRONMENT
    preventSessionBusAutolaunch(); // before SDL asks for the bus
    ::setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
#endif
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFromBytes);
#endif
}
