// The platform services the game asks for, besides drawing, sound and storage. Each backend overrides
// what it can really do.
#pragma once

#include "engine/drawing/TextFit.h"

#include <algorithm>
#include <ctime>
#include <iostream>
#include <string>

/// Whether a language's own art and voices are at hand.
enum class LanguageAssets {
    ready,   ///< in the assets folder (or the language has none of its own)
    coming,  ///< on their way (being fetched)
    missing, ///< cannot come (offline, never fetched before): the English ones stand in
};

class Platform {
public:
    virtual ~Platform() = default;
    /// Opens a link (a store page) outside the game.
    virtual void openUrl(const std::string& /*url*/) {}
    /// Whether quitting leaves the game for somewhere (false: a browser tab with no page before the
    /// game's); a quit asked for where there is nowhere to go does nothing.
    virtual bool canQuit() const { return true; }
    /// Keeps the screen from sleeping while the game runs.
    virtual void keepScreenOn() {}
    /// Says a text to players who use a screen reader (a voice line's words), where the platform has one.
    virtual void announce(const std::string& /*text*/) {}
    /// The language the game's texts now read in ("ru"; "en" for English), for what the platform shows
    /// around the game (a web page's own texts and its language).
    virtual void languageChanged(const std::string& /*language*/) {}
    /// Whether the art and voices of `language` (a catalogue code, "ru") are in the assets folder. A
    /// backend that fetches them (a web page) starts fetching when first asked; on a disk they are there.
    virtual LanguageAssets languageAssets(const std::string& /*language*/) { return LanguageAssets::ready; }
    /// Lets go of loaded art and sounds that nothing holds any more.
    virtual void releaseUnusedAssets() {}
    /// The platform log: diagnostics nobody reads in play.
    virtual void writeLog(const std::string& /*line*/) {}
    /// Faults worth a developer's attention (a hook that threw, a failed save).
    virtual void writeError(const std::string& line) { std::cerr << line << '\n'; }
    /// Fits a text to its box as the platform will draw it (shrunk, wrapped or elided by the common rule,
    /// measured in its own fonts). This base cannot measure: the text comes back as given, unmeasured.
    virtual FittedText fitText(const TextFitRequest& request) const {
        FittedText given;
        given.text = request.text;
        given.fontPixels = request.fontPixels;
        given.lines = 1 + static_cast<int>(std::count(request.text.begin(), request.text.end(), '\n'));
        given.height = static_cast<float>(given.lines) * request.fontPixels;
        return given;
    }
    /// Today in the player's own time zone, as "YYYY-MM-DD" (the day a finished round is kept under);
    /// `fixedDate` instead when a run chose its day (tests, scripts).
    virtual std::string localDate() const {
        if (!fixedDate.empty()) return fixedDate;
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (!localtime_r(&now, &local)) return "1970-01-01";
        char text[16];
        std::strftime(text, sizeof text, "%Y-%m-%d", &local);
        return text;
    }

    /// The day a run was told to play on ("YYYY-MM-DD"); empty: the real local date.
    std::string fixedDate;
};
