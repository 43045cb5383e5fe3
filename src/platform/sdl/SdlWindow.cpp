#include "platform/sdl/SdlWindow.h"

#include "platform/common/ArtCache.h"
#include "platform/common/FrameArt.h"
#include "platform/common/Letterbox.h"
#include "platform/common/ShownFrame.h"
#include "platform/sdl/ChangedPresent.h"
#include "platform/sdl/FrameDrawer.h"
#include "platform/sdl/FrameSlots.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlTextures.h"
#include "platform/sdl/WindowSize.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <future>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr double kReleaseKeptAfterSeconds = 1.0;
constexpr double kReleaseLargeAfterSeconds = 3.0;
constexpr long long kLargePictureShare = 5; ///< a picture of a fifth of the window or more is large

double nowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

struct SdlWindow::State {
    WindowOptions options;
    SdlPlatform platform;
    SdlAudio audio;
    std::future<std::string> fontsOpening; ///< the texts' fonts opening beside the video system: why they cannot
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<ArtCache> artCache;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextRenderer> texts;
    std::unique_ptr<FrameDrawer> drawer;
    InputReader input;
    bool closed = false;

    int outputWidth = 0;
    int outputHeight = 0;
    Letterbox box;
    ShownFrame frame;
    long long framesShown = 0;
    double lastDrawn = 0.0;    ///< when a frame was last drawn (seconds)
    bool keptReleased = false; ///< the drawer's kept layers went since
    bool largeReleased = false; ///< so did the large pictures
    DrawList shownList;          ///< for screenshots
    Window::PresentTimes lastTimes;

    FrameSlots slots;

    /// Gives back the drawer's kept layers, then the large pictures, once nothing new was drawn for a while.
    void releaseKeptIfIdle(double now);
    long long largePixels() const { return static_cast<long long>(outputWidth) * outputHeight / kLargePictureShare; }

    ~State() {
        if (fontsOpening.valid()) fontsOpening.wait(); // a start stopped while the fonts opened
        drawer.reset();
        platform.setTextFitter(nullptr); // the fonts go with the texts
        texts.reset();
        textures.reset();
        artCache.reset(); // after the textures' workers, which may still be handing it pixels
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) {
            if (const ImageLibrary* image = ImageLibrary::ifLoaded()) image->quit();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    void log(const std::string& line) { platform.writeLog(line); }

    void refreshOutput() {
        int w = 0, h = 0;
        if (renderer && SDL_GetRendererOutputSize(renderer, &w, &h) == 0 &&
            (w != outputWidth || h != outputHeight)) {
            outputWidth = w;
            outputHeight = h;
            box = fitDesignFrame(w, h);
            frame.outdate();
        }
    }

    void releaseUnused() {
        if (textures) textures->releaseUnused();
        if (texts) texts->releaseUnused();
        if (drawer) drawer->dropCache();
        audio.releaseIdle();
        frame.outdate(); // the kept layers went with them
    }
};

SdlWindow::SdlWindow() : state_(std::make_unique<State>()) {}

SdlWindow::~SdlWindow() {
    // Sound closes before SDL itself goes.
    state_.reset();
    SDL_Quit();
}

bool SdlWindow::open(const WindowOptions& options, std::string& error) {
    State& s = *state_;
    s.options = options;
    s.platform.setVerbose(options.verbose);
    s.platform.setStoreWebHost(options.storeWebHost);
    s.platform.setAssetReleaser([&s] { s.releaseUnused(); });
    const std::string fonts = options.assetsRoot + "/fonts";
    if (!TextRenderer::fontsPresent(fonts, error)) return false; // said before any window shows
    // The backend's own troubles (a clip or image that cannot be used, no sound device) are warnings.
    auto warn = [&s](const std::string& line) { s.platform.writeWarning(line); };
    // The font library (with the libraries it brings) loads and the fonts open beside the video
    // system's start; the first frame's texts need them.
    s.texts = std::make_unique<TextRenderer>(nullptr, warn);
    s.fontsOpening = std::async(std::launch::async, [texts = s.texts.get(), fonts] {
        std::string failure;
        texts->open(fonts, failure);
        SDL_TLSCleanup(); // SDL's own data of this thread (its error text): SDL frees it only for its threads
        return failure;
    });

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    s.videoStarted = true;
    if (options.beforeShowing && !options.beforeShowing(error)) return false;
    const std::string fontFailure = s.fontsOpening.get();
    if (options.videoStarted) options.videoStarted(); // the game's other threads are done, the art's not begun
    if (!fontFailure.empty()) {
        error = fontFailure;
        return false;
    }

    bool probe = false;
    RendererKind kind = preferredRenderer(options.renderer, probe);
    int width = options.width > 0 ? options.width : 450;
    int height = options.height > 0 ? options.height : 720;
    fitToDisplay(width, height);
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == RendererKind::Gpu) flags |= SDL_WINDOW_OPENGL;
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, flags);
    if (!s.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(s.window, 100, 160);

    s.renderer = createRenderer(s.window, kind, error);
    if (s.renderer && probe && drawsThroughSoftwareGl(s.renderer)) {
        // A GPU device, but the GL here is a software one: SDL's own software renderer is faster and lighter.
        SDL_DestroyRenderer(s.renderer);
        s.renderer = createRenderer(s.window, RendererKind::Software, error);
    }
    if (!s.renderer) return false;
    // The new window may show whatever the screen held there until the first frame is ready (fonts and
    // sound take a while to open): black it out at once.
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderPresent(s.renderer);
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);

    // With the art rasterised when the game was built, for the usual window sizes (tools/bake_art.cpp).
    s.artCache = ArtCache::open(options.artCache, SDL_getenv("XDG_CACHE_HOME"), SDL_getenv("HOME"),
                                options.assetsRoot + "/../art-cache", warn);
    s.textures = std::make_unique<TextureCache>(s.renderer, warn, s.artCache.get());
    s.texts->setRenderer(s.renderer);
    s.platform.setTextFitter([texts = s.texts.get()](const TextFitRequest& request) { return texts->fit(request); });
    s.drawer = std::make_unique<FrameDrawer>(s.renderer, *s.textures, *s.texts);
    s.refreshOutput();

    s.audio.open(warn);
    s.platform.keepScreenOn();
    s.log("window " + std::to_string(width) + "x" + std::to_string(height) + ", renderer " + rendererName());
    return true;
}

