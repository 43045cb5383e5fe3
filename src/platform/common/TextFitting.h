// The one rule that makes a text fit its box, the same in every backend: the text shrinks (never under
// its box's smallest size), wraps when its policy lets it, and what still overflows is elided with "…".
// Widths come from the backend's own measurer at one reference line height and scale with the size,
// so a fit does not depend on the window's size.
#pragma once

#include "engine/drawing/TextFit.h"
#include "platform/common/TextLayout.h"

#include <cstddef>
#include <string>
#include <unordered_map>

/// Fits `request.text` into `request.box`; `measurer` measures texts at a line height of
/// `measuredLinePixels`. A request without an active box comes back as given.
FittedText fitText(const TextFitRequest& request, const TextMeasurer& measurer, float measuredLinePixels);

/// Fits already made, by request: a screen asks for the same texts frame after frame.
class TextFitCache {
  public:
    static constexpr std::size_t kMostFits = 512; ///< past this the cache starts again

    template <typename Fit>
    const FittedText& get(const TextFitRequest& request, Fit&& fit) {
        std::string key = keyOf(request);
        auto found = fits_.find(key);
        if (found != fits_.end()) return found->second;
        if (fits_.size() >= kMostFits) fits_.clear();
        return fits_.emplace(std::move(key), fit()).first->second;
    }
    /// Forgets every fit (the fonts changed).
    void clear() { fits_.clear(); }

  private:
    static std::string keyOf(const TextFitRequest& request);
    std::unordered_map<std::string, FittedText> fits_;
};
