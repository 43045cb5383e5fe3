// The preference file loader: any file loads (or is set aside) without a crash, and what was loaded
// saves and loads again bit for bit.
#include "ScratchFile.h"
#include "platform/common/FilePreferenceStore.h"

#include <bit>
#include <cstdio>

namespace {

bool sameValues(const PreferenceStore& a, const PreferenceStore& b) {
    if (a.values().size() != b.values().size()) return false;
    auto other = b.values().begin();
    for (const auto& [key, value] : a.values()) {
        if (key != other->first || value.index() != other->second.index()) return false;
        if (const int* number = std::get_if<int>(&value)) {
            if (*number != std::get<int>(other->second)) return false;
        } else if (std::bit_cast<std::uint32_t>(std::get<float>(value)) !=
                   std::bit_cast<std::uint32_t>(std::get<float>(other->second))) {
            return false;
        }
        ++other;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = scratchFolder() + "/prefs.json";
    for (const char* suffix : {"", ".bak", ".tmp", ".corrupt", ".bak.corrupt"})
        std::remove((file + suffix).c_str());
    writeScratch("prefs.json", data, size);

    FilePreferenceStore loaded(file, [](const std::string&) {});
    FUZZ_CHECK(loaded.save());
    FilePreferenceStore again(file, [](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::abort(); // a file the store wrote itself must load without a word
    });
    FUZZ_CHECK(sameValues(loaded, again));
    return 0;
}
