// The SDL2 backend: a window showing the design frame letterboxed, drawing the engine's draw list,
// SDL_mixer sound, mouse/touch/back-key input and the platform services. The app's loop drives it a
// frame at a time; it draws and presents only when what is shown has changed.
#pragma once

#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Window.h"
#include "engine/drawing/DrawList.h"
#include "platform/sdl/WindowOptions.h"

#include <memory>
#include <string>
#include <vector>

class SdlWindow final : public Window {
  public:
    SdlWindow();
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Opens the window, renderer and audio; false with `error` set when no window can be had.
    bool open(const WindowOptions& options, std::string& error);

    Platform& platform();
    AudioOutput& audio();
    /// The system's preferred language ("en", "ru", "zh", ...).
    std::string systemLanguage() const;
    /// SDL's per-user folder for the game's files (ends with a separator), made if need be; empty when
    /// the system gives none. It can be asked for before the window opens.
    std::string preferenceFolder(const std::string& appIdentifier) const;

    /// Reads the window's events into one frame of input; false once the window was closed.
    bool readInput(InputFrame& input) override;
    /// Draws the list if it differs from what is on screen, then presents it.
    Presented present(const DrawList& list) override;
    /// Draws and presents the list even if it is what the screen shows (for benchmarks).
    Presented presentAgain(const DrawList& list);
    void prepareScene(const std::vector<const Image*>& images, const std::vector<std::string>& clipFiles,
                      const DrawList& shown) override;
    void rasteriseAhead(const std::vector<const Image*>& images) override;
    bool needsRedraw() override;
    /// Milliseconds the last present spent drawing and in SDL_RenderPresent (0 when it drew nothing).
    PresentTimes lastPresentTimes() const override;
    bool saveScreenshot(const std::string& file, std::string& error) override;
    /// Sleeps until the next frame is due.
    void waitForNextFrame(double frameSeconds) override;
    /// Sleeps on the event queue, so the first input wakes the window at once.
    int restFor(double frameSeconds, int frames) override;
    bool atRest() const override;

    long long framesShown() const override;
    /// The renderer in use ("software", "opengl", ...), for logs and benchmarks.
    std::string rendererName() const;
    /// Keeping unchanged bottom layers in a texture between frames (on by default; benchmarks switch it).
    void setLayerCaching(bool on);

  private:
    Presented draw(const DrawList& list, bool force);

    struct State;
    std::unique_ptr<State> state_;
};
