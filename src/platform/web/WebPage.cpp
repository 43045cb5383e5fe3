#include "platform/web/WebPage.h"

#include "platform/web/JsBridge.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <vector>

namespace {

// The page lives as long as the program: what it calls back stays here.
std::function<void(double)> animationFrame;
std::vector<std::function<void()>> idleTasks;
PageHooks hooks;
std::string hookText; // the last hook's answer, read by the page before the next call

EM_BOOL onAnimationFrame(double nowMs, void*) {
    animationFrame(nowMs);
    return EM_TRUE;
}

} // namespace

void runOnAnimationFrames(std::function<void(double nowMs)> frame) {
    animationFrame = std::move(frame);
    emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
}

void runWhenIdle(std::function<void()> task) {
    idleTasks.push_back(std::move(task));
    if (idleTasks.size() == 1) bw_when_idle();
}

void offerPageHooks(PageHooks offered) {
    hooks = std::move(offered);
}

void writePageTrace(const std::string& line) {
    bw_trace(line.c_str());
}

double pageClockMs() {
    return bw_now();
}

void showPageFailure(const std::string& message) {
    bw_fail(message.c_str());
}

void announceGameLoaded() {
    bw_game_loaded();
}

bool pageLetsGamePlay() {
    return bw_game_may_play() != 0;
}

extern "C" {

/// The page is idle: the tasks asked for so far run (those they ask for wait for the next idle time).
EMSCRIPTEN_KEEPALIVE void bw_idle_run() {
    std::vector<std::function<void()>> tasks;
    tasks.swap(idleTasks);
    for (auto& task : tasks) task();
}

EMSCRIPTEN_KEEPALIVE const char* bw_hook_dump() {
    hookText = hooks.dump ? hooks.dump() : "{}";
    return hookText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* bw_hook_page_point(float x, float y) {
    Vec2 point = hooks.pagePoint ? hooks.pagePoint({x, y}) : Vec2(0.0f);
    hookText = "[" + std::to_string(point.x) + "," + std::to_string(point.y) + "]";
    return hookText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* bw_hook_stats(int reset) {
    hookText = hooks.stats ? hooks.stats(reset != 0) : "{}";
    return hookText.c_str();
}
}
