// What the desktop window opens with.
#pragma once

#include <functional>
#include <string>

struct WindowOptions {
    int width = 450;
    int height = 720;
    std::string renderer;     ///< "gpu", "software", or empty to choose by the machine
    std::string assetsRoot;   ///< where fonts are found (assets/fonts)
    std::string storeWebHost; ///< the store's web site, for market:// links without a handler
    std::string appIdentifier = "game.brainwheel"; ///< names the preference folder
    std::string title = "Brain Wheel";
    std::string artCache; ///< where rasterised art is kept between runs: a folder, "off", or empty for the desktop's
    bool verbose = false; ///< the game's diagnostic lines on the terminal too, not only warnings and errors
    /// Asked once the video system is up, just before the window shows (the game's own start-up work runs
    /// while the system opens it): false stops the opening with `error` set, and no window shows.
    std::function<bool(std::string& error)> beforeShowing;
    /// Called once the video system is up and the window's own threads are done, before it starts others
    /// (sound, art): the one moment to change what the process's environment holds.
    std::function<void()> videoStarted;
};
