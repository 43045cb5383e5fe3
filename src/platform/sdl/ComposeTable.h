// The X input method's compose table: as SDL starts the video system on X11 (and on Wayland, through
// xkbcommon), the locale's table of compose sequences, thousands of lines, is read and parsed, 10 to
// 15 ms of a start. The game takes no typed text, so SDL starts with an empty table instead; the
// player's own setting is put back as soon as SDL has started, for what the game opens (a browser
// showing a store page) to find it.
#pragma once

#include <optional>
#include <string>

class EmptyComposeTable {
  public:
    /// Points XCOMPOSEFILE at an empty file, keeping what it held. Environment changes are unsafe beside
    /// other threads: make this before the game starts any.
    EmptyComposeTable();
    /// Puts back what XCOMPOSEFILE held (nothing, or the player's file); once, with no other thread running.
    void restore();
    ~EmptyComposeTable() { restore(); }
    EmptyComposeTable(const EmptyComposeTable&) = delete;
    EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

  private:
    bool set_ = false;
    std::optional<std::string> before_; ///< the player's value; none: it was not set
};
