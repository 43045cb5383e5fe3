#include "platform/sdl/SessionBus.h"

#include <cstdlib>
#include <sys/stat.h>

bool sessionBusPresent(const char* address, const char* runtimeDir) {
    if (address && *address) return true;
    if (!runtimeDir || !*runtimeDir) return false;
    struct stat status{};
    const std::string socket = std::string(runtimeDir) + "/bus";
    return ::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

void preventSessionBusAutolaunch() {
    if (sessionBusPresent(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"))) return;
    // libdbus's own word for "there is no session bus": connecting fails at once, nothing is launched.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
