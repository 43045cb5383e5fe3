#include "platform/common/TextFitting.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kTolerance = 1e-4f; ///< a line exactly as wide as its box fits
const std::string kEllipsis = "\xE2\x80\xA6"; // "…"

/// A layout at one size: its lines' texts and widths in text pixels.
struct Laid {
    std::vector<std::string> lines;
    float widest = 0.0f;
};

class Fitter {
  public:
    Fitter(const TextFitRequest& request, const TextMeasurer& measurer, float measuredLinePixels)
        : request_(request), box_(request.box), measurer_(measurer), reference_(measuredLinePixels) {}

    FittedText fit() const {
        const float given = request_.fontPixels;
        const float smallest = box_.smallestPixels > 0.0f ? std::min(box_.smallestPixels, given) : given;
        const Laid hard = layout(given, false);
        const int hardLines = static_cast<int>(hard.lines.size());

        // One line a paragraph, as large as the box allows.
        if (box_.fit != TextFit::WrapThenShrink) {
            float size = given;
            if (hard.widest > 0.0f) size = std::min(size, given * box_.width / hard.widest);
            size = std::min(size, box_.height / static_cast<float>(hardLines));
            // tenths when it shrinks (sizes read plainly in a dump); a text that fits keeps its own size
            if (size < given - kTolerance) size = std::floor(size * 10.0f + kTolerance) / 10.0f;
            if (size >= smallest - kTolerance) return result(layout(size, false), size, hardLines, false);
            if (box_.fit == TextFit::Shrink) return elided(layout(smallest, false), smallest, hardLines);
        }
        // Wrapped at the box's width, at the largest size (in whole pixels from its own) whose lines fit.
        for (float size = given; size > smallest - kTolerance; size -= 1.0f) {
            const Laid wrapped = layout(size, true);
            if (fits(wrapped, size)) return result(wrapped, size, hardLines, false);
        }
        if (smallest < given) {
            const Laid wrapped = layout(smallest, true);
            if (fits(wrapped, smallest)) return result(wrapped, smallest, hardLines, false);
        }
        return elided(layout(smallest, true), smallest, hardLines);
    }

  private:
    float widthAt(const std::string& line, float size) const {
        float width = 0.0f;
        for (const TextLine& laid : layoutText(line, 0.0f, measurer_))
            width = std::max(width, laid.width);
        return width * size / reference_;
    }

    Laid layout(float size, bool wrap) const {
        Laid laid;
        const float wrapAt = wrap ? box_.width * reference_ / size : 0.0f;
        for (const TextLine& line : layoutText(request_.text, wrapAt, measurer_)) {
            std::string text;
            for (const TextRun& run : line.runs)
                text += run.text;
            laid.lines.push_back(std::move(text));
            laid.widest = std::max(laid.widest, line.width * size / reference_);
        }
        return laid;
    }

    bool fits(const Laid& laid, float size) const {
        return laid.widest <= box_.width * (1.0f + kTolerance) &&
               static_cast<float>(laid.lines.size()) * size <= box_.height * (1.0f + kTolerance);
    }

    /// The lines cut to the box: as many as its height holds (one at least), each too wide, and the
    /// last kept when some were left out, shortened to end in "…".
    FittedText elided(Laid laid, float size, int hardLines) const {
        const std::size_t room =
            std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(box_.height / size + kTolerance)));
        const bool dropped = laid.lines.size() > room;
        if (dropped) laid.lines.resize(room);
        bool cut = dropped;
        laid.widest = 0.0f;
        for (std::size_t i = 0; i < laid.lines.size(); ++i) {
            std::string& line = laid.lines[i];
            const bool marked = dropped && i + 1 == laid.lines.size();
            if (marked || widthAt(line, size) > box_.width * (1.0f + kTolerance)) {
                line = shortened(line, size);
                cut = true;
            }
            laid.widest = std::max(laid.widest, widthAt(line, size));
        }
        return result(laid, size, hardLines, cut);
    }

    /// The longest start of `line` that fits with "…" after it (just "…" when nothing does).
    std::string shortened(const std::string& line, float size) const {
        std::u32string kept = decodeUtf8(line);
        auto withMark = [&] {
            std::string text;
            for (char32_t c : kept)
                appendUtf8(text, c);
            return text + kEllipsis;
        };
        while (!kept.empty() && (kept.back() == U' ' || widthAt(withMark(), size) > box_.width * (1.0f + kTolerance)))
            kept.pop_back();
        while (!kept.empty() && kept.back() == U' ')
            kept.pop_back();
        return withMark();
    }

    FittedText result(const Laid& laid, float size, int hardLines, bool elided) const {
        FittedText fitted;
        fitted.measured = true;
        for (std::size_t i = 0; i < laid.lines.size(); ++i) {
            if (i > 0) fitted.text += '\n';
            fitted.text += laid.lines[i];
        }
        fitted.fontPixels = size;
        fitted.lines = static_cast<int>(laid.lines.size());
        fitted.width = laid.widest;
        fitted.height = static_cast<float>(fitted.lines) * size;
        fitted.shrunk = size < request_.fontPixels - kTolerance;
        fitted.wrapped = fitted.lines > hardLines;
        fitted.elided = elided;
        if (fitted.asGiven()) fitted.text = request_.text; // exactly as it was given (held-back spaces and all)
        return fitted;
    }

    const TextFitRequest& request_;
    const TextBox& box_;
    const TextMeasurer& measurer_;
    float reference_;
};

} // namespace

FittedText fitText(const TextFitRequest& request, const TextMeasurer& measurer, float measuredLinePixels) {
    if (!request.box.active() || request.text.empty() || !(request.fontPixels > 0.0f) ||
        !(measuredLinePixels > 0.0f)) {
        FittedText given;
        given.text = request.text;
        given.fontPixels = request.fontPixels;
        given.lines = 1 + static_cast<int>(std::count(request.text.begin(), request.text.end(), '\n'));
        given.height = static_cast<float>(given.lines) * request.fontPixels;
        given.measured = true;
        return given;
    }
    return Fitter(request, measurer, measuredLinePixels).fit();
}

std::string TextFitCache::keyOf(const TextFitRequest& request) {
    std::string key = request.text;
    for (float value : {request.fontPixels, request.box.width, request.box.height, request.box.smallestPixels}) {
        key += '\x1f';
        key += std::to_string(value);
    }
    key += static_cast<char>('0' + static_cast<int>(request.box.fit));
    key += request.bold ? 'b' : 'r';
    return key;
}
