/*
 * Swaps an environment variable on construction and puts the earlier value back once, through
 * restore() or the destructor.
 */
#include "platform/sdl/ComposeTable.h"

#include <cstdlib>

namespace {
constexpr const char* kVariable = "XCOMPOSEFILE";
constexpr const char* kEmptyFile = "/dev/null";
} // namespace

EmptyComposeTable::EmptyComposeTable() {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // Copied into a string, since setenv may invalidate the pointer getenv returned.
    if (const char* value = std::getenv(kVariable)) before_ = value;
    set_ = ::setenv(kVariable, kEmptyFile, 1) == 0;
#endif
}

void EmptyComposeTable::restore() {
    if (!set_) return;
    set_ = false;
    if (before_)
        ::setenv(kVariable, before_->c_str(), 1);
    else
        ::unsetenv(kVariable);
}
