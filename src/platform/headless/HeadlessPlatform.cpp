/*
 * Records opened links in a bounded list beside a running total, and echoes log lines on request.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <iostream>

void HeadlessPlatform::writeLog(const std::string& line) {
    if (echoLog_) std::cerr << line << '\n';
}

void HeadlessPlatform::openUrl(const std::string& url) {
    ++urlsOpened;
    lastUrls.push_back(url);
    if (lastUrls.size() > kUrlsKept) lastUrls.pop_front();
}
