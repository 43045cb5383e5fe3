/*
 * Opens and closes game pads as SDL reports them and turns their events into button presses and
 * releases for the sequencer. Buttons are translated one to one, while stick motion passes through
 * settle, which reduces an axis to a direction, and stickMoved sends something only when that
 * direction changes. Open pads and stick directions are both kept by SDL's joystick instance ID.
 */
#include "platform/sdl/SdlPads.h"

#include <SDL.h>

namespace {

// The stick counts as pushed past this (of 32767) and as let go below the second, so that a stick
// resting near the line does not flicker.
constexpr int kPushed = 16000;
constexpr int kLetGo = 8000;

PadButton padButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return PadButton::None;
    }
}

void send(InputSequencer& sequencer, PadButton button, bool down) {
    KeyInput input;
    input.pad = button;
    input.down = down;
    sequencer.key(input);
}

/// Where a stick's axis stands now: -1, 0 or 1, with the hysteresis above.
int settle(int was, int value) {
    // A push past 16000 always decides; below that a held direction lasts down to 8000. From 0, a
    // value of 10000 stays 0; after 16500 gave 1, the same 10000 keeps 1, and 7900 gives 0.
    if (value <= -kPushed) return -1;
    if (value >= kPushed) return 1;
    if (was != 0 && std::abs(value) >= kLetGo) return was;
    return 0;
}

} // namespace

// The pads are closed while the subsystem still runs, and it is quit only if start succeeded,
// which keeps SDL's count of starts balanced.
PadReader::~PadReader() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void PadReader::start() {
    if (started_) return;
    started_ = true;
    // Without pad support the game plays on with keys and the pointer.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) started_ = false;
}

bool PadReader::handle(const SDL_Event& event, InputSequencer& sequencer) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here the event holds a device index, but in the other pad events an instance ID, so the
        // map is keyed by the ID asked of the opened pad.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
            pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
            sticks_.erase(event.cdevice.which);
        }
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (PadButton button = padButton(event.cbutton.button); button != PadButton::None)
            send(sequencer, button, event.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        stickMoved(event.caxis.which, event.caxis.axis, event.caxis.value, sequencer);
        return true;
    default:
        return false;
    }
}

void PadReader::stickMoved(SDL_JoystickID pad, int axis, int value, InputSequencer& sequencer) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    Stick& stick = sticks_[pad];
    const bool across = axis == SDL_CONTROLLER_AXIS_LEFTX;
    int& was = across ? stick.x : stick.y;
    const int now = settle(was, value);
    // Motion events come in streams; without this each would repeat the press.
    if (now == was) return;
    const PadButton negative = across ? PadButton::DpadLeft : PadButton::DpadUp;
    const PadButton positive = across ? PadButton::DpadRight : PadButton::DpadDown;
    // The old direction is released before the new one is pressed: a jump from -20000 to 20000
    // across sends DpadLeft up, then DpadRight down.
    if (was != 0) send(sequencer, was < 0 ? negative : positive, false);
    if (now != 0) send(sequencer, now < 0 ? negative : positive, true);
    was = now;
}
