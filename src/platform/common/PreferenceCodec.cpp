#include "platform/common/PreferenceCodec.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

using nlohmann::json;

namespace preference_text {
namespace {

constexpr int kFormatVersion = 1;
// Levels an entry of another kind may nest and still be kept: it is printed back, a level a call.
constexpr int kMostKeptLevels = 32;

// Invalid UTF-8 becomes U+FFFD here; with the default error handler dump() would throw on such a
// key. The indent of -1 keeps the result on one line.
std::string jsonText(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json floatJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value); // exact; nlohmann prints doubles so they read back the same
}

// nlohmann's is_number_integer() is also true for unsigned numbers, so those are tested first:
// 18446744073709551615 read as int64 would turn into -1 and pass the range check. 2147483648 is
// out of range and 5.0 is a float, so both give nullopt.
std::optional<int> decodeInt(const json& number) {
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(value);
    } else if (number.is_number_integer()) {
        const auto value = number.get<std::int64_t>();
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    }
    return std::nullopt;
}

std::optional<float> decodeFloat(const json& number) {
    if (number.is_number()) {
        const double value = number.get<double>();
        // The range is checked while the value is still a double, before narrowing: 1e39 is
        // refused rather than turned into infinity. A whole number such as 12 is accepted as a
        // float too.
        if (std::fabs(value) <= FLT_MAX) return static_cast<float>(value);
    } else if (number.is_string()) {
        const auto& word = number.get_ref<const std::string&>();
        if (word == "nan") return NAN;
        if (word == "inf") return INFINITY;
        if (word == "-inf") return -INFINITY;
    }
    return std::nullopt;
}

std::optional<PreferenceStore::Value> decodeValue(const json& entry) {
    // An entry with both "int" and "float" is refused, so neither type silently wins.
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    if (auto found = entry.find("int"); found != entry.end()) {
        if (auto value = decodeInt(*found)) return *value;
    } else if (auto found = entry.find("float"); found != entry.end()) {
        if (auto value = decodeFloat(*found)) return *value;
    }
    return std::nullopt;
}

/// An entry this version cannot read but a newer one may have written: an object whose members are
/// neither "int" nor "float" (those, wrongly shaped, are damage).
bool ofAnotherKind(const json& entry) {
    return entry.is_object() && !entry.empty() && !entry.contains("int") && !entry.contains("float");
}

/// True when `value` nests deeper than `limit` levels; looks no deeper than that.
bool nestsDeeper(const json& value, int limit) {
    if (!value.is_structured()) return false;
    // Stopping here bounds the recursion by the limit, whatever the text holds. With a limit of 8,
    // eight nested arrays pass and a ninth, even an empty one, counts as deeper.
    if (limit == 0) return true;
    for (const json& inner : value)
        if (nestsDeeper(inner, limit - 1)) return true;
    return false;
}

/// A dropped value as a log line shows it: short, and never printed whole when it nests deep (printing
/// recurses once a level, and a damaged text may nest a million levels).
std::string describe(const json& value) {
    if (nestsDeeper(value, 8)) return std::string("a deeply nested JSON ") + value.type_name();
    std::string shown = jsonText(value);
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    return shown;
}

} // namespace

std::string encode(const Values& values, const KeptEntries& kept) {
    std::map<std::string, std::string> entries = kept; // key -> the entry's text, in key order
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            entries[key] = "{\"int\": " + std::to_string(*number) + "}";
        else
            entries[key] = "{\"float\": " + jsonText(floatJson(std::get<float>(value))) + "}";
    }
    std::string text = "{\"version\": " + std::to_string(kFormatVersion) + ", \"values\": {";
    const char* separator = "\n";
    for (const auto& [key, entry] : entries) {
        text += separator;
        text += "  " + jsonText(key) + ": " + entry;
        separator = ",\n";
    }
    text += "\n}}\n";
    return text;
}

void forgetReplaced(KeptEntries& kept, const Values& values) {
    std::erase_if(kept, [&values](const auto& entry) { return values.count(entry.first) != 0; });
}

std::optional<Decoded> decode(const std::string& text, const std::string& where, std::string& problem) {
    const json document = json::parse(text, nullptr, false);
    if (text.empty()) {
        problem = "empty";
    } else if (document.is_discarded()) {
        problem = "not valid JSON";
    } else if (!document.is_object()) {
        problem = std::string("a JSON ") + document.type_name() + ", not an object";
    } else if (auto version = document.find("version");
               version == document.end() || !version->is_number_integer() || *version != kFormatVersion) {
        problem = "no \"version\": " + std::to_string(kFormatVersion);
    } else if (auto stored = document.find("values"); stored == document.end() || !stored->is_object()) {
        problem = "no \"values\" object";
    } else {
        Decoded decoded;
        for (const auto& [key, entry] : stored->items()) {
            if (auto value = decodeValue(entry))
                decoded.values.emplace(key, *value);
            else if (ofAnotherKind(entry) && !nestsDeeper(entry, kMostKeptLevels))
                decoded.kept.emplace(key, jsonText(entry));
            else
                decoded.dropped.push_back("preferences: " + where + ": key " + jsonText(key) + " holds " +
                                          describe(entry) + ", not an int or a float; dropped");
        }
        return decoded;
    }
    return std::nullopt;
}

} // namespace preference_text