Platform& SdlWindow::platform() {
    return state_->platform;
}
AudioOutput& SdlWindow::audio() {
    return state_->audio;
}
std::string SdlWindow::systemLanguage() const {
    return systemLanguageCode();
}

std::string SdlWindow::preferenceFolder(const std::string& appIdentifier) const {
    // SDL finds (and makes) the folder without being started, so the files can be read before the window opens.
    std::string folder;
    if (char* path = SDL_GetPrefPath("", appIdentifier.c_str())) {
        folder = path;
        SDL_free(path);
    } else {
        state_->platform.writeError(std::string("no folder for the game's files: ") + SDL_GetError());
    }
    return folder;
}

std::string SdlWindow::rendererName() const {
    SDL_RendererInfo info{};
    if (!state_->renderer || SDL_GetRendererInfo(state_->renderer, &info) != 0 || !info.name) return "none";
    return info.name;
}

long long SdlWindow::framesShown() const {
    return state_->framesShown;
}

void SdlWindow::setLayerCaching(bool on) {
    if (state_->drawer) state_->drawer->setLayerCaching(on);
}

bool SdlWindow::readInput(InputFrame& input) {
    State& s = *state_;
    input = InputFrame{};
    if (s.closed || !s.window) return false;
    s.refreshOutput();
    InputReader::Result result = s.input.read(
        s.window, s.box, {static_cast<float>(s.outputWidth), static_cast<float>(s.outputHeight)}, input);
    if (result.texturesLost) {
        s.textures->clear();
        s.texts->clear();
        s.drawer->dropCache();
    }
    if (result.windowChanged) s.frame.outdate();
    if (result.quit) s.closed = true;
    return !s.closed;
}

void SdlWindow::prepareScene(const std::vector<const Image*>& images, const std::vector<std::string>& clipFiles,
                              const DrawList& shown) {
    State& s = *state_;
    if (!s.renderer) return;
    s.refreshOutput();
    if (showsFrames(s.box)) {
        s.textures->setDensity(s.box.scale);
        // The first frame waits for the art it draws; the rest is rasterised between the frames that follow.
        const FrameArt first = frameArt(shown);
        // The texts and the clips are made here while the workers rasterise the art.
        s.textures->prepare(images, first.drawn, first.faded);
        s.drawer->prepareTexts(shown, s.outputWidth, s.outputHeight);
    }
    s.drawer->dropCache(); // the kept layers showed the scene before
    s.audio.preload(clipFiles);
    if (showsFrames(s.box)) s.textures->takeFirst();
#ifdef __GLIBC__
    // Rasterising leaves freed buffers all over the heap; give their pages back while the scene loads.
    malloc_trim(0);
#endif
}

void SdlWindow::rasteriseAhead(const std::vector<const Image*>& images) {
    if (state_->textures) state_->textures->rasteriseAhead(images);
}

bool SdlWindow::needsRedraw() {
    return state_->frame.mustDraw();
}

