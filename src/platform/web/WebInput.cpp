/*
 * Browser events and polled page state become one frame's input in two stages. The callbacks
 * registered by attach run between frames and only queue what they saw in the sequencer, with
 * points still in CSS pixels. Once a frame, read adds the back presses and pad changes, then
 * empties the queue into the InputFrame, converting the points on the way. What a callback returns
 * decides whether the page still acts on the event.
 */
#include "platform/web/WebInput.h"

#include "platform/web/JsBridge.h"

#include <emscripten/html5.h>

#include <cstring>

namespace {

constexpr const char* kCanvas = "#game";
constexpr int kMostPadChanges = 32;

WebInput& of(void* data) {
    return *static_cast<WebInput*>(data);
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    using Kind = InputSequencer::Kind;
    Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Kind::Down
                : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Kind::Move
                                                     : Kind::Up; // ended or cancelled
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that did nothing. Without this skip, lifting one of two
        // fingers would send Up for both.
        if (!touch.isChanged) continue;
        of(data).events().finger(kind, touch.identifier,
                                 {static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)});
    }
    return EM_TRUE; // no scrolling, zooming or emulated mouse events
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    using Kind = InputSequencer::Kind;
    // The canvas fills the page from its top-left corner, so page points are canvas points.
    Vec2 point{static_cast<float>(event->clientX), static_cast<float>(event->clientY)};
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        of(data).events().mouse(Kind::Move, point);
        // Moves are heard on the whole window, so the page keeps them too.
        return EM_FALSE;
    }
    if (event->button != 0) return EM_FALSE;
    of(data).events().mouse(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Kind::Down : Kind::Up, point);
    return EM_TRUE;
}

Key gameKey(const char* name) {
    struct Named {
        const char* name;
        Key key;
    };
    static constexpr Named kKeys[] = {{"ArrowUp", Key::Up},       {"ArrowDown", Key::Down}, {"ArrowLeft", Key::Left},
                                      {"ArrowRight", Key::Right}, {"Tab", Key::Tab},        {"Enter", Key::Enter},
                                      {" ", Key::Space},          {"Backspace", Key::Backspace}};
    for (const Named& named : kKeys)
        if (std::strcmp(name, named.name) == 0) return named.key;
    return Key::None;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    if (std::strcmp(event->key, "Escape") == 0) {
        // Only the first keydown counts, so holding Escape goes back once. The release and the
        // repeats are still kept from the page.
        if (down && !event->repeat) of(data).events().back();
        return EM_TRUE;
    }
    Key key = gameKey(event->key);
    // Combinations with Ctrl, Alt or Meta stay the browser's own shortcuts, as do keys the game
    // has no use for.
    if (key == Key::None || event->ctrlKey || event->altKey || event->metaKey) return EM_FALSE;
    // A held key's repeats are not queued, yet they fall through to EM_TRUE, or a held arrow would
    // scroll the page.
    if (!event->repeat) {
        KeyInput input;
        input.key = key;
        input.down = down;
        input.shift = event->shiftKey;
        of(data).events().key(input);
    }
    return EM_TRUE; // the page neither scrolls nor moves its own focus away from the game
}

} // namespace

// The listeners hold `this` as their data pointer, so the object must stay at the same address
// while they are registered.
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
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    bw_watch_back();
}

void WebInput::read(const Letterbox& box, float pixelsPerPoint, InputFrame& input) {
    for (int presses = bw_back_presses(); presses > 0; --presses)
        events_.back();
    // The pads' buttons that went down or up since the last frame, two numbers each.
    int changes[2 * kMostPadChanges];
    const int count = bw_pad_changes(changes, kMostPadChanges);
    for (int i = 0; i < count; ++i) {
        // Entry i is the pair at 2i and 2i + 1: the button's number, then nonzero for down. The
        // second change is thus read from changes[2] and changes[3].
        KeyInput input;
        input.pad = static_cast<PadButton>(changes[2 * i]);
        input.down = changes[2 * i + 1] != 0;
        // The cast accepts any number, so None and numbers past DpadRight are dropped here.
        if (input.pad != PadButton::None && input.pad <= PadButton::DpadRight) events_.key(input);
    }
    // Points are converted with this frame's box and scale: at 2 pixels per point, (100, 50)
    // becomes canvas pixel (200, 100) before the box maps it.
    events_.take([&](Vec2 point) { return box.toScreenPoint(point * pixelsPerPoint); }, input);
}
