// The text of a set of stored values, the same on the desktop (a file) and in the browser (a storage
// item): UTF-8 JSON, one object, keys in sorted order, one a line:
//   {"version": 1, "values": {
//     "points": {"float": 12.5},
//     "time": {"int": 37}
//   }}
// Each key holds an object with exactly one member: "int" (a JSON integer in int range) or "float" (a JSON
// number: the float widened to double, which prints and reads back bit for bit; or the string "nan", "inf"
// or "-inf", which JSON numbers cannot hold). Any other value under a key is dropped with a log line.
#pragma once

#include "engine/PreferenceStore.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace preference_text {

using Values = std::map<std::string, PreferenceStore::Value>;

std::string encode(const Values& values);

/// What a text held: its values, and a log line for each key dropped for a value of the wrong shape.
struct Decoded {
    Values values;
    std::vector<std::string> dropped;
};

/// The values of `text`, read from `where` (a file's path, a storage item's name: it names the source in
/// the log lines); nullopt with `problem` set ("not valid JSON", ...) when the text is damaged.
std::optional<Decoded> decode(const std::string& text, const std::string& where, std::string& problem);

} // namespace preference_text
