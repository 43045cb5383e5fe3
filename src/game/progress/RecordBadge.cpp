#include "game/progress/RecordBadge.h"

#include "engine/Engine.h"
#include "game/progress/Records.h"

void RecordBadge::awake() { hide(); }

void RecordBadge::roundBegins(progress::Game game, const std::string& size) {
    game_ = game;
    size_ = size;
    noted_ = currentRecord();
    begun_ = true;
    hide();
}

void RecordBadge::roundEnded() {
    if (!begun_) return;
    begun_ = false;
    const std::optional<int> now = currentRecord();
    // A record only ever improves, so one that moved was set by this round.
    if (now && now != noted_) object().setActive(true);
}

void RecordBadge::hide() { object().setActive(false); }

bool RecordBadge::shown() const { return object().activeSelf(); }

std::optional<int> RecordBadge::currentRecord() const {
    const Preferences& prefs = engine().prefs();
    std::optional<int> kept;
    if (game_ == progress::Game::Pairs) {
        const std::string key = progress::pairsKey(size_);
        if (!size_.empty() && prefs.hasKey(key)) kept = prefs.getInt(key, 0);
    } else {
        kept = progress::record(prefs, game_);
    }
    // A run that reached no step sets no record.
    if (kept && progress::info(game_).measure == progress::Measure::Step && *kept <= 0) return std::nullopt;
    return kept;
}
