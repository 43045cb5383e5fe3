// The SDL2 backend: a window showing the design frame letterboxed, drawing the engine's draw list,
// SDL_mixer sound, mouse/touch/back-key input and the platform services. The app drives it a frame at
// a time; it draws and presents only when what is shown has changed.
#pragma once

#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/drawing/DrawList.h"

#include <memory>
#include <string>
#include <vector>

struct WindowOptions {
    int width = 450;
    int height = 720;
    std::string renderer;     ///< "gpu", "software", or empty to choose by the machine
    std::string assetsRoot;   ///< where fonts are found (assets/fonts)
    std::string storeWebHost; ///< the store's web site, for market:// links without a handler
    std::string appIdentifier = "game.brainwheel"; ///< names the preference folder
    std::string title = "Brain Wheel";
    bool verbose = false; ///< the game's diagnostic lines on the terminal too, not only warnings and errors
};

class SdlBackend {
  public:
    SdlBackend();
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    /// Opens the window, renderer and audio; false with `error` set when no window can be had.
    bool open(const WindowOptions& options, std::string& error);

    Platform& platform();
    AudioOutput& audio();
    /// The system's preferred language ("en", "ru", "zh", ...).
    std::string systemLanguage() const;
    /// SDL's per-user folder for the game's files (ends with a separator).
    std::string preferenceFolder() const;

    /// Reads the window's events into one frame of input; false once the window was closed.
    bool pollInput(InputFrame& input);
    /// Draws the list if it differs from what is on screen (or `force`), then presents it; true if it did.
    bool present(const DrawList& list, bool force = false);
    /// Has a scene's images, texts (those of `shown`) and sounds ready before its first frame, and frees
    /// the art of the scenes before.
    void prepareScene(const std::vector<const Image*>& images, const std::vector<std::string>& clipFiles,
                      const DrawList& shown);
    /// Whether the window needs drawing whatever the game shows (first frame, resized, exposed, art lost).
    bool needsRedraw() const;
    /// Milliseconds the last present() spent drawing and in SDL_RenderPresent (0 when it drew nothing).
    struct PresentTimes {
        double drawMs = 0.0;
        double presentMs = 0.0;
    };
    PresentTimes lastPresentTimes() const;
    /// Saves the last drawn frame as PNG; false with `error` set on failure.
    bool saveScreenshot(const std::string& file, std::string& error);
    /// Sleeps until the next frame is due.
    void waitForNextFrame(double frameSeconds);

    /// How many frames have been drawn and presented (frames at rest are not).
    long long framesShown() const;
    /// The renderer in use ("software", "opengl", ...), for logs and benchmarks.
    std::string rendererName() const;
    /// Keeping unchanged bottom layers in a texture between frames (on by default; benchmarks switch it).
    void setLayerCaching(bool on);

  private:
    struct State;
    std::unique_ptr<State> state_;
};
