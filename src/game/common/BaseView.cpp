#include "game/common/BaseView.h"

#include "engine/Engine.h"
#include "engine/drawing/Camera.h"

void BaseView::start() {
    engine().platform().releaseUnusedAssets();
    engine().platform().keepScreenOn();
    if (auto* camera = getComponent<Camera>()) {
        camera->orthographicSize = OrthographicSize;
        // The design frame's own shape, never the window's: the backend letterboxes the frame.
        camera->aspect = CameraWidth / CameraHeight;
    }
}
