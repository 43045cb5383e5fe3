/*
 * Turns pointer presses and releases into attempts of two cards and judges each attempt. A press
 * puts a card into held_; its release moves the card into the attempt numbered attempt_, and the
 * second release has the attempt judged before the number moves on. Found pairs are counted
 * against the dealer's card list, and the last one stops the HUD's clock and calls win after a
 * delay. A lost round must go through loseRound, which clears the state that would otherwise run
 * into the next board.
 */
#include "game/pairs/PairsRound.h"

#include "engine/Engine.h"
#include "game/common/PanelTurn.h"
#include "game/common/SceneIndex.h"
#include "game/common/SoundPlayer.h"
#include "game/common/StoredValues.h"
#include "game/pairs/PairsCard.h"
#include "game/pairs/PairsDealer.h"
#include "game/pairs/PairsHud.h"

namespace {
constexpr float kPickReach = 50.0f;
constexpr float kWinDelay = 1.0f;
} // namespace

const std::string PairsRound::kPointsKey = "AllPoints";

void PairsRound::start() {
    if (auto* sound = engine().findComponent<SoundPlayer>())
        sound->playGamePhrase(SoundPlayer::GameName::pairs);
    if (auto* turns = engine().findComponent<PanelTurn>()) turns->showPanel(settingsPanel, true);
    allPoints = loadPoints();
    if (PairsHud* hud = engine().findComponent<PairsHud>()) {
        hud->showReward();
        hud->calculateReward();
    }
}

void PairsRound::update() {
    readInput();
}

// The press is handled before the release, so a tap that begins and ends within one frame still
// picks its card and adds it. A release with no held card does nothing.
void PairsRound::readInput() {
    const InputFrame& input = engine().input();
    if (input.backDown) engine().loadScene(scene::MainMenu);
    if (input.pointerDown) pickItem();
    if (input.pointerUp && held_) {
        engine().log(std::to_string(released_));
        if (released_ == 0) {
            engine().log("create items");
            attempts_[attempt_] = PairsAttempt();
        }
        attempts_[attempt_].cards.push_back(held_);
        ++released_;
        // Judging must come before attempt_ moves on, because judgeAttempts starts its search at
        // attempt_ and would pass over the attempt just filled.
        judgeAttempts();
        if (released_ == 2) {
            released_ = 0;
            ++attempt_;
        }
        held_.reset();
    }
}

void PairsRound::pickItem() {
    // Cards are picked only while the time bar runs: before it every card still has id 0.
    const PairsHud* hud = engine().findComponent<PairsHud>();
    if (!hud || !hud->isPlaying()) return;
    if (held_) return; // a card is already waiting for its release
    std::optional<PickHit> hit = engine().pick(engine().input().pointer, kPickReach);
    if (!hit || hit->object().tag != "GameItem") return;
    PairsCard* card = hit->object().getComponent<PairsCard>();
    if (!card || !canPick(*card)) return;
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::chime);
    held_ = CardHandle(card->turnUp());
}

// The held card is not yet in the attempt; pickItem covers that case by refusing a press while a
// card is held. The test for the open attempt matters because a card taken twice would match its
// own picture id and count as a pair.
bool PairsRound::canPick(const PairsCard& card) const {
    if (!card.isFaceDown()) return false;
    auto open = attempts_.find(attempt_);
    return open == attempts_.end() || !open->second.holds(&card);
}

// Runs after each release. With one card in the attempt nothing is decided; with two, the attempt
// is settled and erased, so the map shrinks while the loop runs and its size is read afresh on
// each turn.
void PairsRound::judgeAttempts() {
    engine().log(std::to_string(attempts_.size()));
    for (int i = 0; i < static_cast<int>(attempts_.size()); ++i) {
        const int key = attempt_ + i;
        engine().log(std::to_string(key));
        auto group = attempts_.find(key);
        if (group == attempts_.end()) continue;
        std::vector<CardHandle>& items = group->second.cards;
        const bool exists = anyExists(items);
        engine().log("count  " + std::to_string(items.size()) + " isNull  " + (exists ? "True" : "False"));
        // An attempt with one card waits for its second. When one of two cards no longer exists,
        // the attempt goes on to the mismatch branch and the remaining card turns back.
        if (items.size() != 2 || !exists) continue;
        PairsCard* first = items[0].get();
        PairsCard* second = items[1].get();
        if (first && second && first->pictureId == second->pictureId) {
            first->removeFromBoard();
            second->removeFromBoard();
            // The item list lives inside this group, so it must not be used after the erase.
            attempts_.erase(group);
            ++pairsFound_;
            const PairsDealer* dealer = engine().findComponent<PairsDealer>();
            // A list of 12 cards makes the sixth pair the winning one. Without a dealer the count
            // is 0, which pairsFound_ cannot equal here, as it has just been raised.
            const std::size_t cards = dealer ? dealer->cards.size() : 0;
            if (pairsFound_ == static_cast<int>(cards / 2)) {
                engine().log("VICTORY");
                // The board is won now: the time bar stops here, so no loss can come before the win.
                if (auto* hud = engine().findComponent<PairsHud>()) hud->boardCleared();
                invoke(&PairsRound::win, kWinDelay);
                pairsFound_ = 0;
            }
        } else {
            if (first) first->turnBackLater();
            if (second) second->turnBackLater();
            attempts_.erase(group);
        }
    }
    engine().log(std::to_string(attempts_.size()));
}

bool PairsRound::anyExists(const std::vector<CardHandle>& list) {
    for (const CardHandle& item : list)
        if (item) return true;
    return false;
}

void PairsRound::win() {
    if (auto* hud = engine().findComponent<PairsHud>()) hud->startWin();
}

// A stored -1 stands for no total yet: 0 is then written and returned. A stored 0 is returned as
// it is.
float PairsRound::loadPoints() {
    const float stored = stored_values::storedFloat(engine().prefs(), kPointsKey);
    if (stored != -1.0f) return stored;
    stored_values::storeFloat(engine().prefs(), kPointsKey, 0.0f);
    return 0.0f;
}

void PairsRound::savePoints() {
    stored_values::storeFloat(engine().prefs(), kPointsKey, allPoints);
}

// attempt_ keeps its number. With its entry erased and released_ back at 0, the next release opens
// a new attempt under the same number.
void PairsRound::loseRound() {
    pairsFound_ = 0;
    attempts_.erase(attempt_);
    released_ = 0;
    held_.reset();
}
