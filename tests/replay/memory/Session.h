// A scripted session of the real game on the headless command line. The script grows as the test goes:
// each run replays the whole script with the same seed (a run repeats exactly), so what a dump showed
// in one run is still there in the next, and the test can answer what it read.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace session {

using Json = nlohmann::json;

class Session {
  public:
    /// A session named `name` (its files under the work folder) played with `seed`.
    Session(std::string name, int seed);

    /// Appends a script line.
    void add(const std::string& line);
    /// Appends "dump FILE" and returns the dump's number.
    int addDump();
    /// Runs the whole script; false (and the program's errors in `failure()`) if it did not exit with 0.
    bool run();
    const std::string& failure() const { return failure_; }

    /// The `k`-th dump of the last run.
    Json dump(int k) const;
    /// The trace of the last run, one event a line.
    const std::vector<Json>& trace() const { return trace_; }
    /// The trace's sounds as "clip@volume", in order.
    std::vector<std::string> sounds() const;
    std::vector<std::string> logs() const;

  private:
    std::string path(const std::string& file) const;

    std::string name_;
    int seed_;
    std::vector<std::string> lines_;
    int dumps_ = 0;
    std::vector<Json> trace_;
    std::string failure_;
};

/// The dump's object at `path` (or of that name), or null.
const Json* object(const Json& dump, const std::string& nameOrPath);
/// The text of the UI label named `name`, "" when it is not shown.
std::string label(const Json& dump, const std::string& name);
/// The sprite an object shows ("" for none or a hidden one).
std::string sprite(const Json& object);

} // namespace session
