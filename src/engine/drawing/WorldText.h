// A text drawn in the world at its object's transform (a text mesh). `fontPixels` is the height of a
// line in design pixels at scale 1 (100 pixels = 1 world unit).
#pragma once

#include "engine/drawing/Renderer.h"
#include "engine/drawing/TextFit.h"

class WorldText final : public Renderer {
public:
    std::string text;
    Color color{1.0f};
    float fontPixels = 48.0f;
    Vec2 anchor{0.5f, 0.5f}; ///< which point of the text block sits at the origin (fractions, y down)
    float alignment = 0.5f;  ///< 0 left, 0.5 centre, 1 right
    bool bold = true;
    /// A rim around the glyphs, drawn under their fill; in pixels of the font size, 0 = none.
    float rimPixels = 0.0f;
    Color rimColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// The room the text keeps within, in text pixels at scale 1, placed by `anchor` as the text is;
    /// no fit (the default): drawn as given, however long.
    TextBox box;

    /// The text as the platform fits it into `box` (as given when it has none).
    FittedText fitted() const;

    void collect(DrawList& list) const override;
    void hashLook(ChangeHash& hash) const override;
    void describe(nlohmann::ordered_json& entry) const override;
};
