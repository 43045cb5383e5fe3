// A box a text must keep within, and what was done to make it fit. The rule itself (shrink to the box,
// then wrap or elide) lives with the text layout in the platform, which can measure glyphs; the engine
// asks it through Platform::fitText, so the drawn text and the dump agree.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

/// How a text that does not fit its box is made to fit.
enum class TextFit : std::uint8_t {
    None,           ///< no box: drawn as given, wherever it runs
    Shrink,         ///< its lines shrink (down to the smallest size), then the lines that still overflow are elided
    ShrinkThenWrap, ///< shrinks as one line first; too long even at the smallest size, it wraps at the largest size that fits
    WrapThenShrink, ///< wraps at its box's width first and shrinks only while the wrapped lines do not fit
};

/// A text's room, in text pixels (a line is the text's font size high).
struct TextBox {
    float width = 0.0f;
    float height = 0.0f;
    TextFit fit = TextFit::None;
    /// The least line height the text may shrink to; 0 keeps its own size (it only wraps or elides).
    float smallestPixels = 0.0f;

    bool active() const { return fit != TextFit::None && width > 0.0f && height > 0.0f; }
};

/// What the platform is asked to fit.
struct TextFitRequest {
    std::string text;        ///< UTF-8
    float fontPixels = 32.0f; ///< the line height the text asks for
    bool bold = true;
    TextBox box;
};

/// A text made to fit: what to draw and how it came about.
struct FittedText {
    std::string text;         ///< the lines to draw, joined by '\n' (elided lines end in "…")
    float fontPixels = 32.0f; ///< the line height used
    int lines = 1;
    float width = 0.0f;       ///< the widest line, text pixels
    float height = 0.0f;      ///< lines x line height
    bool measured = false;    ///< false: the platform cannot measure text, so the text is as given
    bool shrunk = false;
    bool wrapped = false;     ///< broken into more lines than it has
    bool elided = false;

    /// Whether the text draws as it was given (then the caller draws it exactly as without a box).
    bool asGiven() const { return !shrunk && !wrapped && !elided; }
};

/// The name of a policy, as the dump writes it.
const char* textFitName(TextFit fit);
/// The dump's account of a fit: the policy and smallest size, and the size, lines and width it came to.
nlohmann::ordered_json describeFit(const TextBox& box, const FittedText& fitted);
