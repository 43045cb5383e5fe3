#include "platform/web/WebInput.h"

#include "platform/web/JsBridge.h"

#include <emscripten/html5.h>

#include <cstring>

namespace {

constexpr const char* kCanvas = "#game";

WebInput& of(void* data) {
    return *static_cast<WebInput*>(data);
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    WebInput& input = of(data);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        Vec2 point{static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)};
        // The first finger down is the pointer until it lifts; other fingers are ignored.
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (input.fingerDown) continue;
            input.fingerDown = true;
            input.finger = touch.identifier;
            input.push({WebInput::Event::Kind::Down, point});
        } else if (input.fingerDown && touch.identifier == input.finger) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                input.push({WebInput::Event::Kind::Move, point});
            } else {
                input.fingerDown = false;
                input.push({WebInput::Event::Kind::Up, point});
            }
        }
    }
    return EM_TRUE; // no scrolling, zooming or emulated mouse events
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    WebInput& input = of(data);
    // The canvas fills the page from its top-left corner, so page points are canvas points.
    Vec2 point{static_cast<float>(event->clientX), static_cast<float>(event->clientY)};
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        input.push({WebInput::Event::Kind::Move, point});
        return EM_FALSE;
    }
    if (event->button != 0) return EM_FALSE;
    input.push({type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebInput::Event::Kind::Down : WebInput::Event::Kind::Up,
                point});
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* event, void* data) {
    if (std::strcmp(event->key, "Escape") != 0) return EM_FALSE;
    if (!event->repeat) of(data).push({WebInput::Event::Kind::Back, {}});
    return EM_TRUE;
}

} // namespace

void WebInput::attach() {
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
    // Moves and releases outside the canvas still belong to the pointer.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    bw_watch_back();
}

void WebInput::read(const Letterbox& box, float pixelsPerPoint, InputFrame& input) {
    input = InputFrame{};
    for (int presses = bw_back_presses(); presses > 0; --presses)
        queue_.push_back({Event::Kind::Back, {}});
    bool pressed = false;
    while (!queue_.empty()) {
        const Event& event = queue_.front();
        bool isPress = event.kind == Event::Kind::Down || event.kind == Event::Kind::Up;
        if (pressed && event.kind != Event::Kind::Back) break; // the next frame's
        if (event.kind == Event::Kind::Back) {
            if (input.backDown) break; // each back press is a frame of its own, as each press is
            input.backDown = true;
        } else {
            pointer_ = box.toScreenPoint(event.point * pixelsPerPoint);
            bool down = event.kind == Event::Kind::Down;
            if (isPress && down != held_) {
                held_ = down;
                (down ? input.pointerDown : input.pointerUp) = true;
                pressed = true;
            }
        }
        queue_.pop_front();
    }
    input.pointer = pointer_;
    input.pointerHeld = held_;
}
