// The platform services in a window: links through the system (market:// links on the store's web site
// where there is no store handler), the screen kept awake, and the log through SDL's log. On a desktop
// SDL's log is the terminal: the game's diagnostic lines show there only when verbose, warnings and
// errors always; a phone's system log takes them all.
#pragma once

#include "engine/Platform.h"

#include <functional>
#include <string>

class SdlPlatform final : public Platform {
  public:
    explicit SdlPlatform(std::string storeWebHost = {}) : storeWebHost_(std::move(storeWebHost)) {}
    void setStoreWebHost(std::string host) { storeWebHost_ = std::move(host); }
    /// What releaseUnusedAssets lets go of (the backend's texture, text and sound caches).
    void setAssetReleaser(std::function<void()> release) { release_ = std::move(release); }
    /// Who fits texts in the window's fonts (the text renderer), once they are open.
    void setTextFitter(std::function<FittedText(const TextFitRequest&)> fit) { fit_ = std::move(fit); }
    FittedText fitText(const TextFitRequest& request) const override {
        return fit_ ? fit_(request) : Platform::fitText(request);
    }

    void openUrl(const std::string& url) override;
    void keepScreenOn() override;
    void releaseUnusedAssets() override;
    /// Whether diagnostic lines reach a desktop's terminal (a phone's log always gets them).
    void setVerbose(bool verbose);
    void writeLog(const std::string& line) override;
    void writeWarning(const std::string& line);
    void writeError(const std::string& line) override;

  private:
    std::string storeWebHost_;
    std::function<void()> release_;
    std::function<FittedText(const TextFitRequest&)> fit_;
};

/// The system's preferred language as a two- or three-letter code, with its region when the system
/// names one ("en", "ru-RU", "zh-TW"); "en" if unknown.
std::string systemLanguageCode();
