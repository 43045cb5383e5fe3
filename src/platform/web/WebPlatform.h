// The platform services in the browser: links open in a new tab (market:// links on the store's web
// site, as on the desktop; nothing but web links opens), the screen kept on where the browser allows,
// voice lines' words said in the page's live region (for screen readers), and the log goes to the page
// (errors also to the console).
#pragma once

#include "engine/Platform.h"

#include <functional>
#include <string>
#include <vector>

class WebPlatform final : public Platform {
  public:
    void setStoreWebHost(std::string host) { storeWebHost_ = std::move(host); }
    void setAssetReleaser(std::function<void()> release) { release_ = std::move(release); }

    void openUrl(const std::string& url) override;
    /// Only where the tab has a page to go back to.
    bool canQuit() const override;
    void keepScreenOn() override;
    void announce(const std::string& text) override;
    void languageChanged(const std::string& language) override;
    void releaseUnusedAssets() override;
    void writeLog(const std::string& line) override;
    void writeError(const std::string& line) override;

  private:
    std::string storeWebHost_;
    std::function<void()> release_;
};

/// The browser's preferred languages in order (navigator.languages), as languageCode gives them.
std::vector<std::string> browserLanguages();
