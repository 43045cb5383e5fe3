// A popup's settings and motion state, as its scene sets them.
#pragma once

#include "engine/core/Math.h"
#include "game/rating/LangInfo.h"

#include <vector>

class Panel;

enum class ShowType { FromTop = 0, ScaleOn = 1 };

struct PopupData {
    ShowType showType = ShowType::FromTop;
    /// The panel that moves (FromTop) or scales (ScaleOn), normally the popup's own.
    Panel* movingPanel = nullptr;
    /// Button-menu starts counted before the popup shows (read from the first popup only).
    int showDelayCount = 0;
    /// Where it goes when shown: an anchored position (FromTop) or a scale (ScaleOn).
    Vec3 shownPosition{0.0f};
    /// Where it goes when hidden; set when the popup is set up.
    Vec3 hiddenPosition{0.0f};
    /// The current target of the motion.
    Vec3 target{0.0f};
    std::vector<LangInfo> texts;
};
