// Fits the main camera to the 800 x 1280 design frame: 6.4 units above and below its centre and 4 to
// each side. The view keeps that 5:8 shape on every screen; the window shows the design frame scaled
// to fit with bars where its shape differs, so circles, cards and pictures are never squashed.
// Also keeps the screen awake and lets go of assets the last scene left behind.
#pragma once

#include "engine/core/Component.h"

class BaseView : public Component {
public:
    static constexpr float CameraWidth = 800.0f;
    static constexpr float CameraHeight = 1280.0f;
    static constexpr float OrthographicSize = CameraHeight / 200.0f; ///< half the view's height, world units

    /// Runs once before the first frame; a camera with other needs may do more here.
    void start() override;
};
