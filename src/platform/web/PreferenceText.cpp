/*
 * Writes preference values as JSON text and reads them back. Each value is wrapped in an object
 * with one member that names its type, so a float that happens to be whole does not come back as
 * an int. Reading checks the outer shape first and fails as a whole if that is wrong, then takes
 * the entries one by one, where a bad one costs only itself.
 */
#include "platform/web/PreferenceText.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

using json = nlohmann::json;

namespace {

constexpr int kFormatVersion = 1;

json floatJson(float value) {
    // JSON has no numbers for these, so they are stored as words that decodeValue() knows.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value); // exact: reads back bit for bit
}

bool decodeValue(const json& entry, PreferenceStore::Value& value) {
    // Exactly one member, so an entry with both "int" and "float" is refused rather than one being
    // picked.
    if (!entry.is_object() || entry.size() != 1) return false;
    if (auto number = entry.find("int"); number != entry.end()) {
        if (!number->is_number_integer()) return false;
        // The parser keeps numbers without a minus sign as unsigned. They are compared as such,
        // since one above the signed 64-bit range would turn negative and could pass; 3000000000
        // is refused here.
        if (number->is_number_unsigned()
                ? number->get<std::uint64_t>() > INT_MAX
                : number->get<std::int64_t>() < INT_MIN || number->get<std::int64_t>() > INT_MAX)
            return false;
        value = static_cast<int>(number->get<std::int64_t>());
        return true;
    }
    auto number = entry.find("float");
    if (number == entry.end()) return false;
    // The range is checked before narrowing, as converting a double beyond float's range is
    // undefined. A whole number such as 12 is accepted; 1e39 is not.
    if (number->is_number() && std::fabs(number->get<double>()) <= FLT_MAX) {
        value = static_cast<float>(number->get<double>());
        return true;
    }
    if (!number->is_string()) return false;
    const std::string& word = number->get_ref<const std::string&>();
    if (word == "nan")
        value = NAN;
    else if (word == "inf")
        value = INFINITY;
    else if (word == "-inf")
        value = -INFINITY;
    else
        return false;
    return true;
}

} // namespace

std::string encodePreferences(const std::map<std::string, PreferenceStore::Value>& values) {
    json stored = json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            stored[key] = {{"int", *number}};
        else
            stored[key] = {{"float", floatJson(std::get<float>(value))}};
    }
    // Bytes in a key that are not valid UTF-8 become replacement characters; by default dump()
    // would throw.
    return json{{"version", kFormatVersion}, {"values", stored}}.dump(-1, ' ', false,
                                                                      json::error_handler_t::replace);
}

bool decodePreferences(const std::string& text, std::map<std::string, PreferenceStore::Value>& values,
                       std::string& problem, const std::function<void(const std::string&)>& log) {
    // With exceptions off, broken text gives a discarded value to test for.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        problem = "not valid JSON";
    } else if (!document.is_object()) {
        problem = std::string("a JSON ") + document.type_name() + ", not an object";
    } else if (auto version = document.find("version");
               version == document.end() || !version->is_number_integer() || *version != kFormatVersion) {
        problem = "no \"version\": " + std::to_string(kFormatVersion);
    } else if (auto stored = document.find("values"); stored == document.end() || !stored->is_object()) {
        problem = "no \"values\" object";
    } else {
        // emplace() leaves keys already in `values` as they are. Dropped entries do not make the
        // result false.
        for (const auto& [key, entry] : stored->items()) {
            PreferenceStore::Value value;
            if (decodeValue(entry, value))
                values.emplace(key, value);
            else if (log)
                log("preferences: key \"" + key + "\" holds no int or float; dropped");
        }
        return true;
    }
    return false;
}
