// The message catalogue reader: any bytes give a catalogue whose texts are UTF-8 and whose plural
// forms are in range, or a reason why not; nothing read past the bytes, no crash.
#include "ScratchFile.h"
#include "engine/core/Utf8.h"
#include "engine/text/MessageCatalogue.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<MessageCatalogue> catalogue = MessageCatalogue::read(bytes, error);
    if (!catalogue) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    for (const char* text : {"Hello", "%d DAY IN A ROW", ""}) FUZZ_CHECK(isValidUtf8(catalogue->tr(text)));
    for (long n : {0L, 1L, 2L, 5L, 11L, 21L, 1000000L, -3L})
        FUZZ_CHECK(isValidUtf8(catalogue->trn("%d DAY IN A ROW", "%d DAYS IN A ROW", n)));
    return 0;
}
