#include "platform/sdl/SdlPlatform.h"

#include "platform/common/StoreLink.h"

#include <SDL.h>

void SdlPlatform::openUrl(const std::string& url) {
#if defined(__ANDROID__)
    const std::string& target = url; // the store app takes market:// links itself
#else
    const std::string target = storeWebLink(url, storeWebHost_);
#endif
    if (SDL_OpenURL(target.c_str()) != 0) writeError("cannot open " + target + ": " + SDL_GetError());
}

void SdlPlatform::keepScreenOn() {
    SDL_DisableScreenSaver();
}

void SdlPlatform::releaseUnusedAssets() {
    if (release_) release_();
}

void SdlPlatform::setVerbose(bool verbose) {
#if defined(__ANDROID__)
    (void)verbose;
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
#else
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, verbose ? SDL_LOG_PRIORITY_DEBUG : SDL_LOG_PRIORITY_WARN);
#endif
}

void SdlPlatform::writeLog(const std::string& line) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

void SdlPlatform::writeWarning(const std::string& line) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

void SdlPlatform::writeError(const std::string& line) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

std::string systemLanguageCode() {
    std::string code = "en";
    std::string region;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language && locales[0].language[0]) code = locales[0].language;
        if (locales[0].country && locales[0].country[0]) region = locales[0].country;
        SDL_free(locales);
    }
    for (char& c : code)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (code == "c" || code == "posix") return "en"; // the bare C locale names no language
    // The region tells Chinese variants apart ("zh-CN", "zh-TW"); games read the language before it.
    return region.empty() ? code : code + "-" + region;
}
