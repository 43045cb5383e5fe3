// The game in the page: the engine and the game's scenes on the browser's services, run from
// requestAnimationFrame with the engine's fixed frame time. Each animation frame runs as many engine
// frames as the time that passed asks for (at 60 Hz one; on a slow frame several, at most a few, and
// the rest of a long stall, a hidden tab, is dropped rather than caught up), then draws, but only when
// what is shown changed, or the canvas did, or the art the scene waited for arrived.
#pragma once

#include "engine/Engine.h"
#include "game/common/GameSettings.h"
#include "platform/sdl/Letterbox.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebDrawer.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebText.h"
#include "platform/web/WebTextures.h"

#include <memory>
#include <string>

class WebGame {
  public:
    WebGame();
    ~WebGame();
    /// Reads the settings, checks the first scene's assets and boots it; false with `error` set. The other
    /// scenes are checked one an animation frame after the first frame, and a missing asset stops the game
    /// with a message on the page, naming the file.
    bool start(std::string& error);
    /// One animation frame at `nowMs` (the page's clock).
    void animationFrame(double nowMs);
    void canvasResized() { resized_ = true; }

    // Hooks for tests and benchmarks (window.brainwheel)
    std::string dump() const;
    /// A world point as CSS pixels of the page.
    Vec2 pagePoint(Vec2 world) const;
    std::string stats(bool reset);

  private:
    void boot();
    void step();
    void present();
    void fitCanvas();
    void prepareScene();
    /// Checks that the next unchecked scene's assets load; false with `error` naming what is missing.
    bool checkNextScene(std::string& error);

    GameSettings settings_;
    WebPlatform platform_;
    WebAudio audio_;
    std::unique_ptr<PreferenceStore> store_;
    std::unique_ptr<DocumentStore> history_;
    std::unique_ptr<AssetLoader> assets_;
    std::unique_ptr<Engine> engine_;
    EngineConfig config_;
    std::vector<SceneEntry> unchecked_; ///< scenes whose assets have not been checked yet
    bool failed_ = false;               ///< a scene's asset is missing: the page says so and stops

    WebInput input_;
    WebTextures textures_;
    WebText texts_;
    WebDrawer drawer_;
    DrawList list_;

    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float pixelsPerPoint_ = 1.0f;
    Letterbox box_;
    bool resized_ = true;
    bool canvasChanged_ = true;
    bool shown_ = false;
    std::uint64_t shownHash_ = 0; ///< of the list on screen
    std::uint64_t shownLook_ = 0;
    std::vector<const Image*> sceneImages_; ///< the loaded scene's art to make once its first frame is up
                                            ///< ///< the engine's lookHash when it was made

    double lastMs_ = -1.0;
    double owed_ = 0.0; ///< seconds of game time the clock has run ahead of the engine

    // For the benchmarks: what the animation frames cost since the last reset.
    long long animationFrames_ = 0;
    long long engineFrames_ = 0;
    long long framesDrawn_ = 0;
    double busyMs_ = 0.0;
    double drawMs_ = 0.0;
};
