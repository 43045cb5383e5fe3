#include "platform/headless/HeadlessPlatform.h"

#include <iostream>

void HeadlessPlatform::writeLog(const std::string& line) {
    if (echoLog_) std::cerr << line << '\n';
}
