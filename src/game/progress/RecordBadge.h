// The "New record!" badge: a small Sun chip a game shows where a round ends when that round set a
// record (fifteen's and the picture's fastest, a pairs board's fastest, a memory game's highest step).
// It only shows: it takes no presses, plays nothing and changes no timing of the game's.
//
// The game notes the record as a round (a memory game's run) begins, hands the round in as ever, and
// then asks the badge to judge it:
//
//   badge->roundBegins(Game::Numbers);   // hides the badge of the last run
//   ...
//   progress::roundFinished(engine(), Game::Numbers, level);
//   badge->roundEnded();                 // shows it if the record has moved since roundBegins
#pragma once

#include "engine/core/Component.h"
#include "game/progress/Games.h"

#include <optional>
#include <string>

class RecordBadge final : public Component {
  public:
    /// Notes the record a round of `game` (a pairs board of `size`) can beat, and hides the badge.
    void roundBegins(progress::Game game, const std::string& size = {});
    /// The round has been handed in: shows the badge when the record is no longer the one noted.
    void roundEnded();
    void hide();
    bool shown() const;

    void awake() override;

  private:
    std::optional<int> currentRecord() const;

    progress::Game game_ = progress::Game::Fifteen;
    std::string size_;
    std::optional<int> noted_;
    bool begun_ = false;
};
