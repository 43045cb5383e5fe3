// Game pads through SDL's game controller API: pads plugged in before or during play are opened as
// they come and closed as they go; their buttons, and the left stick as the D-pad, go to the input
// sequencer as pad buttons.
#pragma once

#include "platform/common/InputSequencer.h"

#include <SDL_events.h>

#include <map>

struct _SDL_GameController;

class PadReader {
  public:
    PadReader() = default;
    PadReader(const PadReader&) = delete;
    PadReader& operator=(const PadReader&) = delete;
    ~PadReader();

    /// Starts SDL's game controller support once (its events then report the pads already plugged in).
    void start();
    /// Takes a pad's event; false for an event that is not a pad's.
    bool handle(const SDL_Event& event, InputSequencer& sequencer);

  private:
    struct Stick {
        int x = 0; ///< -1 left, 0 centred, 1 right
        int y = 0; ///< -1 up, 0 centred, 1 down (SDL's axes point down)
    };

    void stickMoved(SDL_JoystickID pad, int axis, int value, InputSequencer& sequencer);

    bool started_ = false;
    std::map<SDL_JoystickID, _SDL_GameController*> pads_;
    std::map<SDL_JoystickID, Stick> sticks_;
};
