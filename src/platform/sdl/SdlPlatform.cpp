/*
 * Forwards links, screen wake and log lines to SDL; setVerbose sets the priority threshold that
 * the three write methods then pass through, and a failed link ends up in writeError.
 */
#include "platform/sdl/SdlPlatform.h"

#include "platform/common/LanguageCode.h"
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
    // An empty std::function throws when called, so nothing happens until a releaser is set.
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
    // The line goes in as an argument, not as the format, so a '%' in it prints as it is.
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

void SdlPlatform::writeWarning(const std::string& line) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

void SdlPlatform::writeError(const std::string& line) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

std::string systemLanguageCode() {
    std::string tag;
    // SDL lists locales by preference, so only the first counts; with no list the tag stays empty.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) tag = locales[0].language;
        // The country may be null: "pt" with "BR" gives "pt-BR", "pt" alone stays "pt".
        if (locales[0].country && locales[0].country[0]) {
            tag += '-';
            tag += locales[0].country;
        }
        // One free releases the whole list, strings included, so the tag is copied out before it.
        SDL_free(locales);
    }
    return languageCode(tag);
}
