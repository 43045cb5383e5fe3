// The game's one text look (assets/README.md, "Type"): bold white over an Ink rim a tenth of the line
// high, as the menu's art draws its titles. Every label and world text of a screen goes through here.
#pragma once

#include "engine/core/Math.h"
#include "engine/drawing/TextFit.h"

class TextLabel;
class WorldText;

struct TextStyle {
    /// The least line height a text of ours may shrink to, to fit its box (small print's floor).
    static constexpr float kSmallestPixels = 31.0f;

    /// The rim for a line of `linePixels`: a tenth of it, never under 3 px so small text keeps one.
    static float rimFor(float linePixels);
    /// Bold white with the Ink rim, at the label's font size.
    static void apply(TextLabel& label);
    /// Bold with the Ink rim; the colour is left to the caller (a fading text writes its own).
    static void apply(WorldText& text);
    /// Gives the text a box of `size` text pixels that it fits by `policy`, never under kSmallestPixels.
    static void fit(WorldText& text, Vec2 size, TextFit policy = TextFit::Shrink);
    /// Gives the label a box (its rectangle where `size` is 0) that it fits by `policy`.
    static void fit(TextLabel& label, TextFit policy = TextFit::Shrink, Vec2 size = Vec2(0.0f));
};
