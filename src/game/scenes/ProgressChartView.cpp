/*
 * Draws one game's chart inside a well, all of it below a single object that can be thrown away
 * and built again as a whole. An empty chart becomes a line of text; otherwise the scale goes in
 * first, then the baseline, then the bars, measured up from that baseline. The shapes are plain
 * coloured images that catch no presses, so a press on the chart can reach a button on the well.
 */
#include "game/scenes/ProgressChartView.h"

#include "engine/Engine.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/Palette.h"
#include "game/common/TextStyle.h"
#include "game/scenes/ScreenUi.h"

#include <algorithm>
#include <string>

namespace progress_view {

namespace {

// Pixels from the well's top-left, y down. The scale's label sits in a strip over the bars.
constexpr float kPlotLeft = 16.0f, kPlotRight = 274.0f;
constexpr float kScaleTop = 42.0f, kBaseline = 102.0f;
constexpr float kLabelPixels = 31.0f;
const Vec2 kLabelCentre{106.0f, 22.0f}; // left of the pairs board's tab
const Vec2 kLabelSize{180.0f, 34.0f};
// The plot is 258 px wide, so up to six rounds get this pitch; from seven on they share the width,
// 258 / 7 = 36.9 px.
constexpr float kWidestPitch = 40.0f; ///< a few rounds: broad bars from the left, not slivers
constexpr float kOutline = 2.0f;
constexpr float kFlattest = 6.0f; ///< a result of 0: a flat bar, outline and all
constexpr float kLineAlpha = 0.2f;

UiImage& quad(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size,
              Color colour) {
    auto& image = screen_ui::uiObject(engine, parent, name, centre, size).addComponent<UiImage>();
    image.catchesPresses = false;
    image.color = colour;
    return image;
}

TextLabel& text(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                const std::string& words) {
    auto& label = screen_ui::uiObject(engine, parent, name, centre, size).addComponent<TextLabel>();
    label.text = words;
    label.fontSize = kLabelPixels;
    TextStyle::apply(label);
    label.color = palette::kInk;
    label.rimPixels = 0.0f;
    return label;
}

void buildScale(Engine& engine, SceneObject& plot, const progress::Chart& chart,
                const progress::GameInfo& game) {
    const float width = kPlotRight - kPlotLeft, middle = (kPlotLeft + kPlotRight) * 0.5f;
    Color faint = palette::kInk;
    faint.a = kLineAlpha;
    quad(engine, plot, "Top", {middle, kScaleTop}, {width, 2.0f}, faint);
    quad(engine, plot, "Half", {middle, (kScaleTop + kBaseline) * 0.5f}, {width, 2.0f}, faint);
    TextLabel& label =
        text(engine, plot, "Scale", kLabelCentre, kLabelSize, progress::resultText(chart.top, game.measure, engine.texts()));
    label.horizontal = HorizontalAlign::Left;
    TextStyle::fit(label);
}

void buildBars(Engine& engine, SceneObject& plot, const progress::Chart& chart, Color colour) {
    const float width = kPlotRight - kPlotLeft, height = kBaseline - kScaleTop;
    const float pitch = std::min(width / static_cast<float>(chart.bars.size()), kWidestPitch);
    // Three bars have pitch 40 and gap 10 (12 before the clamp), so each is 30 px wide; twelve
    // have pitch 21.5, gap 6.45 and width 15.05.
    const float gap = std::clamp(pitch * 0.3f, 2.0f, 10.0f);
    const float barWidth = pitch - gap;
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const progress::Bar& bar = chart.bars[i];
        // The plot is 60 px high: 0.5 gives 30 px, a height above 1 stops at the top line, and 0
        // still gives 6 px.
        const float barHeight = std::max(std::min(bar.height, 1.0f) * height, kFlattest);
        const Vec2 centre{kPlotLeft + pitch * static_cast<float>(i) + barWidth * 0.5f,
                          kBaseline - barHeight * 0.5f};
        UiImage& rim =
            quad(engine, plot, "Bar" + std::to_string(i), centre, {barWidth, barHeight}, palette::kInk);
        // A child of the rim, so its centre is half the rim's size, measured from the rim's own
        // corner.
        quad(engine, rim.object(), "Fill", {barWidth * 0.5f, barHeight * 0.5f},
             {barWidth - 2.0f * kOutline, barHeight - 2.0f * kOutline}, bar.lost ? palette::kCloud : colour);
    }
}

} // namespace

SceneObject& buildPlot(Engine& engine, SceneObject& well, const progress::Chart& chart,
                       const progress::GameInfo& game) {
    // The progress card finds the old plot by this name to remove it before building the next.
    SceneObject& plot = screen_ui::uiObject(engine, well, "Plot", kWellSize * 0.5f, kWellSize);
    // Returning early also keeps buildBars from dividing by a count of zero.
    if (chart.bars.empty()) {
        TextLabel& hint =
            text(engine, plot, "Hint", kWellSize * 0.5f, kWellSize - Vec2{24.0f, 12.0f}, engine.tr(game.firstHint));
        hint.wrap = true;
        TextStyle::fit(hint, TextFit::WrapThenShrink);
        return plot;
    }
    buildScale(engine, plot, chart, game);
    // Half the line's 3 px thickness is added, so its upper edge meets the foot of the bars.
    quad(engine, plot, "Baseline", {(kPlotLeft + kPlotRight) * 0.5f, kBaseline + 1.5f},
         {kPlotRight - kPlotLeft + 4.0f, 3.0f}, palette::kInk);
    buildBars(engine, plot, chart, game.colour);
    return plot;
}

} // namespace progress_view
