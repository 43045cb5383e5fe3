#include "platform/web/WebPlatform.h"

#include "platform/sdl/StoreLink.h"
#include "platform/web/JsBridge.h"

#include <cstdlib>

void WebPlatform::openUrl(const std::string& url) {
    const std::string target = storeWebLink(url, storeWebHost_);
    if (!bw_open_url(target.c_str())) writeError("cannot open " + target + ": not a web link");
}

void WebPlatform::keepScreenOn() {
    bw_keep_screen_on();
}

void WebPlatform::releaseUnusedAssets() {
    if (release_) release_();
}

void WebPlatform::writeLog(const std::string& line) {
    bw_log(line.c_str(), 0);
}

void WebPlatform::writeError(const std::string& line) {
    bw_log(line.c_str(), 1);
}

std::string browserLanguageCode() {
    char* tag = bw_language();
    std::string code;
    // "en-US", "zh-Hans-CN": the language is the part before the first separator.
    for (const char* c = tag; c && *c && *c != '-' && *c != '_'; ++c)
        code.push_back(static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c));
    std::free(tag);
    bool letters = code.size() >= 2 && code.size() <= 3;
    for (char c : code)
        letters = letters && c >= 'a' && c <= 'z';
    return letters ? code : "en";
}
