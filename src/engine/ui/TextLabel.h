// A text in its object's rectangle: UTF-8 (any script the fonts hold: Latin, Cyrillic, Greek, Chinese),
// a font size in pixels, a colour, an alignment on both axes, and wrapping at the rectangle's width.
// Scale and rotation of the rectangle apply to the text as drawn.
#pragma once

#include "engine/drawing/TextFit.h"
#include "engine/ui/UiGraphic.h"

#include <string>

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class TextLabel final : public UiGraphic {
public:
    TextLabel() { catchesPresses = false; } // a caption never keeps a press from its button

    std::string text;
    float fontSize = 32.0f; ///< the height of a line in pixels, before scale
    HorizontalAlign horizontal = HorizontalAlign::Centre;
    VerticalAlign vertical = VerticalAlign::Middle;
    /// Breaks lines at the rectangle's width; otherwise a line runs past it.
    bool wrap = true;
    bool bold = false;
    /// A rim around the glyphs, drawn under their fill; in pixels of the font size, 0 = none.
    float rimPixels = 0.0f;
    Color rimColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// The room the text keeps within, in pixels before scale, placed at the alignment's point of the
    /// rectangle; a width or height of 0 takes the rectangle's. No fit (the default): drawn as given.
    TextBox box;

    /// The box with the rectangle's size filled in where it takes it.
    TextBox boxIn(Vec2 rectSize) const;
    /// The text as the platform fits it into its box in a rectangle of `rectSize` (as given without one).
    FittedText fitted(Vec2 rectSize) const;

    void draw(DrawList& list, const UiFrame& frame) const override;
    void hashLook(ChangeHash& hash) const override;
    void describe(nlohmann::ordered_json& entry) const override;
};
