// The headless backend's platform: no window, no audio device. Log lines go nowhere (they are in the
// trace); faults go to stderr; links are only recorded (by the engine's trace).
#pragma once

#include "engine/Platform.h"

#include <string>
#include <vector>

class HeadlessPlatform final : public Platform {
public:
    /// With `echoLog`, log lines are printed on stderr too.
    explicit HeadlessPlatform(bool echoLog = false) : echoLog_(echoLog) {}
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    bool canQuit() const override { return canLeave; }
    void keepScreenOn() override { screenKeptOn = true; }
    void releaseUnusedAssets() override { ++assetReleases; }
    void announce(const std::string& text) override { announced.push_back(text); }
    void writeLog(const std::string& line) override;

    std::vector<std::string> openedUrls;
    /// What a screen reader would have said, in order.
    std::vector<std::string> announced;
    /// False plays a browser tab opened on the game, with no page to go back to.
    bool canLeave = true;
    bool screenKeptOn = false;
    int assetReleases = 0;

private:
    bool echoLog_;
};
