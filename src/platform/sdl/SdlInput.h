// Reads SDL's events into frames of input: the mouse's left button or the first finger on the screen is
// the primary pointer, Escape and the Android back key are the back key, F11 toggles full screen and
// closing the window quits. A press and a release never fall in the same frame: whatever follows a
// press or release waits for the next frame, so each is seen at its own position.
#pragma once

#include "engine/Input.h"
#include "platform/common/Letterbox.h"

#include <SDL_events.h>

#include <deque>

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

  private:
    enum class Handled { Used, Deferred };
    Handled handle(const SDL_Event& event, SDL_Window* window, const Letterbox& box, Vec2 outputPixels,
                   InputFrame& input, Result& result);

    std::deque<SDL_Event> deferred_;
    bool held_ = false;
    bool buttonThisFrame_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    Vec2 pointer_{0.0f};
    int windowedWidth_ = 0; ///< the window's size before F11 made it full screen
    int windowedHeight_ = 0;
};
