/*
 * Turns key and pad button names into KeyInput values and back, and maps an input to the focus
 * action it asks for. Two constant tables pair values with names and serve the lookups in both
 * directions as well as the lists for messages, so a new row reaches all of them. Where an input
 * carries both a key and a button, the key is tried first, in naming and in acting alike.
 */
#include "engine/focus/KeyNames.h"

#include <array>
#include <utility>

namespace {

// The size must match the rows. More rows than the size do not compile; fewer leave a last pair
// with an empty name, which keyNamed("") would match.
constexpr std::array<std::pair<Key, std::string_view>, 9> kKeys{{
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Tab, "Tab"},
    {Key::Enter, "Enter"},
    {Key::Space, "Space"},
    {Key::Escape, "Escape"},
    {Key::Backspace, "Backspace"},
}};

constexpr std::array<std::pair<PadButton, std::string_view>, 10> kPadButtons{{
    {PadButton::A, "A"},
    {PadButton::B, "B"},
    {PadButton::Start, "Start"},
    {PadButton::Back, "Back"},
    {PadButton::LeftShoulder, "LeftShoulder"},
    {PadButton::RightShoulder, "RightShoulder"},
    {PadButton::DpadUp, "DpadUp"},
    {PadButton::DpadDown, "DpadDown"},
    {PadButton::DpadLeft, "DpadLeft"},
    {PadButton::DpadRight, "DpadRight"},
}};

template <class Table> std::string joined(const Table& table) {
    std::string text;
    for (const auto& [value, name] : table) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

} // namespace

std::optional<KeyInput> keyNamed(std::string_view name) {
    KeyInput input;
    constexpr std::string_view kShift = "Shift+";
    // The prefix is taken off once, and any key in the table may follow: "Shift+Up" gives Up with
    // shift set, "Shift+Shift+Tab" matches nothing.
    if (name.starts_with(kShift)) {
        input.shift = true;
        name.remove_prefix(kShift.size());
    }
    for (const auto& [key, keyName] : kKeys)
        if (keyName == name) {
            input.key = key;
            return input;
        }
    return std::nullopt;
}

std::optional<KeyInput> padButtonNamed(std::string_view name) {
    for (const auto& [button, buttonName] : kPadButtons)
        if (buttonName == name) {
            KeyInput input;
            input.pad = button;
            return input;
        }
    return std::nullopt;
}

std::string keyName(const KeyInput& input) {
    // No row holds None, so an input without a key falls through to the pad buttons, and one with
    // neither is "None".
    for (const auto& [key, name] : kKeys)
        if (key == input.key) return std::string(name);
    for (const auto& [button, name] : kPadButtons)
        if (button == input.pad) return std::string(name);
    return "None";
}

// Shift+Tab is added by hand because Tab is the one key whose action depends on shift.
std::string keyNames() { return joined(kKeys) + ", Shift+Tab"; }

std::string padButtonNames() { return joined(kPadButtons); }

KeyAction actionOf(const KeyInput& input) {
    switch (input.key) {
    case Key::Up: return KeyAction::Up;
    case Key::Down: return KeyAction::Down;
    case Key::Left: return KeyAction::Left;
    case Key::Right: return KeyAction::Right;
    case Key::Tab: return input.shift ? KeyAction::Previous : KeyAction::Next;
    case Key::Enter:
    case Key::Space: return KeyAction::Press;
    case Key::Escape:
    case Key::Backspace: return KeyAction::Back;
    case Key::None: break;
    }
    switch (input.pad) {
    case PadButton::A:
    case PadButton::Start: return KeyAction::Press;
    case PadButton::B:
    case PadButton::Back: return KeyAction::Back;
    case PadButton::LeftShoulder: return KeyAction::Previous;
    case PadButton::RightShoulder: return KeyAction::Next;
    case PadButton::DpadUp: return KeyAction::Up;
    case PadButton::DpadDown: return KeyAction::Down;
    case PadButton::DpadLeft: return KeyAction::Left;
    case PadButton::DpadRight: return KeyAction::Right;
    case PadButton::None: break;
    }
    return KeyAction::None;
}
