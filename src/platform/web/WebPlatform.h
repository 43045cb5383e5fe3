// The platform services in the browser: links open in a new tab (market:// links on the store's web
// site, as on the desktop; nothing but web links opens), the screen kept on where the browser allows,
// voice lines' words said in the page's live region (for screen readers), a language's own art and
// voices fetched by the page when the game reads in it, and the log goes to the page (errors also to the
// console).
#pragma once

#include "engine/Platform.h"

#include <functional>
#include <string>


class WebPlatform final : public Platform {
  public:
    void setStoreWebHost(std::string host) { storeWebHost_ = std::move(host); }
    /// The program's assets folder, where a language's own files are written once fetched.
    void setAssetsRoot(std::string root) { assetsRoot_ = std::move(root); }
    void setAssetReleaser(std::function<void()> release) { release_ = std::move(release); }
    /// Who fits texts in the page's fonts (the canvas's texts).
    void setTextFitter(std::function<FittedText(const TextFitRequest&)> fit) { fit_ = std::move(fit); }
    FittedText fitText(const TextFitRequest& request) const override {
        return fit_ ? fit_(request) : Platform::fitText(request);
    }

    void openUrl(const std::string& url) override;
    /// Only where the tab has a page to go back to.
    bool canQuit() const override;
    void keepScreenOn() override;
    void announce(const std::string& text) override;
    void languageChanged(const std::string& language) override;
    LanguageAssets languageAssets(const std::string& language) override;
    void releaseUnusedAssets() override;
    void writeLog(const std::string& line) override;
    void writeError(const std::string& line) override;

  private:
    std::string storeWebHost_;
    std::string assetsRoot_;
    std::function<void()> release_;
    std::function<FittedText(const TextFitRequest&)> fit_;
};

/// The first of the browser's preferred languages (navigator.languages) that the assets at `assetsRoot`
/// have texts for; else the first it prefers (the rating prompts may speak it), or "en".
std::string browserLanguage(const std::string& assetsRoot);
