// The text of a set of stored values, as the web page keeps them in localStorage: the same JSON as the
// desktop's preference file ({"version": 1, "values": {"time": {"int": 37}, "points": {"float": 12.5}}}),
// so a value reads back bit for bit (floats widened to double; "nan", "inf" and "-inf" as strings).
#pragma once

#include "engine/PreferenceStore.h"

#include <functional>
#include <map>
#include <string>

std::string encodePreferences(const std::map<std::string, PreferenceStore::Value>& values);
/// The values of `text`; false with `problem` set when it is damaged (not JSON, not that shape). A key
/// holding something other than an int or a float is dropped with a line to `log`.
bool decodePreferences(const std::string& text, std::map<std::string, PreferenceStore::Value>& values,
                       std::string& problem, const std::function<void(const std::string&)>& log);
