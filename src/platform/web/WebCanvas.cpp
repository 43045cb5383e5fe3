#include "platform/web/WebCanvas.h"

#include "platform/common/FrameArt.h"
#include "platform/web/JsBridge.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr const char* kCanvas = "#game";
// The drawing buffer has at most two pixels a CSS pixel: on a phone of three that is already more pixels
// than the 800 x 1280 frame has design pixels, so texts and outlines stay crisp, and it is less than
// half the pixels to fill each frame.
constexpr double kMostPixelsPerCssPixel = 2.0;

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* canvas) {
    static_cast<WebCanvas*>(canvas)->canvasResized();
    return EM_FALSE;
}

} // namespace

WebCanvas::WebCanvas()
    : textures_([this](const std::string& line) { platform_.writeError(line); }), drawer_(textures_, texts_) {
    platform_.setAssetReleaser([this] {
        textures_.releaseUnused();
        texts_.clear();
    });
    platform_.setTextFitter([this](const TextFitRequest& request) { return texts_.fit(request); });
}

WebCanvas::~WebCanvas() {
    platform_.setTextFitter(nullptr);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
}

bool WebCanvas::open(std::string& error) {
    if (!bw_gl_open()) {
        error = "this browser cannot draw the game (no WebGL)";
        return false;
    }
    input_.attach();
    platform_.keepScreenOn();
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onResize);
    return true;
}

void WebCanvas::fitCanvas() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    double ratio = std::min(emscripten_get_device_pixel_ratio(), kMostPixelsPerCssPixel);
    int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    if (width != pixelWidth_ || height != pixelHeight_) {
        // The canvas takes this size with the next frame drawn (bw_draw).
        pixelWidth_ = width;
        pixelHeight_ = height;
        frame_.outdate();
    }
    pixelsPerPoint_ = cssWidth > 0.0 ? static_cast<float>(width / cssWidth) : 1.0f;
    box_ = fitDesignFrame(width, height);
    textures_.setDensity(box_.scale);
    resized_ = false;
}

bool WebCanvas::readInput(InputFrame& input) {
    refresh();
    input_.read(box_, pixelsPerPoint_, input);
    return true; // a page is never closed from inside
}

void WebCanvas::prepareScene(const std::vector<const Image*>& images, const std::vector<std::string>& clipFiles,
                             const DrawList& shown) {
    // The art of the scenes before goes (every scene's art at a phone's density would take more than a
    // hundred megabytes). What the scene's first frame draws is made at once (present waits for it);
    // the rest of what its build asked for right after that frame is up.
    sceneImages_ = images;
    textures_.keepOnly(sceneImages_);
    // The art of what the scene shows first is asked for now, not when its first frame is drawn.
    refresh();
    textures_.readyFor(frameArt(shown).drawn);
    audio_.prepare(clipFiles);
}

bool WebCanvas::mustDraw() const {
    return frame_.mustDraw() || texts_.fontsChanged();
}

bool WebCanvas::needsRedraw() {
    refresh();
    if (textures_.poll()) frame_.outdate(); // sharper art after a change of density, say
    return mustDraw();
}

Window::Presented WebCanvas::present(const DrawList& list) {
    refresh();
    lastTimes_ = {};
    if (!showsFrames(box_)) return kPresentedWithoutArea;
    // The last frame stays up until the art the new one draws is there; the rest of the scene's art follows.
    if (!textures_.readyFor(frameArt(list).drawn)) return Presented::NotYet;
    if (!sceneImages_.empty()) textures_.prepare(std::exchange(sceneImages_, {}));
    std::uint64_t hash = hashDrawList(list);
    // Made from other values, it shows the same.
    if (!texts_.fontsChanged() && frame_.showsSame(hash)) return Presented::Unchanged;
    double began = bw_now();
    drawer_.draw(list, pixelWidth_, pixelHeight_);
    double spent = bw_now() - began;
    lastTimes_.drawMs = spent;
    ++framesShown_;
    frame_.drawn(hash);
    bw_frame_drawn(spent);
    return Presented::Drawn;
}

bool WebCanvas::saveScreenshot(const std::string&, std::string& error) {
    error = "the browser's page saves no screenshots (its tests read the canvas itself)";
    return false;
}

Vec2 WebCanvas::pagePoint(Vec2 screen) const {
    if (pixelsPerPoint_ <= 0.0f) return {0.0f, 0.0f};
    return box_.toWindowPixel(screen) / pixelsPerPoint_;
}

void WebCanvas::leavePage() {
    bw_leave();
}
