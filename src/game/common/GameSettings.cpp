/*
 * Turns JSON text into checked GameSettings. loadGameSettings reads the file and passes its text
 * to parseGameSettings, which takes the fields one after another through helpers that test
 * presence, type and range. The first problem throws SettingsError through fail or directly, so a
 * caller gets either a complete set of settings or none.
 */
#include "game/common/GameSettings.h"

#include "engine/RegularFile.h"
#include "game/common/StoredValues.h"

#include <nlohmann/json.hpp>
#include <cctype>
#include <optional>

namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& file, const std::string& field, const std::string& problem) {
    throw SettingsError("settings file " + file + ": field \"" + field + "\": " + problem);
}

// The result refers into root, so root must outlive it.
const json& field(const json& root, const std::string& file, const std::string& name) {
    auto found = root.find(name);
    if (found == root.end()) fail(file, name, "missing");
    return *found;
}

std::string text(const json& root, const std::string& file, const std::string& name, bool mayBeEmpty = false) {
    const json& value = field(root, file, name);
    // The type is tested before the value is read, since reading another type as a string would
    // throw the JSON library's own error instead of SettingsError.
    if (!value.is_string()) fail(file, name, "expected a text");
    std::string result = value.get<std::string>();
    if (!mayBeEmpty && result.empty()) fail(file, name, "must not be empty");
    if (result.find_first_of(" \t\r\n\"'<>") != std::string::npos) fail(file, name, "must not contain spaces or quotes");
    return result;
}

// Both bounds are allowed values. The prefix only lengthens the name shown in messages; the lookup
// uses the bare name, so "width" inside the window object is reported as "window.width".
int whole(const json& root, const std::string& file, const std::string& name, int min, int max,
          const std::string& prefix = "") {
    auto found = root.find(name);
    if (found == root.end()) fail(file, prefix + name, "missing");
    const json& value = *found;
    // A number written with a fraction, such as 450.0, counts as a float and is refused.
    if (!value.is_number_integer()) fail(file, prefix + name, "expected a whole number");
    // Read wider than int so that the range is tested before narrowing: 4294967396 cut to 32 bits
    // would become 100 and pass as a window width.
    long long number = value.get<long long>();
    if (number < min || number > max)
        fail(file, prefix + name, "must be between " + std::to_string(min) + " and " + std::to_string(max));
    return static_cast<int>(number);
}

/// A web site's address as links are built on it: https:// and a host name, nothing more. A user part
/// ("https://store.example@elsewhere") would send players to another host than the one it shows; a port
/// or a path would be joined wrongly with the store's own paths.
void checkWebHost(const std::string& address, const std::string& file, const std::string& name) {
    const std::string scheme = "https://";
    // rfind with position 0 matches only at the very start, and the match is case-sensitive.
    if (address.rfind(scheme, 0) != 0) fail(file, name, "must start with https://");
    std::string host = address.substr(scheme.size());
    // One closing slash is allowed: "host/" is checked as "host", while "host//" keeps a slash and
    // fails below as a path.
    if (!host.empty() && host.back() == '/') host.pop_back(); // the site's root
    if (host.empty()) fail(file, name, "must name a host after https://");
    if (host.find('@') != std::string::npos) fail(file, name, "must not carry a user part (user@host)");
    if (host.find(':') != std::string::npos) fail(file, name, "must not carry a port");
    if (host.find_first_of("/?#\\") != std::string::npos) fail(file, name, "must be a host name only, without a path");
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'))
            fail(file, name, "must be a host name of letters, digits, '-' and '.'");
    // front and back need a non-empty host, which the earlier test for an empty one ensures. Dots
    // may only stand singly between other characters.
    if (host.front() == '.' || host.back() == '.' || host.find("..") != std::string::npos)
        fail(file, name, "must be a host name of letters, digits, '-' and '.'");
}

} // namespace

GameSettings loadGameSettings(const std::string& file) {
    std::string reason;
    std::optional<std::string> text = readRegularFile(file, reason);
    if (!text) throw SettingsError("settings file " + file + ": cannot be read: " + reason);
    // The file name goes along for the error messages only; nothing is read from it again.
    return parseGameSettings(*text, file);
}

GameSettings parseGameSettings(const std::string& content, const std::string& file) {
    json root;
    try {
        root = json::parse(content);
    } catch (const json::exception& error) { // a syntax error, or a number beyond a double (1e999)
        throw SettingsError("settings file " + file + ": not valid JSON (" + error.what() + ")");
    }
    // Valid JSON may also be a list or a bare number, which has no named fields to look up.
    if (!root.is_object()) throw SettingsError("settings file " + file + ": expected a JSON object");
    GameSettings settings;
    settings.appStoreId = text(root, file, "appStoreId");
    settings.publisherName = text(root, file, "publisherName");
    settings.promotedAppId = text(root, file, "promotedAppId");
    settings.developerId = text(root, file, "developerId");
    settings.storeWebHost = text(root, file, "storeWebHost");
    checkWebHost(settings.storeWebHost, file, "storeWebHost");
    settings.rateKey = text(root, file, "rateKey");
    settings.showDelayCount = whole(root, file, "showDelayCount", 0, 1000);
    settings.showCount = whole(root, file, "showCount", 0, 1000);
    const json& window = field(root, file, "window");
    // Tested here so that a window of another type is reported as such, not as a missing width.
    if (!window.is_object()) fail(file, "window", "expected an object with width and height");
    settings.windowWidth = whole(window, file, "width", 100, 8192, "window.");
    settings.windowHeight = whole(window, file, "height", 100, 8192, "window.");
    // The button menu's counter must not share a key with another stored value (it would overwrite it).
    if (stored_values::isGameKey(settings.rateKey))
        fail(file, "rateKey", "\"" + settings.rateKey + "\" is a key the game stores another value under");
    return settings;
}
