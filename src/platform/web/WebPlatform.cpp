#include "platform/web/WebPlatform.h"

#include "platform/sdl/StoreLink.h"
#include "platform/web/JsBridge.h"

#include <cstdlib>

void WebPlatform::openUrl(const std::string& url) {
    const std::string target = storeWebLink(url, storeWebHost_);
    if (!bw_open_url(target.c_str())) writeError("cannot open " + target + ": not a web link");
}

bool WebPlatform::canQuit() const {
    return bw_can_leave() != 0;
}

void WebPlatform::keepScreenOn() {
    bw_keep_screen_on();
}

void WebPlatform::announce(const std::string& text) {
    bw_announce(text.c_str());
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
    std::string code, rest;
    // "en-US", "zh-Hans-CN": the language before the first separator, then its region or script, which
    // the game needs to tell plain Chinese from its regional forms (as the desktop gives it).
    const char* c = tag;
    for (; c && *c && *c != '-' && *c != '_'; ++c)
        code.push_back(static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c));
    for (; c && *c; ++c) {
        bool safe = (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '-' ||
                    *c == '_';
        if (!safe || rest.size() >= 16) break;
        rest.push_back(*c == '_' ? '-' : *c);
    }
    std::free(tag);
    bool letters = code.size() >= 2 && code.size() <= 3;
    for (char l : code)
        letters = letters && l >= 'a' && l <= 'z';
    if (!letters) return "en";
    return rest.size() > 1 ? code + rest : code;
}
