// Reads SDL's events into frames of input: the mouse's left button and the fingers go to the input
// sequencer (platform/common), which makes the frames, with the keys the game answers (arrows, Tab,
// Enter, Space, Backspace) and the game pads' buttons (SdlPads); Escape and the Android back key are the
// back key, F11 toggles full screen and closing the window quits.
#pragma once

#include "engine/Input.h"
#include "platform/common/InputSequencer.h"
#include "platform/common/Letterbox.h"
#include "platform/sdl/SdlPads.h"

#include <SDL_events.h>

struct SDL_Window;

class InputReader {
  public:
    struct Result {
        bool quit = false;          ///< the window was closed or the app is ending
        bool windowChanged = false; ///< resized, exposed, restored: redraw
        bool texturesLost = false;  ///< the renderer dropped its textures (a device reset)
    };
    /// Reads the events waiting; `box` and `outputPixels` place pointer positions in the design frame.
    Result read(SDL_Window* window, const Letterbox& box, Vec2 outputPixels, InputFrame& input);
    /// Events already read that belong to the next frame (after a press or release).
    bool hasDeferred() const { return sequencer_.waiting(); }

  private:
    void handle(const SDL_Event& event, SDL_Window* window, Result& result);

    InputSequencer sequencer_;
    PadReader pads_;
    int windowedWidth_ = 0; ///< the window's size before F11 made it full screen
    int windowedHeight_ = 0;
};
