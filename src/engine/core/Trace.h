// Events of a run, in the order they happened: log lines, sounds, scene loads, links, stored values,
// quits. The runner writes them as JSON Lines; tests read them.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

struct TraceEvent {
    long long frame = 0;
    double time = 0.0;
    nlohmann::ordered_json body; ///< {"type": ..., ...}

    std::string type() const { return body.value("type", ""); }
    /// One trace line: {"frame":..,"t":..,"type":..,...}.
    std::string toLine() const;
};
