// The page's canvas as the game's window: the draw list drawn with WebGL, the page's touches, mouse and
// back button as input, the art rasterised by the browser at the canvas's density, and beside it the
// browser's services and WebAudio. It draws only when what is shown changed, or the canvas did, or
// sharper art or a late font arrived; a frame whose art is still on its way waits for it (the frame
// before stays up). The browser's animation frames keep the time, so waiting is theirs.
#pragma once

#include "engine/Window.h"
#include "platform/common/Letterbox.h"
#include "platform/common/ShownFrame.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebDrawer.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebText.h"
#include "platform/web/WebTextures.h"

#include <cstdint>
#include <string>
#include <vector>

class WebCanvas final : public Window {
  public:
    WebCanvas();
    ~WebCanvas() override;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    /// Takes the canvas (WebGL) and the page's input; false with `error` set when the browser cannot draw.
    bool open(std::string& error);
    WebPlatform& platform() { return platform_; }
    WebAudio& audio() { return audio_; }

    bool readInput(InputFrame& input) override;
    void prepareScene(const std::vector<const Image*>& images, const std::vector<std::string>& clipFiles,
                      const DrawList& shown) override;
    bool needsRedraw() override;
    Presented present(const DrawList& list) override;
    PresentTimes lastPresentTimes() const override { return lastTimes_; }
    long long framesShown() const override { return framesShown_; }
    void waitForNextFrame(double) override {}
    bool saveScreenshot(const std::string& file, std::string& error) override;

    /// A screen point (design pixels, y up) as CSS pixels of the page.
    Vec2 pagePoint(Vec2 screen) const;
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    /// The game asked to end: the page goes back where the player came from.
    void leavePage();
    void canvasResized() { resized_ = true; }

  private:
    void fitCanvas();
    void refresh() {
        if (resized_) fitCanvas();
    }
    bool mustDraw() const;

    WebPlatform platform_;
    WebAudio audio_;
    WebInput input_;
    WebTextures textures_;
    WebText texts_;
    WebDrawer drawer_;

    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float pixelsPerPoint_ = 1.0f;
    Letterbox box_;
    bool resized_ = true;
    ShownFrame frame_;
    std::vector<const Image*> sceneImages_; ///< the loaded scene's art to make once its first frame is up
    PresentTimes lastTimes_;
    long long framesShown_ = 0;
};
