/*
 * Turns a text box's policy and the outcome of fitting into the names and JSON fields of the dump,
 * without measuring or fitting anything itself.
 */
#include "engine/drawing/TextFit.h"

#include "engine/core/JsonNumbers.h"

const char* textFitName(TextFit fit) {
    switch (fit) {
    case TextFit::Shrink: return "shrink";
    case TextFit::ShrinkThenWrap: return "shrink, wrap";
    case TextFit::WrapThenShrink: return "wrap, shrink";
    // None leaves the switch and shares the final return, which also covers a value outside the
    // enumeration.
    case TextFit::None: break;
    }
    return "none";
}

nlohmann::ordered_json describeFit(const TextBox& box, const FittedText& fitted) {
    nlohmann::ordered_json fit;
    fit["policy"] = textFitName(box.fit);
    fit["smallest"] = jsonNumber(box.smallestPixels);
    fit["measured"] = fitted.measured;
    fit["pixels"] = jsonNumber(fitted.fontPixels);
    fit["lines"] = fitted.lines;
    fit["width"] = jsonNumber(fitted.width);
    fit["height"] = jsonNumber(fitted.height);
    fit["shrunk"] = fitted.shrunk;
    fit["wrapped"] = fitted.wrapped;
    fit["elided"] = fitted.elided;
    // The fitted text is written only when it differs in shape from the given one.
    if (!fitted.asGiven()) fit["shown"] = fitted.text;
    return fit;
}
