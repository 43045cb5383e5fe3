// The script parser: any text parses to commands within a day of frame time, or names its bad line.
#include "ScratchFile.h"
#include "app/desktop/Script.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const double frameTimes[] = {1.0 / 60.0, kMinFrameSeconds, kMaxFrameSeconds, 0.05};
    const double dt = frameTimes[size ? data[0] % 4 : 0];
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto commands = parseScript(text, error, dt);
    if (!commands) {
        FUZZ_CHECK(error.rfind("script:", 0) == 0);
        return 0;
    }
    for (const ScriptCommand& command : *commands) {
        FUZZ_CHECK(command.line >= 1);
        FUZZ_CHECK(command.count >= 0 && static_cast<double>(command.count) * dt <= kMaxCommandSeconds + dt);
        FUZZ_CHECK(command.seconds >= 0 && command.seconds <= kMaxCommandSeconds);
        FUZZ_CHECK(std::isfinite(command.x) && std::isfinite(command.y) && std::isfinite(command.value));
    }
    return 0;
}
