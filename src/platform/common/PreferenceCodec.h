// The text of a set of stored values, the same on the desktop (a file) and in the browser (a storage
// item): UTF-8 JSON, one object, keys in sorted order, one a line:
//   {"version": 1, "values": {
//     "points": {"float": 12.5},
//     "time": {"int": 37}
//   }}
// Each key holds an object with exactly one member: "int" (a JSON integer in int range) or "float" (a JSON
// number: the float widened to double, which prints and reads back bit for bit; or the string "nan", "inf"
// or "-inf", which JSON numbers cannot hold). An entry of another kind (an object holding neither "int"
// nor "float", as a newer version may write) is kept as it stands and written back, unread by the game;
// any other value under a key is dropped with a log line.
#pragma once

#include "engine/PreferenceStore.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace preference_text {

using Values = std::map<std::string, PreferenceStore::Value>;
/// Entries of a kind this version does not read: each key's entry as compact JSON text.
using KeptEntries = std::map<std::string, std::string>;

/// The text of `values`, with each of `kept` whose key `values` does not hold (a value the game wrote
/// replaces the entry it could not read).
std::string encode(const Values& values, const KeptEntries& kept = {});

/// Forgets each kept entry whose key `values` holds: once the game has written a key (and it was saved),
/// the game's value is that key's, and deleting it deletes the key.
void forgetReplaced(KeptEntries& kept, const Values& values);

/// What a text held: its values, the entries of other kinds, and a log line for each key dropped for a
/// value of the wrong shape.
struct Decoded {
    Values values;
    KeptEntries kept;
    std::vector<std::string> dropped;
};

/// The values of `text`, read from `where` (a file's path, a storage item's name: it names the source in
/// the log lines); nullopt with `problem` set ("not valid JSON", ...) when the text is damaged.
std::optional<Decoded> decode(const std::string& text, const std::string& where, std::string& problem);

} // namespace preference_text
