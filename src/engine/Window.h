// The window the game is shown in, as the one loop (the app's FrameDriver) drives it: the input of a
// frame, a scene made ready before its first frame, drawing only when something changed, the pace of
// frames and screenshots. The desktop's SDL window, the browser's canvas and a windowless one (headless
// runs, tests, the monkey) implement it; the platform services and sound come beside it (Platform.h,
// Audio.h).
#pragma once

#include "engine/Input.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Image.h"

#include <string>
#include <vector>

class Window {
public:
    virtual ~Window() = default;

    /// Whether anything is shown at all: the loop makes no draw lists for a windowless run.
    virtual bool draws() const { return true; }
    /// Reads the input that arrived for one frame; false once the window was closed.
    virtual bool readInput(InputFrame& input) = 0;
    /// Has a scene's images, the texts of `shown` and its clips ready before its first frame, and lets
    /// go of the art of the scenes before.
    virtual void prepareScene(const std::vector<const Image*>& images, const std::vector<std::string>& clipFiles,
                              const DrawList& shown) = 0;
    /// The images of scenes still to come, the next first: a window that keeps art between runs may
    /// make them ready in the background meanwhile. Nothing by default.
    virtual void rasteriseAhead(const std::vector<const Image*>& images) { (void)images; }
    /// Whether the window must draw whatever the game shows (nothing shown yet, resized, exposed,
    /// sharper art or a late font arrived).
    virtual bool needsRedraw() = 0;

    enum class Presented {
        Drawn,     ///< drawn and shown
        Unchanged, ///< what is on screen shows the list already
        NotYet,    ///< the art it needs is still on its way: the last frame stays up, ask again
    };
    /// Draws `list` and shows it.
    virtual Presented present(const DrawList& list) = 0;
    /// Milliseconds the last present spent drawing and showing (0 when it drew nothing).
    struct PresentTimes {
        double drawMs = 0.0;
        double presentMs = 0.0;
    };
    virtual PresentTimes lastPresentTimes() const { return {}; }
    /// How many frames have been drawn and shown (frames at rest are not).
    virtual long long framesShown() const { return 0; }
    /// Waits until the next frame is due (a window keeps real time; a windowless run goes on at once).
    virtual void waitForNextFrame(double frameSeconds) = 0;
    /// At rest: waits until the start of the `frames`-th frame from now or the first input, whichever
    /// comes first, and returns how many frames fell due by then (at least 1, at most `frames`). The
    /// loop runs them all, the last with the input that woke it. A window that cannot sleep longer
    /// waits for the next frame.
    virtual int restFor(double frameSeconds, int frames) {
        (void)frames;
        waitForNextFrame(frameSeconds);
        return 1;
    }
    /// Whether the window itself needs no frame soon: no sound plays, no input waits to be read and
    /// nothing must be drawn again.
    virtual bool atRest() const { return false; }
    /// Saves the last drawn frame as PNG; false with `error` set.
    virtual bool saveScreenshot(const std::string& file, std::string& error) = 0;
};
