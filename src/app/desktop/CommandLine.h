// The command line of design.md: play in a window, run a script (headless or in a window), or the monkey.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool verbose = false; ///< the game's diagnostic lines on stderr too
    int windowWidth = 0; ///< 0: from the settings
    int windowHeight = 0;
    std::string renderer;  ///< "gpu", "software" or empty
    std::string script;
    std::string trace;
    std::string frameStats; ///< a window run writes one line per frame here
    std::string artCache;   ///< where a window run keeps rasterised art: a folder, "off", or empty (the desktop's)
    double dt = 1.0 / 60.0;
    std::optional<std::uint64_t> seed;
    std::string prefs;
    std::string lang;
    std::string scene;     ///< index or name, loaded at the end of the first frame
    std::string settings;
    std::string date;      ///< "YYYY-MM-DD": the local date the run plays on
    std::optional<long long> monkeyEvents;
};

/// Parses argv; on a bad argument returns nullopt with `error` set.
std::optional<Options> parseCommandLine(int argc, char** argv, std::string& error);
std::string usageText();
