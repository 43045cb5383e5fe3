/*
 * Keeps a bounded record of opened links and answers text fits from a cache, measuring only on a
 * miss.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/headless/TableMeasurer.h"

#include <iostream>

void HeadlessPlatform::writeLog(const std::string& line) {
    if (echoLog_) std::cerr << line << '\n';
}

void HeadlessPlatform::openUrl(const std::string& url) {
    ++urlsOpened;
    lastUrls.push_back(url);
    // The 17th link pushes out the first, while urlsOpened still counts both.
    if (lastUrls.size() > kUrlsKept) lastUrls.pop_front();
}

FittedText HeadlessPlatform::fitText(const TextFitRequest& request) const {
    return fits_.get(request, [&] {
        return ::fitText(request, TableMeasurer(request.bold), TableMeasurer::lineUnits());
    });
}
