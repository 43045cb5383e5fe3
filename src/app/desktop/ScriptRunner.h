// Plays a parsed script on a frame driver: each command runs the frames design.md gives it.
#pragma once

#include "app/FrameDriver.h"
#include "app/desktop/Script.h"

#include <string>
#include <vector>

/// Runs `commands`; returns the exit code (0, or 2 with "script:LINE: message" on stderr).
int runScript(FrameDriver& driver, const std::vector<ScriptCommand>& commands);
