/*
 * Drains SDL's event queue once per frame into one InputFrame. The read method starts pad support,
 * pumps, and passes each event to handle, which raises flags in Result for the window's state,
 * feeds keys, mouse and fingers to the sequencer, and offers the rest to the pads. Pointer
 * positions stay in window points until take, at the end of read, is given the mapping to the
 * screen.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

namespace {

Vec2 windowPoints(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Keys outside this list, Escape and F11 among them, give None, which handle does not pass on as a
// key.
Key gameKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_TAB: return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    default: return Key::None;
    }
}

} // namespace

InputReader::Result InputReader::read(SDL_Window* window, const Letterbox& box, Vec2 outputPixels,
                                      InputFrame& input) {
    Result result;
    // Runs before the pump, so the events for pads already plugged in can arrive in this same
    // read; once started, it returns at once.
    pads_.start();
    // Pump and take every event (SDL_PollEvent stops at the end of a poll cycle that a wait began,
    // which would hold input back a frame).
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        handle(event, window, result);
    // Measured after the events, so a resize or an F11 among them already counts.
    Vec2 points = windowPoints(window);
    sequencer_.take([&](Vec2 point) { return pointerToScreenPoint(point, points, box, outputPixels); }, input);
    return result;
}

void InputReader::handle(const SDL_Event& event, SDL_Window* window, Result& result) {
    using Kind = InputSequencer::Kind;
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        result.quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) result.quit = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN)
            result.windowChanged = true;
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        result.texturesLost = true;
        result.windowChanged = true;
        break;
    case SDL_KEYUP:
    case SDL_KEYDOWN:
        // A held key counts as one press; repeats of F11 would otherwise flip full screen back and
        // forth.
        if (event.key.repeat) break;
        if (Key key = gameKey(event.key.keysym.sym); key != Key::None) {
            KeyInput input;
            input.key = key;
            input.down = event.type == SDL_KEYDOWN;
            input.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            sequencer_.key(input);
        }
        // Only the sequencer's keys need releases; back and F11 act on the press.
        if (event.type == SDL_KEYUP) break;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) sequencer_.back();
        if (event.key.keysym.sym == SDLK_F11) {
            bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            // Saved before the switch, after which the size would be the desktop's; while it is 0
            // nothing was saved and no size is restored.
            if (!full) SDL_GetWindowSize(window, &windowedWidth_, &windowedHeight_);
            SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            // Without a window manager nothing gives the window its size back: do it here.
            if (full && windowedWidth_ > 0) SDL_SetWindowSize(window, windowedWidth_, windowedHeight_);
            result.windowChanged = true;
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break; // the finger's own events count
        sequencer_.mouse(Kind::Move, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        sequencer_.mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                         {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down : event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
        Vec2 size = windowPoints(window);
        // SDL gives finger positions as fractions of the window, so they are scaled to the mouse's
        // unit: x 0.5 in a window 450 wide becomes 225.
        sequencer_.finger(kind, event.tfinger.fingerId, {event.tfinger.x * size.x, event.tfinger.y * size.y});
        break;
    }
    default:
        pads_.handle(event, sequencer_);
        break;
    }
}
