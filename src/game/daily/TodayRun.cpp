#include "game/daily/TodayRun.h"

#include "engine/Engine.h"
#include "game/daily/DayScore.h"
#include "game/daily/PairsChoice.h"
#include "game/daily/SetProgress.h"
#include "game/progress/Progress.h"

namespace daily {

namespace {

const char* const kRunName = "TodaySet";
/// Time for the game's own ending (its banner, its record badge) before the card covers it.
constexpr float kCardDelay = 2.0f;

int sceneOf(Engine& engine, progress::Game game) {
    const SceneEntry* entry = engine.scenes().byName(progress::info(game).scene);
    return entry ? entry->index : -1;
}

TodayCard resultCard(const DailySet& set, const SetProgress& progress) {
    TodayCard card;
    card.game = set.games.back();
    card.points = progress.points.back().value_or(0);
    card.rule = ruleText(card.game, set.pairsSize);
    card.number = static_cast<int>(kGamesInASet);
    card.last = true;
    for (std::size_t i = 0; i < set.games.size(); ++i)
        card.results.emplace_back(set.games[i], progress.points[i].value_or(0));
    card.total = progress.total();
    return card;
}

} // namespace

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
    const SetProgress progress = progressOf(progress::history(engine), *set);
    const std::size_t next = progress.nextGame();
    if (next == kGamesInASet) {
        buildCard(engine, resultCard(*set, progress), [] {});
        return;
    }
    SceneObject& object = engine.createObject(kRunName);
    object.keepOnSceneLoad();
    auto& run = object.addComponent<TodayRun>();
    run.set_ = *set;
    run.buildCard_ = buildCard;
    run.returnScene_ = returnScene;
    run.scene_ = engine.sceneIndex();
    run.playing_ = next;
    run.enterGame();
}

void TodayRun::enterGame() {
    expected_ = sceneOf(engine(), set_.games[playing_]);
    waiting_ = true;
    engine().log("today: game " + std::to_string(playing_ + 1) + " " + progress::info(set_.games[playing_]).scene);
    engine().loadScene(expected_);
}

bool TodayRun::takes(progress::Game game, bool left) const {
    return waiting_ && !left && engine().sceneIndex() == expected_ && game == set_.games[playing_];
}

void TodayRun::gameEnded(const progress::Round& round) {
    waiting_ = false;
    const SetProgress progress = progressOf(progress::history(engine()), set_);
    const bool last = progress.nextGame() == kGamesInASet;
    // The set is kept as soon as its last round is: a kill before "Next" loses none of it.
    if (last && !progress.finished) progress::setFinished(engine(), setRoundOf(set_, progress));
    TodayCard card = last ? resultCard(set_, progress) : TodayCard{};
    if (!last) {
        card.game = set_.games[playing_];
        card.points = pointsOf(card.game, round);
        card.rule = ruleText(card.game, round.size);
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
    playing_ = progress.nextGame();
    if (playing_ < kGamesInASet) {
        enterGame();
        return;
    }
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
    if (set_.games[playing_] == progress::Game::Pairs) choosePairsBoard(engine(), set_.pairsSize, set_.pairsSpeed);
}

} // namespace daily
