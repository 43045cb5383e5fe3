/*
 * Turns the collected script lines into a run of the real program and reads back what it left
 * behind. Script, trace, dumps and errors are files that share the session's name as prefix, so
 * two sessions with one name would overwrite each other. Lines are added first, then run() replays
 * them all and refills the trace and failure text, and after that the dumps and the trace can be
 * queried. The free functions at the end look things up in a parsed dump.
 */
#include "Session.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace session {

namespace {
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// A file that can't be opened reads as "".
std::string readAll(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

Session::Session(std::string name, int seed) : name_(std::move(name)), seed_(seed) {
    std::filesystem::create_directories(SESSION_WORK);
}

std::string Session::path(const std::string& file) const {
    return std::string(SESSION_WORK) + "/" + name_ + file;
}

void Session::add(const std::string& line) {
    lines_.push_back(line);
}

// The number is the one before counting up, so the first dump is 0 and dump(0) reads it.
int Session::addDump() {
    add("dump " + path(".dump" + std::to_string(dumps_) + ".json"));
    return dumps_++;
}

// The inner block closes the script, so it is fully written before the program starts.
bool Session::run() {
    {
        std::ofstream script(path(".script"));
        for (const std::string& line : lines_)
            script << line << "\n";
    }
    const std::string errors = path(".stderr");
    const std::string command = quoted(BRAINWHEEL) + " --headless --seed " + std::to_string(seed_) +
                                " --script " + quoted(path(".script")) + " --trace " +
                                quoted(path(".trace.jsonl")) + " 2> " + quoted(errors);
    const int code = std::system(command.c_str());
    trace_.clear();
    std::ifstream trace(path(".trace.jsonl"));
    for (std::string line; std::getline(trace, line);)
        if (!line.empty()) trace_.push_back(Json::parse(line));
    failure_ = code == 0 ? "" : "exit " + std::to_string(code) + ": " + readAll(errors);
    return code == 0;
}

Json Session::dump(int k) const {
    return Json::parse(readAll(path(".dump" + std::to_string(k) + ".json")));
}

std::vector<std::string> Session::sounds() const {
    std::vector<std::string> played;
    for (const Json& event : trace_)
        if (event["type"] == "sound")
            played.push_back(event["clip"].get<std::string>() + "@" + event["volume"].dump());
    return played;
}

std::vector<std::string> Session::logs() const {
    std::vector<std::string> lines;
    for (const Json& event : trace_)
        if (event["type"] == "log") lines.push_back(event["text"]);
    return lines;
}

// A path matches a hidden object too, a bare name only an active one. The result points into the
// dump, which must outlive it.
const Json* object(const Json& dump, const std::string& nameOrPath) {
    for (const Json& each : dump["objects"])
        if (each["path"] == nameOrPath || (each["name"] == nameOrPath && each["active"] == true))
            return &each;
    return nullptr;
}

std::string label(const Json& dump, const std::string& name) {
    const Json* found = object(dump, "UI/" + name);
    if (!found || found->at("active") != true || !found->contains("ui")) return "";
    return found->at("ui").value("text", "");
}

std::string sprite(const Json& object) {
    if (!object.contains("sprite") || object["sprite"]["visible"] != true) return "";
    return object["sprite"]["name"];
}

} // namespace session
