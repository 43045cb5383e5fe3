// Messages for the terminal carry names and paths from scripts and the command line: a control character
// among them (an escape sequence that retitles the window or clears the screen, a bell) is shown as
// \xNN instead of being acted on by the terminal; a value echoed back is cut short, so a mistyped 100 KB
// argument does not fill the terminal.
#pragma once

#include <string>
#include <string_view>

/// `text` with C0 and C1 control characters, DEL and bytes that are no UTF-8 written as \xNN (the
/// newlines that end lines kept when `keepNewlines`).
std::string printable(std::string_view text, bool keepNewlines = true);

/// The longest part of a value that a message echoes, in bytes.
constexpr std::size_t kMostEchoedBytes = 200;
/// `value` in double quotes for a message; past kMostEchoedBytes it is cut (between characters) and
/// says how long it was: "aaaa..." (100000 bytes).
std::string echoed(std::string_view value);
