#include "platform/sdl/SdlInput.h"

#include <SDL.h>

namespace {

bool isPointerEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return true;
    default:
        return false;
    }
}

Vec2 windowPoints(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

} // namespace

InputReader::Result InputReader::read(SDL_Window* window, const Letterbox& box, Vec2 outputPixels,
                                      InputFrame& input) {
    Result result;
    input = InputFrame{};
    buttonThisFrame_ = false;
    std::deque<SDL_Event> waiting = std::move(deferred_);
    deferred_.clear();
    // Pump and take every event (SDL_PollEvent stops at the end of a poll cycle that a wait began,
    // which would hold input back a frame).
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        waiting.push_back(event);
    for (const SDL_Event& next : waiting)
        if (handle(next, window, box, outputPixels, input, result) == Handled::Deferred)
            deferred_.push_back(next);
    input.pointer = pointer_;
    input.pointerHeld = held_;
    return result;
}

InputReader::Handled InputReader::handle(const SDL_Event& event, SDL_Window* window, const Letterbox& box,
                                         Vec2 outputPixels, InputFrame& input, Result& result) {
    // After a press or release, the pointer's next events belong to the next frame.
    if (isPointerEvent(event) && (buttonThisFrame_ || !deferred_.empty())) return Handled::Deferred;

    auto place = [&](Vec2 windowPoint) {
        pointer_ = pointerToScreenPoint(windowPoint, windowPoints(window), box, outputPixels);
    };
    auto press = [&](bool down) {
        if (down == held_) return;
        held_ = down;
        (down ? input.pointerDown : input.pointerUp) = true;
        buttonThisFrame_ = true;
    };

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
    case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            input.backDown = true;
        if (event.key.keysym.sym == SDLK_F11) {
            bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            if (!full) SDL_GetWindowSize(window, &windowedWidth_, &windowedHeight_);
            SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            // Without a window manager nothing gives the window its size back: do it here.
            if (full && windowedWidth_ > 0) SDL_SetWindowSize(window, windowedWidth_, windowedHeight_);
            result.windowChanged = true;
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break; // the finger's own events count
        place({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        place({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        press(event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // The first finger down is the pointer until it lifts; other fingers are ignored.
        if (event.type == SDL_FINGERDOWN && !fingerDown_) {
            fingerDown_ = true;
            finger_ = event.tfinger.fingerId;
        } else if (!fingerDown_ || event.tfinger.fingerId != finger_) {
            break;
        }
        Vec2 size = windowPoints(window);
        place({event.tfinger.x * size.x, event.tfinger.y * size.y});
        if (event.type == SDL_FINGERDOWN) press(true);
        if (event.type == SDL_FINGERUP) {
            fingerDown_ = false;
            press(false);
        }
        break;
    }
    default:
        break;
    }
    return Handled::Used;
}
