// Shows a drawn frame. SDL's software renderer draws straight into the window's own surface, which
// stays between frames, so there only the areas that changed need to go to the screen: on a large
// phone's window sending all 14 MiB every frame took longer than drawing it. Other renderers present
// the whole frame, as they must.
#pragma once

#include "platform/common/ChangedAreas.h"

#include <vector>

struct SDL_Renderer;

/// Presents the frame drawn with `renderer`: all of it when `whole`, else only `changed` (nothing when
/// that is empty) where the renderer draws into the window's surface.
void presentChanged(SDL_Renderer* renderer, const std::vector<PixelBox>& changed, bool whole);
