#include "platform/common/StoreLink.h"

std::string storeWebLink(const std::string& url, const std::string& webHost) {
    const std::string scheme = "market://";
    if (url.compare(0, scheme.size(), scheme) != 0 || webHost.empty()) return url;
    std::string rest = url.substr(scheme.size());
    std::string host = webHost;
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    // Searches live beside the apps on the web site; details and developer pages under apps/.
    if (rest.compare(0, 6, "search") == 0) return host + "/store/" + rest;
    return host + "/store/apps/" + rest;
}
