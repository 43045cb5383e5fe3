/*
 * Turns script text into a list of ScriptCommand values without running any of them. parseScript
 * goes through the source line by line, drops the comment, splits the rest at white space and lets
 * the first word choose which arguments are expected. The small readers above it accept a word
 * only when the whole of it is a number. The first bad line sets `error` and discards what was
 * parsed so far. Names of scenes and objects are not looked up here, so they can still fail during
 * the run.
 */
#include "app/desktop/Script.h"

#include "app/desktop/TerminalText.h"
#include "engine/focus/KeyNames.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// strtod stops at the first character it cannot use, so "12px" fails the terminator test, and a
// word with no number at all leaves `end` at the start. The finite test refuses "inf", "nan" and
// overflow such as 1e999.
bool number(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(out);
}

/// A number that a float holds (a point or a slider value); larger ones are bad input, not infinity.
bool floatNumber(const std::string& text, float& out) {
    double value = 0;
    // Compared while still a double: 1e39 is refused here, before a cast that a float could not
    // hold.
    if (!number(text, value) || std::fabs(value) > FLT_MAX) return false;
    out = static_cast<float>(value);
    return true;
}

// from_chars reports a value too large for long long as an error and takes no leading plus sign.
// The pointer test refuses leftovers: "3.5" stops at the dot and fails.
bool whole(const std::string& text, long long& out) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& source, std::string& error,
                                                      double frameSeconds) {
    const double dt = std::clamp(frameSeconds, kMinFrameSeconds, kMaxFrameSeconds);
    // The cast truncates, so 1e-6 makes up for a quotient that rounding leaves just under a whole
    // number. At 1/60 s a frame the limit is 5184000 frames; at the shortest frame time, 0.0001 s,
    // it is 864000000.
    const auto maxFrames = static_cast<long long>(kMaxCommandSeconds / dt + 1e-6);
    using Kind = ScriptCommand::Kind;
    std::vector<ScriptCommand> commands;
    std::istringstream in(source);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // The cut is made at the first '#' even inside a word, so "press A#1" presses "A".
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& message) {
            error = "script:" + std::to_string(lineNumber) + ": " + message;
            return std::nullopt;
        };
        auto expectArgs = [&](std::size_t count, const char* form) -> bool {
            // w[0] is the command itself: "click 3 4" has three words for a count of 2.
            if (w.size() == count + 1) return true;
            error = "script:" + std::to_string(lineNumber) + ": expected \"" + form + "\"";
            return false;
        };
        ScriptCommand command;
        command.kind = Kind::Frames;
        command.line = lineNumber;
        const std::string& name = w[0];
        if (name == "frames") {
            if (!expectArgs(1, "frames N")) return std::nullopt;
            if (!whole(w[1], command.count) || command.count < 0)
                return fail("frames takes a whole number of 0 or more, not " + echoed(w[1]));
            if (command.count > maxFrames)
                return fail("frames takes at most a day of frame time (" + std::to_string(maxFrames) +
                            " frames), not " + echoed(w[1]));
            command.kind = Kind::Frames;
        } else if (name == "wait") {
            if (!expectArgs(1, "wait S")) return std::nullopt;
            if (!number(w[1], command.seconds) || command.seconds < 0)
                return fail("wait takes seconds of 0 or more, not " + echoed(w[1]));
            if (command.seconds > kMaxCommandSeconds)
                return fail("wait takes at most a day of frame time (86400 s), not " + echoed(w[1]));
            command.kind = Kind::Wait;
        } else if (name == "down" || name == "up" || name == "move" || name == "click" || name == "tap") {
            if (!expectArgs(2, (name + " X Y").c_str())) return std::nullopt;
            if (!floatNumber(w[1], command.x) || !floatNumber(w[2], command.y))
                return fail(name + " takes two numbers, not " + echoed(w[1] + " " + w[2]));
            command.kind = name == "down"   ? Kind::Down
                           : name == "up"   ? Kind::Up
                           : name == "move" ? Kind::Move
                           : name == "click" ? Kind::Click
                                            : Kind::Tap;
        } else if (name == "press") {
            if (!expectArgs(1, "press NAME")) return std::nullopt;
            command.kind = Kind::Press;
            command.text = w[1];
        } else if (name == "slide") {
            if (!expectArgs(2, "slide NAME VALUE")) return std::nullopt;
            if (!floatNumber(w[2], command.value)) return fail("slide takes a number, not " + echoed(w[2]));
            command.kind = Kind::Slide;
            command.text = w[1];
        } else if (name == "back") {
            if (!expectArgs(0, "back")) return std::nullopt;
            command.kind = Kind::Back;
        } else if (name == "key" || name == "pad") {
            if (!expectArgs(1, (name + (name == "key" ? " NAME" : " BUTTON")).c_str())) return std::nullopt;
            std::optional<KeyInput> key = name == "key" ? keyNamed(w[1]) : padButtonNamed(w[1]);
            if (!key)
                return fail("unknown " + std::string(name == "key" ? "key" : "pad button") + " " + echoed(w[1]) +
                            " (" + (name == "key" ? keyNames() : padButtonNames()) + ")");
            command.kind = Kind::Key;
            command.key = *key;
        } else if (name == "load") {
            if (!expectArgs(1, "load N|NAME")) return std::nullopt;
            command.kind = Kind::Load;
            command.text = w[1];
        } else if (name == "dump" || name == "shot") {
            if (!expectArgs(1, (name + " FILE").c_str())) return std::nullopt;
            command.kind = name == "dump" ? Kind::Dump : Kind::Shot;
            command.text = w[1];
        } else {
            return fail("unknown command " + echoed(name));
        }
        commands.push_back(std::move(command));
    }
    // A source of blank lines and comments gives an empty list, which is a success and not
    // nullopt.
    return commands;
}
