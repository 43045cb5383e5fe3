// The browser's entry: starts the game in the page's canvas and runs it from requestAnimationFrame.
// The hooks below are what the page's window.brainwheel offers tests and benchmarks.
#include "platform/web/JsBridge.h"
#include "app/web/WebGame.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <string>

namespace {

WebGame* game = nullptr; // lives as long as the page

EM_BOOL onAnimationFrame(double nowMs, void*) {
    game->animationFrame(nowMs);
    return EM_TRUE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
    game->canvasResized();
    return EM_FALSE;
}

std::string hookText; // the last hook's answer, read by the page before the next call

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* bw_hook_dump() {
    hookText = game ? game->dump() : "{}";
    return hookText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* bw_hook_page_point(float x, float y) {
    Vec2 point = game ? game->pagePoint({x, y}) : Vec2(0.0f);
    hookText = "[" + std::to_string(point.x) + "," + std::to_string(point.y) + "]";
    return hookText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* bw_hook_stats(int reset) {
    hookText = game ? game->stats(reset != 0) : "{}";
    return hookText.c_str();
}
}

int main() {
    game = new WebGame();
    std::string error;
    if (!game->start(error)) {
        bw_fail(("Brain Wheel cannot start: " + error).c_str());
        return 1;
    }
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
    emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
    return 0;
}
