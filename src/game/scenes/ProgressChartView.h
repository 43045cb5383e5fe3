// A chart drawn in a progress card's well: a light scale (a faint line at its top value, written with
// its unit, and one at half), a baseline, and the bars from the left, as wide as the number of rounds
// allows. A won round is a bar in the game's colour, a round lost to the clock a hollow one; a result
// of 0 still shows as a flat bar on the baseline. Everything is a child "Plot" of the well.
#pragma once

#include "engine/core/Math.h"
#include "game/progress/Chart.h"

class Engine;
class SceneObject;

namespace progress_view {

/// The well's size in canvas pixels.
inline constexpr Vec2 kWellSize{290.0f, 116.0f};

/// Builds the chart's plot in `well`; without bars, `hint` says how to get a result instead.
SceneObject& buildPlot(Engine& engine, SceneObject& well, const progress::Chart& chart,
                       const progress::GameInfo& game);

} // namespace progress_view
