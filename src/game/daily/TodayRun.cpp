/*
 * Leads the player through the day's games on an object that outlives scene loads. open starts at
 * the first game without points, enterGame loads its scene, gameEnded scores the round and shows a
 * card after a delay, and the card's button calls next for the following game or the way back.
 * Meanwhile update watches the scene index and ends the run when a scene other than the expected
 * one appears. Since progress is read from the history, a run that was left resumes at the same
 * game when opened again.
 */
#include "game/daily/TodayRun.h"

#include "engine/Engine.h"
#include "game/daily/DayScore.h"
#include "game/daily/PairsChoice.h"
#include "game/daily/SetProgress.h"
#include "game/progress/Progress.h"

#include <algorithm>

namespace daily {

namespace {

const char* const kRunName = "TodaySet";
/// Time for the game's own ending (its banner, its record badge) before the card covers it.
constexpr float kCardDelay = 2.0f;

// Gives -1 when the engine has no scene under the game's name.
int sceneOf(Engine& engine, progress::Game game) {
    const SceneEntry* entry = engine.scenes().byName(progress::info(game).scene);
    return entry ? entry->index : -1;
}

/// The last card: the day's games and points as the set round keeps them.
TodayCard resultCard(const DailySet& set, const progress::SetRound& done, const MessageCatalogue& words) {
    TodayCard card;
    card.game = set.games.back();
    card.rule = ruleText(card.game, set.pairsSize, words);
    card.number = static_cast<int>(kGamesInASet);
    card.last = true;
    // Stops at the shorter list and skips scene names that belong to no known game, so the card
    // may show fewer than three results; the total still comes from the whole record.
    for (std::size_t i = 0; i < done.games.size() && i < done.points.size(); ++i)
        if (const progress::GameInfo* game = progress::byScene(done.games[i]))
            card.results.emplace_back(game->game, done.points[i]);
    card.points = card.results.empty() ? 0 : card.results.back().second;
    card.total = done.total();
    return card;
}

/// The day's set round, if the history keeps one.
std::optional<progress::SetRound> doneOn(const progress::History& history, const std::string& day) {
    for (const progress::SetRound& set : history.sets())
        if (set.day == day) return set;
    return std::nullopt;
}

} // namespace

// An object already marked as destroyed does not count, so a new run can open while the old one is
// going away.
TodayRun* TodayRun::running(Engine& engine) {
    SceneObject* object = engine.find(kRunName);
    return object && !object->destroyed() ? object->getComponent<TodayRun>() : nullptr;
}

void TodayRun::open(Engine& engine, int returnScene, CardBuilder buildCard) {
    if (running(engine)) return; // a second press during the entry's delay
    const std::optional<DailySet> set = setOf(engine.platform().localDate());
    if (!set) {
        engine.logError("today: the date " + engine.platform().localDate() + " is no day; no set");
        return;
    }
    const progress::History& history = progress::history(engine);
    // A finished day gets its result card in the current scene, and no run is created; "Next" then
    // has nothing further to do.
    if (const std::optional<progress::SetRound> done = doneOn(history, set->day)) {
        buildCard(engine, resultCard(*set, *done, engine.texts()), [] {});
        return;
    }
    // With all three games scored but no set round kept, nextGame is 3 and is brought down to 2:
    // the last game is played again, and its end then stores the set.
    const std::size_t next = std::min(progressOf(history, *set).nextGame(), kGamesInASet - 1);
    SceneObject& object = engine.createObject(kRunName);
    object.keepOnSceneLoad();
    auto& run = object.addComponent<TodayRun>();
    run.set_ = *set;
    run.buildCard_ = buildCard;
    run.returnScene_ = returnScene;
    // Starts as the present scene, so update stays idle until the load has really changed it.
    run.scene_ = engine.sceneIndex();
    run.playing_ = next;
    run.enterGame();
}

void TodayRun::enterGame() {
    // Set before the load, because update ends the run on arriving in any scene that is not
    // expected_.
    expected_ = sceneOf(engine(), set_.games[playing_]);
    waiting_ = true;
    engine().log("today: game " + std::to_string(playing_ + 1) + " " + progress::info(set_.games[playing_]).scene);
    engine().loadScene(expected_);
}

// Accepts one round per entered game: the run must be waiting, in the expected scene, and the
// round must be of the current game and not left.
bool TodayRun::takes(progress::Game game, bool left) const {
    return waiting_ && !left && engine().sceneIndex() == expected_ && game == set_.games[playing_];
}

void TodayRun::gameEnded(const progress::Round& round) {
    waiting_ = false;
    // The round must already be in the history when this is called, as the points are read back
    // from there; otherwise the last game would not be seen as the last.
    const SetProgress progress = progressOf(progress::history(engine()), set_);
    const bool last = progress.nextGame() == kGamesInASet;
    // The set is kept as soon as its last round is: a kill before "Next" loses none of it.
    const progress::SetRound done = setRoundOf(set_, progress);
    // The finished flag keeps a day from being stored twice.
    if (last && !progress.finished) progress::setFinished(engine(), done);
    TodayCard card = last ? resultCard(set_, done, engine().texts()) : TodayCard{};
    if (!last) {
        card.game = set_.games[playing_];
        card.points = pointsOf(card.game, round);
        card.rule = ruleText(card.game, round.size, engine().texts());
        card.number = static_cast<int>(playing_) + 1;
    }
    engine().log("today: " + std::string(progress::info(card.game).scene) + " " + std::to_string(card.points) +
                 " points" + (last ? ", the day " + std::to_string(card.total) : std::string()));
    startRoutine(showCardLater(std::move(card)));
}

Routine TodayRun::showCardLater(TodayCard card) {
    co_await seconds(kCardDelay);
    if (engine().sceneIndex() != expected_) co_return; // the player left meanwhile
    buildCard_(engine(), card, [this] { next(); });
}

void TodayRun::next() {
    const SetProgress progress = progressOf(progress::history(engine()), set_);
    // Asks the history again instead of adding one, so a game that already has points is passed
    // over.
    playing_ = progress.nextGame();
    if (playing_ < kGamesInASet) {
        enterGame();
        return;
    }
    // Makes the return scene the expected one before the run's object is destroyed, so going back
    // is not logged as leaving the set.
    expected_ = returnScene_;
    engine().loadScene(returnScene_);
    object().destroy();
}

void TodayRun::update() {
    if (engine().sceneIndex() == scene_) return;
    scene_ = engine().sceneIndex();
    if (scene_ != expected_) {
        engine().log("today: left the set");
        object().destroy();
        return;
    }
    // Done on arrival, since the settings panel belongs to the scene just loaded.
    if (set_.games[playing_] == progress::Game::Pairs) choosePairsBoard(engine(), set_.pairsSize, set_.pairsSpeed);
}

} // namespace daily
