// What a window shows, to tell whether the next frame must be drawn: it is drawn when nothing is up
// yet, when something besides the draw list changed what the window would show (its size, textures
// lost or sharper art), or when the list differs from the one up (its hash); otherwise the frame up
// stays. The same in every backend.
#pragma once

#include <cstdint>

class ShownFrame {
  public:
    /// The frame up no longer shows what the list would: the next one is drawn whatever its list.
    void outdate() { outdated_ = true; }
    bool mustDraw() const { return !shown_ || outdated_; }
    /// Whether a list of this hash would show exactly what is up.
    bool showsSame(std::uint64_t listHash) const { return !mustDraw() && listHash == hash_; }
    void drawn(std::uint64_t listHash) {
        shown_ = true;
        outdated_ = false;
        hash_ = listHash;
    }
    /// Whether anything has been drawn.
    bool shown() const { return shown_; }

  private:
    bool shown_ = false;
    bool outdated_ = false;
    std::uint64_t hash_ = 0;
};
