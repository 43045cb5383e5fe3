// Today's set while a player plays it: a component on an object kept across scene loads ("TodaySet").
// It opens the first game of the day not yet played, each in its own scene as from the menu; when that
// game's round ends it marks the round as the set's and, a moment later (the game's own ending shows
// first), puts the card over the game. "Next" opens the next game, and after the last one goes back to
// the screen the set was opened from. Any other scene (Back, the back key) ends the run; the history
// keeps what was played, so opening the set again the same day resumes at the first game not played.
#pragma once

#include "engine/core/Component.h"
#include "game/daily/DailySet.h"
#include "game/daily/TodayCard.h"
#include "game/progress/History.h"

#include <optional>

namespace daily {

class TodayRun final : public Component {
  public:
    /// The run in progress, or nullptr.
    static TodayRun* running(Engine& engine);
    /// Opens today's set from the scene `returnScene`; when the day's set is done, shows its result on
    /// the current screen instead.
    static void open(Engine& engine, int returnScene, CardBuilder buildCard);

    /// Whether a round of `game` that just ended is the one the set waits for (a left memory run is not).
    bool takes(progress::Game game, bool left) const;
    /// The round taken has been kept in the history.
    void gameEnded(const progress::Round& round);

    void update() override;

  private:
    void enterGame();
    void next();
    Routine showCardLater(TodayCard card);

    DailySet set_;
    CardBuilder buildCard_ = nullptr;
    int returnScene_ = 0;
    int scene_ = -1;     ///< the scene seen in the last frame
    int expected_ = -1;  ///< the scene the run is in or loading; any other ends it
    std::size_t playing_ = 0;
    bool waiting_ = false; ///< the game's round has not ended yet
};

} // namespace daily
