/*
 * Serialises an event with frame and time first; malformed UTF-8 in its strings is replaced, where
 * a strict dump would throw.
 */
#include "engine/core/Trace.h"

#include "engine/core/JsonNumbers.h"
#include "engine/core/NumberFormat.h"

std::string TraceEvent::toLine() const {
    nlohmann::ordered_json line;
    line["frame"] = frame;
    line["t"] = jsonNumber(time);
    for (const auto& [key, value] : body.items()) line[key] = value;
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
