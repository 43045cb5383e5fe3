/*
 * Turns the program's arguments into an Options value in two passes. The first walks the arguments
 * from left to right, checking the form and range of numbers and of a few fixed choices as they
 * are met. The second starts once the walk has ended and refuses combinations that do not go
 * together, so the order of the arguments does not matter to it. The first problem found ends the
 * parse with one message. File names and scene names are stored unchecked, for the caller to open
 * or look up.
 */
#include "app/desktop/CommandLine.h"

#include "app/desktop/Script.h"
#include "app/desktop/TerminalText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// The most events one monkey run takes: twice the long monkey's whole count, some hours of running. More
// is a typing error, and would run for ever.
constexpr long long kMostMonkeyEvents = 10'000'000;

// Succeeds only when the number uses up the whole text: "12x" stops at the x and fails, as do an
// empty text, a leading space or plus sign, and a value too large for a long long. After a failure
// `out` may still have been written ("12x" leaves 12), so use it only on true.
bool parseWhole(std::string_view text, long long& out) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace

std::string usageText() {
    return "usage:\n"
           "  brainwheel [--window WxH] [--renderer gpu|software] [--verbose]      play in a window\n"
           "             [--frame-stats FILE] [--art-cache DIR|off]\n"
           "  brainwheel [--headless] --script FILE [--trace FILE] [--dt S] [--seed N] [--prefs FILE]\n"
           "             [--lang CODE] [--scene N|NAME] [--settings FILE]\n"
           "  brainwheel --headless --monkey EVENTS --seed N [--trace FILE] [--prefs FILE] [--scene N|NAME]\n"
           "  brainwheel --help | --version\n";
}

std::optional<Options> parseCommandLine(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves `i` on to the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: "--script --trace" makes "--trace" the
        // script's name.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--window") {
            if (!value(text)) return std::nullopt;
            std::size_t x = text.find('x');
            long long w = 0, h = 0;
            // The missing x has to be tested first, because npos + 1 would wrap to 0. "800x600"
            // splits into 800 and 600; "800x600x2" fails, since "600x2" is not a whole number. The
            // bounds also make the casts to int below lossless.
            if (x == std::string::npos || !parseWhole(std::string_view(text).substr(0, x), w) ||
                !parseWhole(std::string_view(text).substr(x + 1), h) || w < 100 || h < 100 || w > 8192 || h > 8192) {
                error = "--window takes WIDTHxHEIGHT between 100 and 8192, not " + echoed(text);
                return std::nullopt;
            }
            options.windowWidth = static_cast<int>(w);
            options.windowHeight = static_cast<int>(h);
        } else if (arg == "--renderer") {
            if (!value(options.renderer)) return std::nullopt;
            if (options.renderer != "gpu" && options.renderer != "software") {
                error = "--renderer takes gpu or software, not " + echoed(options.renderer);
                return std::nullopt;
            }
        } else if (arg == "--script") {
            if (!value(options.script)) return std::nullopt;
        } else if (arg == "--trace") {
            if (!value(options.trace)) return std::nullopt;
        } else if (arg == "--frame-stats") {
            if (!value(options.frameStats)) return std::nullopt;
        } else if (arg == "--art-cache") {
            if (!value(options.artCache)) return std::nullopt;
            // An empty folder is refused because an empty artCache already means that the option
            // was not given.
            if (options.artCache.empty()) {
                error = "--art-cache takes a folder, or off";
                return std::nullopt;
            }
        } else if (arg == "--dt") {
            if (!value(text)) return std::nullopt;
            char* end = nullptr;
            double dt = std::strtod(text.c_str(), &end);
            // The range is written as a negated "inside" test so that "nan", which strtod accepts,
            // is refused too: its comparisons are all false.
            if (end == text.c_str() || *end != '\0' || !(dt >= kMinFrameSeconds && dt <= kMaxFrameSeconds)) {
                error = "--dt takes seconds from 0.0001 to 1, not " + echoed(text);
                return std::nullopt;
            }
            options.dt = dt;
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            long long seed = 0;
            if (!parseWhole(text, seed) || seed < 0) {
                error = "--seed takes a whole number of 0 or more, not " + echoed(text);
                return std::nullopt;
            }
            options.seed = static_cast<std::uint64_t>(seed);
        } else if (arg == "--prefs") {
            if (!value(options.prefs)) return std::nullopt;
        } else if (arg == "--lang") {
            if (!value(options.lang)) return std::nullopt;
        } else if (arg == "--scene") {
            if (!value(options.scene)) return std::nullopt;
        } else if (arg == "--settings") {
            if (!value(options.settings)) return std::nullopt;
        } else if (arg == "--monkey") {
            if (!value(text)) return std::nullopt;
            long long events = 0;
            // Zero is accepted and still counts as a monkey run, since later tests ask whether
            // monkeyEvents is set, not how large it is.
            if (!parseWhole(text, events) || events < 0) {
                error = "--monkey takes a number of events, not " + echoed(text);
                return std::nullopt;
            }
            if (events > kMostMonkeyEvents) {
                error = "--monkey takes at most " + std::to_string(kMostMonkeyEvents) + " events, not " + echoed(text);
                return std::nullopt;
            }
            options.monkeyEvents = events;
        } else {
            error = "unknown argument " + echoed(arg);
            return std::nullopt;
        }
    }
    if (options.monkeyEvents) {
        if (!options.headless) {
            error = "--monkey runs headless: add --headless";
            return std::nullopt;
        }
        if (!options.seed) {
            error = "--monkey needs --seed N";
            return std::nullopt;
        }
        if (!options.script.empty()) {
            error = "--monkey and --script cannot be combined";
            return std::nullopt;
        }
    }
    if (options.headless && !options.frameStats.empty()) {
        error = "--frame-stats times a window run: leave out --headless";
        return std::nullopt;
    }
    // Help and version are let through because the caller answers them before it starts a run.
    if (!options.monkeyEvents && options.headless && options.script.empty() && !options.help && !options.version) {
        error = "--headless needs --script FILE or --monkey EVENTS";
        return std::nullopt;
    }
    return options;
}
