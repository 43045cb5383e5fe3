/*
 * Each service is a thin call into the page's script through the bw_ functions, whose integer
 * answers become bools, enum values or log lines here. Store links are first rewritten with the
 * host given by the setter, and language files are looked up under the assets root, so both are
 * set before use.
 */
#include "platform/web/WebPlatform.h"

#include "engine/text/Translator.h"
#include "platform/common/LanguageCode.h"
#include "platform/common/StoreLink.h"
#include "platform/web/JsBridge.h"

#include <cstdlib>
#include <vector>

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

void WebPlatform::languageChanged(const std::string& language) {
    bw_page_language(language.c_str());
}

LanguageAssets WebPlatform::languageAssets(const std::string& language) {
    switch (bw_language_assets(language.c_str(), assetsRoot_.c_str())) {
    // Any answer other than 0 or 1 counts as missing.
    case 0: return LanguageAssets::ready;
    case 1: return LanguageAssets::coming;
    default: return LanguageAssets::missing;
    }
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

std::string browserLanguage(const std::string& assetsRoot) {
    char* tags = bw_language();
    const std::vector<std::string> wanted = languageList(tags ? tags : "");
    // The page's string is owned here and freed once the list has its own copies. A null answer
    // gives the list an empty text, and free accepts null.
    std::free(tags);
    return preferredLanguage(wanted, [&assetsRoot](const std::string& code) {
        return Translator::hasCatalogue(code, assetsRoot);
    });
}
