// The desktop session bus, which SDL asks for at start (screen saver, input methods). Where none runs
// (a plain X server), libdbus starts one of its own, "autolaunch": a dbus-launch process that outlives
// the game until the display closes. The game must leave no process behind, so where no session bus is
// there, libdbus is told so before SDL starts; where one is, nothing changes and SDL uses it.
#pragma once

#include <string>

/// True when a session bus is there to use: an address in the environment, or the user's bus socket
/// in `runtimeDir` (XDG_RUNTIME_DIR/bus). Either argument may be null.
bool sessionBusPresent(const char* address, const char* runtimeDir);

/// Sets DBUS_SESSION_BUS_ADDRESS to "disabled:" when no session bus is there; call before SDL starts.
void preventSessionBusAutolaunch();
