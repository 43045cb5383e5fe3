// Which art a frame needs before it shows, the same rule in every backend: the pictures it draws, those
// on screen and not faded out. A scene's first frame waits for them (and a later frame, where the
// backend rasterises art in the background); what lies off screen (a window that slides in later) or is
// faded out comes between the frames that follow, the faded ones first, as they fade in next.
// A window with no area to draw in (minimised) shows no frame: its present draws nothing and answers
// that the list is up, and the window draws again when it shows, its new size outdating the frame up.
#pragma once

#include "engine/Window.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Image.h"
#include "platform/common/Letterbox.h"

#include <vector>

struct FrameArt {
    std::vector<const Image*> drawn; ///< on screen and not faded out: the frame shows once these are ready
    std::vector<const Image*> faded; ///< on screen but faded out: they fade in next
};

/// The art of `list`, world items within the camera's view and screen items within the design frame
/// (each image as often as it is drawn).
FrameArt frameArt(const DrawList& list);

/// Whether a window showing the design frame in `box` has any area to show a frame in.
inline bool showsFrames(const Letterbox& box) {
    return box.scale > 0.0f;
}

/// What present answers in a window that shows no frames (see above).
constexpr Window::Presented kPresentedWithoutArea = Window::Presented::Unchanged;
