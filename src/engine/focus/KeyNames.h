// The names of keys and pad buttons, as scripts write them and the trace records them ("Enter",
// "Shift+Tab", "DpadUp"), and what each one does to the focus.
#pragma once

#include "engine/Input.h"

#include <optional>
#include <string>
#include <string_view>

/// What a key or pad button asks of the screen.
enum class KeyAction { None, Next, Previous, Up, Down, Left, Right, Press, Back };

/// A key by name; "Shift+Tab" is Tab with Shift held. None for a name the game does not know.
std::optional<KeyInput> keyNamed(std::string_view name);
std::optional<KeyInput> padButtonNamed(std::string_view name);
/// The name of the key or pad button of `input` (without "Shift+").
std::string keyName(const KeyInput& input);
/// Every name keyNamed and padButtonNamed take, for messages ("Up, Down, ...").
std::string keyNames();
std::string padButtonNames();

KeyAction actionOf(const KeyInput& input);
