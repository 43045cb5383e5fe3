// The settings loader: any file is accepted with every field in range, or refused with a SettingsError.
#include "ScratchFile.h"
#include "game/common/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const GameSettings settings =
            parseGameSettings(std::string(reinterpret_cast<const char*>(data), size), "settings.json");
        FUZZ_CHECK(settings.showCount >= 0 && settings.showCount <= 1000);
        FUZZ_CHECK(settings.showDelayCount >= 0 && settings.showDelayCount <= 1000);
        FUZZ_CHECK(settings.windowWidth >= 100 && settings.windowHeight >= 100);
        FUZZ_CHECK(!settings.appStoreId.empty() && settings.storeWebHost.rfind("https://", 0) == 0);
    } catch (const SettingsError&) {
    }
    return 0;
}
