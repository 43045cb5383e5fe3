// The browser's entry: starts the game in the page's canvas and runs it from the page's animation
// frames, and offers the page's hooks (window.brainwheel) to tests and benchmarks.
#include "app/web/WebGame.h"
#include "platform/web/WebPage.h"

#include <string>

int main() {
    auto* game = new WebGame(); // lives as long as the page
    offerPageHooks(PageHooks{[game] { return game->dump(); }, [game](Vec2 world) { return game->pagePoint(world); },
                             [game](bool reset) { return game->stats(reset); }});
    std::string error;
    if (!game->start(error)) {
        showPageFailure("Brain Wheel cannot start: " + error);
        return 1;
    }
    runOnAnimationFrames([game](double nowMs) { game->animationFrame(nowMs); });
    return 0;
}
