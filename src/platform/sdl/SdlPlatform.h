// The platform services in a window: links through the system (market:// links on the store's web site
// where there is no store handler), the screen kept awake, and the log through SDL's log.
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

    void openUrl(const std::string& url) override;
    void keepScreenOn() override;
    void releaseUnusedAssets() override;
    void writeLog(const std::string& line) override;
    void writeError(const std::string& line) override;

  private:
    std::string storeWebHost_;
    std::function<void()> release_;
};

/// The system's preferred language as a two- or three-letter code ("en", "ru", "zh"); "en" if unknown.
std::string systemLanguageCode();
