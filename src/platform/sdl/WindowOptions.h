// What the desktop window opens with.
#pragma once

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
};
