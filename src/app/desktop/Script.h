// Automation scripts: one command a line, '#' starts a comment. The whole script is parsed before
// anything runs; a line that cannot be parsed stops the start with "script:LINE: message".
#pragma once

#include "engine/Input.h"

#include <optional>
#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind { Frames, Wait, Down, Up, Move, Click, Tap, Press, Slide, Back, Key, Load, Dump, Shot };
    Kind kind = Kind::Frames;
    int line = 0;
    long long count = 0;   ///< frames
    double seconds = 0.0;  ///< wait
    float x = 0, y = 0;    ///< pointer commands, world point
    float value = 0;       ///< slide
    std::string text;      ///< press/slide name, load target, dump/shot file
    KeyInput key;          ///< key and pad commands: the key or button (its `down` unset)
};

/// The longest a command may run, in seconds of frame time: a day. Longer ones are typing errors.
constexpr double kMaxCommandSeconds = 86400.0;
/// The frame time a run may be given with --dt, in seconds.
constexpr double kMinFrameSeconds = 0.0001;
constexpr double kMaxFrameSeconds = 1.0;

/// Parses a whole script for a run of `frameSeconds` a frame; on the first bad line returns nullopt with
/// `error` = "script:LINE: message".
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& source, std::string& error,
                                                      double frameSeconds = 1.0 / 60.0);
