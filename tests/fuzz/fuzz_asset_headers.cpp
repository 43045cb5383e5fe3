// The asset header readers: any file gives a clip length and an image size in range, or an AssetError.
#include "ScratchFile.h"
#include "engine/AssetLoader.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = writeScratch("asset", data, size);
    try {
        const ClipHeader clip = readClipHeader(file);
        FUZZ_CHECK(std::isfinite(clip.length) && clip.length > 0.0f && clip.length <= 3600.0f);
    } catch (const AssetError&) {
    }
    try {
        int width = 0, height = 0;
        readImageSize(file, width, height);
        FUZZ_CHECK(width >= 1 && width <= 65535 && height >= 1 && height <= 65535);
    } catch (const AssetError&) {
    }
    return 0;
}
