// The headless backend's platform: no window, no audio device. Log lines go nowhere (they are in the
// trace); faults go to stderr; links are only recorded (by the engine's trace).
#pragma once

#include "engine/Platform.h"
#include "platform/common/TextFitting.h"

#include <cstddef>
#include <deque>
#include <string>

class HeadlessPlatform final : public Platform {
public:
    /// With `echoLog`, log lines are printed on stderr too.
    explicit HeadlessPlatform(bool echoLog = false) : echoLog_(echoLog) {}
    /// Notes the link: the count of all, and the last few (a monkey opens thousands in a long run).
    void openUrl(const std::string& url) override;
    bool canQuit() const override { return canLeave; }
    void keepScreenOn() override { screenKeptOn = true; }
    void releaseUnusedAssets() override { ++assetReleases; }
    void announce(const std::string& text) override {
        announced.push_back(text);
        if (announced.size() > kUrlsKept) announced.pop_front();
    }
    void writeLog(const std::string& line) override;
    std::string localDate() const override { return today.empty() ? Platform::localDate() : today; }
    /// Fitted with DejaVu's advances from a table (TableMeasurer): no font is opened.
    FittedText fitText(const TextFitRequest& request) const override;

    static constexpr std::size_t kUrlsKept = 16;
    long long urlsOpened = 0;
    std::deque<std::string> lastUrls; ///< the last kUrlsKept links opened, the newest at the back
    /// The last kUrlsKept texts a screen reader would have said, the newest at the back.
    std::deque<std::string> announced;
    /// False plays a browser tab opened on the game, with no page to go back to.
    bool canLeave = true;
    bool screenKeptOn = false;
    int assetReleases = 0;
    /// The day rounds are kept under ("YYYY-MM-DD"); empty: the real local date.
    std::string today;

private:
    bool echoLog_;
    mutable TextFitCache fits_;
};
