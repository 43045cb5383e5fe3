/*
 * Hands a finished round to the history, which is encoded whole again and passed to its store,
 * then to the engine's event record and, when won, to the records in the preferences. The history
 * is decoded once for a store and then kept in one static cache, which readers and writers here
 * share.
 */
#include "game/progress/Progress.h"

#include "engine/Engine.h"
#include "game/progress/Records.h"

#include <nlohmann/json.hpp>

namespace progress {

namespace {

/// The history of the store it was read from: a store holds one history for the whole program run
/// (monkey restarts included), and another store (a test's engine) reads its own.
struct Loaded {
    std::uint64_t store = 0;
    History history;
};

Loaded& loaded(Engine& engine) {
    static Loaded cache;
    DocumentStore& store = engine.historyStore();
    if (cache.store == store.serial()) return cache;
    History read;
    int unread = 0;
    store.load([&](const std::string& text) { return History::decode(text, read, unread); });
    if (unread > 0)
        engine.log("history: " + std::to_string(unread) + (unread == 1 ? " round" : " rounds") +
                   " this version cannot read, kept as they are");
    cache.store = store.serial();
    // Replaces the contents behind references returned earlier, so a history obtained for one
    // store does not outlast a call for another.
    cache.history = std::move(read);
    return cache;
}

} // namespace

const History& history(Engine& engine) { return loaded(engine).history; }

void roundFinished(Engine& engine, const Finished& finished) {
    Loaded& kept = loaded(engine);
    const GameInfo& about = info(finished.game);
    Round round{about.scene,    engine.platform().localDate(), finished.result, finished.size,
                finished.speed, finished.won,                  finished.left};
    nlohmann::ordered_json event{{"type", "round"}, {"game", round.game}, {"result", round.result}};
    if (!round.size.empty()) event["size"] = round.size;
    if (!round.won) event["won"] = false;
    if (round.left) event["left"] = true;
    // The round is moved away here, so the event has to be built from it first.
    kept.history.add(std::move(round));
    engine.historyStore().write(kept.history.encode());
    engine.record(std::move(event));
    // A lost pairs round carries the seconds played, so losing after 12 seconds would otherwise
    // replace a best time of 31.
    if (finished.won) keepRecord(engine.prefs(), finished.game, finished.result, finished.size);
}

void roundFinished(Engine& engine, Game game, int result) {
    Finished finished;
    finished.game = game;
    finished.result = result;
    roundFinished(engine, finished);
}

void stepReached(Engine& engine, Game game, int step) { keepRecord(engine.prefs(), game, step); }

} // namespace progress
