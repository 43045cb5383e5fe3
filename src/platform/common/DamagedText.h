// The one line that tells of a damaged stored text, wherever it is kept (a file, a browser's storage item):
//   preferences: prefs.json is damaged (not valid JSON); kept aside as prefs.json.corrupt; going on from
//   defaults
#pragma once

#include <string>

/// `aside` empty: the text could not be kept aside, for `asideFailure`.
inline std::string damagedTextLine(const std::string& label, const std::string& where,
                                   const std::string& problem, const std::string& aside,
                                   const std::string& asideFailure, const std::string& goingOn) {
    std::string line = label + ": " + where + " is damaged (" + problem + ")";
    line +=
        aside.empty() ? " and could not be kept aside (" + asideFailure + ")" : "; kept aside as " + aside;
    return line + "; going on from " + goingOn;
}
