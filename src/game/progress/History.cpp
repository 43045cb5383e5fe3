/*
 * Keeps the played rounds and turns them into JSON text and back. Each entry holds a round, the
 * text it was read from, or both: new rounds come in through add without text, and decode stores
 * the text even of entries it cannot read. encode writes stored text back as it is, so reading and
 * saving again keeps entries and members this code does not understand. Callers of rounds and
 * lastOf see the readable entries alone.
 */
#include "game/progress/History.h"

#include "game/progress/Games.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

using json = nlohmann::ordered_json;

namespace progress {

namespace {

constexpr int kVersion = 1;
/// The document, its list and a round take three levels; a newer version's round may nest a little more.
/// Deeper than this is damage, not data.
constexpr int kDeepest = 16;

/// How deep brackets nest in `text`, strings skipped; stops counting past `limit`. Checked before
/// parsing, so a text nested a million levels deep never becomes a million-level tree.
int nesting(const std::string& text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string
            // and brackets after it are not counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // Returns limit + 1 at most, which is enough for the caller's test.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The %c at the end catches leftovers: "2024-3-05x" has ten characters but fills four fields
// instead of three, so it is refused.
bool isDay(const std::string& day) {
    int year = 0, month = 0, date = 0;
    char end = 0;
    if (day.size() != 10 || std::sscanf(day.c_str(), "%4d-%2d-%2d%c", &year, &month, &date, &end) != 3)
        return false;
    return year >= 1970 && month >= 1 && month <= 12 && date >= 1 && date <= 31 && day[4] == '-' &&
           day[7] == '-';
}

// Game, day and result are required. The other members may be absent and then keep Round's
// defaults, but one that is present with a wrong type or range refuses the whole round. Each type
// is tested before the value is taken, since get_ref throws on a mismatch.
std::optional<Round> readRound(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    Round round;
    const auto game = entry.find("game");
    const auto day = entry.find("day");
    const auto result = entry.find("result");
    if (game == entry.end() || !game->is_string() || !byScene(game->get_ref<const std::string&>()))
        return std::nullopt;
    if (day == entry.end() || !day->is_string() || !isDay(day->get_ref<const std::string&>())) return std::nullopt;
    if (result == entry.end() || !result->is_number_integer()) return std::nullopt;
    const auto value = result->get<std::int64_t>();
    // The limit is tested on the 64-bit value, before the cast to int could cut it. An integer too
    // large for int64_t turns negative and is refused here too.
    if (value < 0 || value > 1000000000) return std::nullopt;
    round.game = game->get<std::string>();
    round.day = day->get<std::string>();
    round.result = static_cast<int>(value);
    if (auto size = entry.find("size"); size != entry.end()) {
        if (!size->is_string() || size->get_ref<const std::string&>().size() > 8) return std::nullopt;
        round.size = size->get<std::string>();
    }
    if (auto speed = entry.find("speed"); speed != entry.end()) {
        if (!speed->is_number() || !std::isfinite(speed->get<double>()) || speed->get<double>() < 0 ||
            speed->get<double>() > 100)
            return std::nullopt;
        round.speed = speed->get<float>();
    }
    if (auto won = entry.find("won"); won != entry.end()) {
        if (!won->is_boolean()) return std::nullopt;
        round.won = won->get<bool>();
    }
    if (auto left = entry.find("left"); left != entry.end()) {
        if (!left->is_boolean()) return std::nullopt;
        round.left = left->get<bool>();
    }
    return round;
}

// A member left out here comes back as Round's default when read, so these conditions have to
// agree with those defaults.
json roundJson(const Round& round) {
    json entry = json::object();
    entry["game"] = round.game;
    entry["day"] = round.day;
    entry["result"] = round.result;
    if (!round.size.empty()) entry["size"] = round.size;
    if (round.speed > 0) entry["speed"] = static_cast<double>(round.speed);
    if (!round.won) entry["won"] = false;
    if (round.left) entry["left"] = true;
    return entry;
}

// Puts a value on one line. Bytes that are not valid UTF-8 are replaced, where the library's
// default would throw.
std::string compact(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

} // namespace

void History::add(Round round) { addEntry({std::move(round), {}}); }

// Entries that could not be read count towards kMostRounds as well; the oldest go first.
void History::addEntry(Entry entry) {
    entries_.push_back(std::move(entry));
    while (entries_.size() > kMostRounds) entries_.pop_front();
}

std::vector<Round> History::rounds() const {
    std::vector<Round> read;
    read.reserve(entries_.size());
    for (const Entry& entry : entries_)
        if (entry.round) read.push_back(*entry.round);
    return read;
}

// Searches from the newest back and stops at count, then returns the rounds oldest first. With
// fewer matches it returns what there is.
std::vector<Round> History::lastOf(const std::string& game, std::size_t count) const {
    std::vector<Round> found;
    for (auto each = entries_.rbegin(); each != entries_.rend() && found.size() < count; ++each)
        if (each->round && each->round->game == game) found.push_back(*each->round);
    return {found.rbegin(), found.rend()};
}

std::string History::encode() const {
    // Keys in a fixed order, one round a line: the file reads well and diffs well.
    std::string text = "{\"version\": " + std::to_string(kVersion) + ", \"rounds\": [";
    const char* separator = "\n";
    for (const Entry& entry : entries_) {
        text += separator;
        // An entry without stored text must hold a round, since it is dereferenced here. add and
        // decode both keep to this: add sets the round, and the text of a JSON value is never
        // empty.
        text += "  " + (entry.stored.empty() ? compact(roundJson(*entry.round)) : entry.stored);
        separator = ",\n";
    }
    // Other members are kept as one compact object, so "{}" with its two characters means there
    // are none. From {"a":1} the braces are cut and "a":1 is written.
    text += "\n]";
    // Members a newer version added to the document go back after the list, as they were.
    if (otherMembers_.size() > 2) text += ",\n" + otherMembers_.substr(1, otherMembers_.size() - 2) + "\n";
    text += "}\n";
    return text;
}

// Returns nullopt on success, otherwise the reason as text. history is replaced at the very end,
// so a failure leaves it as it was, while unread is set to 0 in each case. An unreadable entry
// raises unread but does not fail the document.
std::optional<std::string> History::decode(const std::string& text, History& history, int& unread) {
    unread = 0;
    if (text.empty()) return "empty";
    if (nesting(text, kDeepest) > kDeepest) return "nested deeper than rounds are";
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) return "not valid JSON";
    if (!document.is_object()) return std::string("a JSON ") + document.type_name() + ", not an object";
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer() || *version != kVersion)
        return "no \"version\": " + std::to_string(kVersion);
    const auto rounds = document.find("rounds");
    if (rounds == document.end() || !rounds->is_array()) return "no \"rounds\" list";
    History read;
    for (const json& entry : *rounds) {
        std::optional<Round> round = readRound(entry);
        if (!round) ++unread;
        // The text is kept for readable rounds too, so members of a round that readRound does not
        // look at also survive the next save.
        read.addEntry({std::move(round), compact(entry)});
    }
    json others = json::object();
    for (auto member = document.begin(); member != document.end(); ++member)
        if (member.key() != "version" && member.key() != "rounds") others[member.key()] = member.value();
    read.otherMembers_ = compact(others);
    history = std::move(read);
    return std::nullopt;
}

} // namespace progress