Window::PresentTimes SdlWindow::lastPresentTimes() const {
    return state_->lastTimes;
}

Window::Presented SdlWindow::present(const DrawList& list) {
    return draw(list, false);
}

Window::Presented SdlWindow::presentAgain(const DrawList& list) {
    return draw(list, true);
}

Window::Presented SdlWindow::draw(const DrawList& list, bool force) {
    State& s = *state_;
    s.lastTimes = {};
    if (!s.renderer) return Presented::Unchanged;
    s.refreshOutput();
    if (!showsFrames(s.box)) return kPresentedWithoutArea; // minimised

    std::uint64_t hash = hashDrawList(list);
    if (!force && s.frame.showsSame(hash)) return Presented::Unchanged;
    const bool whole = force || s.frame.mustDraw(); // the window may not show the last frame drawn
    double began = nowSeconds();
    s.lastDrawn = began;
    s.keptReleased = s.largeReleased = false;
    s.drawer->draw(list, s.outputWidth, s.outputHeight, !whole);
    s.textures->releaseUndrawn(s.largePixels());
    double drawn = nowSeconds();
    presentChanged(s.renderer, s.drawer->changedAreas(), whole);
    s.lastTimes = {(drawn - began) * 1000.0, (nowSeconds() - drawn) * 1000.0};
    s.audio.start(); // once the first frame is up
    ++s.framesShown;
    s.frame.drawn(hash);
    s.shownList = list;
    return Presented::Drawn;
}

bool SdlWindow::saveScreenshot(const std::string& file, std::string& error) {
    State& s = *state_;
    if (!s.renderer) {
        error = "no window";
        return false;
    }
    if (!s.frame.shown()) {
        error = "nothing has been drawn yet";
        return false;
    }
    // Drawn again into the back buffer (a GL back buffer is undefined once presented) and read from there.
    s.drawer->draw(s.shownList, s.outputWidth, s.outputHeight);
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, s.outputWidth, s.outputHeight, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        error = std::string("cannot save ") + file + ": " + SDL_GetError();
        return false;
    }
    std::string missing;
    const ImageLibrary* image = ImageLibrary::get(missing);
    bool saved = image &&
                 SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
                 image->savePng(shot, file.c_str()) == 0;
    if (!saved) error = std::string("cannot save ") + file + ": " + (image ? SDL_GetError() : missing.c_str());
    SDL_FreeSurface(shot);
    return saved;
}

void SdlWindow::State::releaseKeptIfIdle(double now) {
    // A second with nothing new drawn: the kept layers and copies can go until something moves.
    if (!keptReleased && drawer && now - lastDrawn >= kReleaseKeptAfterSeconds) {
        drawer->releaseKept();
        keptReleased = true;
    }
    // A few seconds: the large pictures too (the backdrops, the wheel), read back from the art kept
    // on disk when something moves again (a few milliseconds each, in the first frame that moves).
    if (!largeReleased && textures && now - lastDrawn >= kReleaseLargeAfterSeconds)
        largeReleased = textures->releaseLarge(largePixels());
}

void SdlWindow::waitForNextFrame(double frameSeconds) {
    State& s = *state_;
    double now = nowSeconds();
    s.releaseKeptIfIdle(now);
    // One plain sleep to the frame's slot: input is read once a frame anyway, and waiting on the event
    // queue instead woke the game a dozen times a frame to pump the window system.
    const double due = s.slots.next(frameSeconds, now);
    // The scene's art that its first frame did not show is rasterised on worker threads; its textures
    // are made here while the frame's slot has room, so it is ready before it shows.
    constexpr double kRoomForArt = 0.004;
    if (s.textures && due - now > kRoomForArt && s.textures->takeRasterised()) now = nowSeconds();
    double left = due - now;
    if (left > 0.0005) SDL_Delay(static_cast<Uint32>(std::lround(left * 1000.0)));
}

int SdlWindow::restFor(double frameSeconds, int frames) {
    if (frames <= 1) {
        waitForNextFrame(frameSeconds);
        return 1;
    }
    State& s = *state_;
    double now = nowSeconds();
    s.releaseKeptIfIdle(now);
    const double next = s.slots.next(frameSeconds, now);
    const double wake = next + (frames - 1) * frameSeconds;
    const double left = wake - now;
    if (left > 0.0005) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000.0)));
    return s.slots.fellDue(next, frameSeconds, nowSeconds(), frames);
}

bool SdlWindow::atRest() const {
    const State& s = *state_;
    return !s.audio.playing() && !s.input.hasDeferred() && !s.frame.mustDraw() &&
           !(s.textures && s.textures->hasWaiting());
}
