// The game's one text look (assets/README.md, "Type"): bold white over an Ink rim a tenth of the line
// high, as the menu's art draws its titles. Every label and world text of a screen goes through here.
#pragma once

#include "engine/core/Math.h"

class TextLabel;
class WorldText;

struct TextStyle {
    /// The rim for a line of `linePixels`: a tenth of it, never under 3 px so small text keeps one.
    static float rimFor(float linePixels);
    /// Bold white with the Ink rim, at the label's font size.
    static void apply(TextLabel& label);
    /// Bold with the Ink rim; the colour is left to the caller (a fading text writes its own).
    static void apply(WorldText& text);
};
