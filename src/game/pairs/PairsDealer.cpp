/*
 * Builds a pairs board in two stages. dealBoard creates and places the cards and shuffles the ids
 * at once; startCards runs a second later, starts the countdown on PairsHud and hands each card
 * its id and picture. The lists cards and pictureIds_ share the board index, which ties a card to
 * its id.
 */
#include "game/pairs/PairsDealer.h"

#include "game/pairs/PairsCard.h"
#include "game/pairs/PairsHud.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {
constexpr float kStartDelay = 1.0f;
constexpr float kColumnStep = 1.4f;
constexpr float kRowStep = 1.2f;
constexpr int kShufflePasses = 4;
} // namespace

void PairsDealer::dealBoard(int x, int y) {
    // Cards of an earlier board would keep the first board indexes and the deal would be read past its end.
    if (!cards.empty()) {
        engine().log("a board is already on the table");
        return;
    }
    createCards(x, y);
    dealIds(x * y);
    invoke(&PairsDealer::startCards, kStartDelay);
}

void PairsDealer::createCards(int x, int y) {
    if (!cardTemplate || !boardParent) return;
    for (int k = 0; k < x * y; ++k) {
        SceneObject& card = engine().instantiate(cardTemplate, boardParent->position(), boardParent);
        cards.emplace_back(card.getComponent<PairsCard>());
    }
    layOut(x, y);
}

void PairsDealer::layOut(int x, int y) {
    const Vec3 centre = boardParent ? boardParent->position() : Vec3(0.0f);
    // i steps along the x axis and j along the y axis, so the parameter y counts the columns. On a
    // 3 by 2 board, card 4 has i = 1 and j = 1 and lands 0.7 right of the centre, level with it.
    for (int i = 0; i < y; ++i)
        for (int j = 0; j < x; ++j) {
            const std::size_t index = static_cast<std::size_t>(i * x + j);
            if (index >= cards.size()) return;
            if (PairsCard* card = cards[index].get())
                card->placeAt(
                    {centre.x + 0.7f - 0.7f * static_cast<float>(y) + kColumnStep * static_cast<float>(i),
                     centre.y + 0.6f - 0.6f * static_cast<float>(x) + kRowStep * static_cast<float>(j),
                     centre.z});
        }
}

void PairsDealer::dealIds(int length) {
    pairCount_ = 0;
    pictureIds_.assign(static_cast<std::size_t>(std::max(length, 0)), 0);
    int c = 0;
    // pairCount_ flips between 0 and 1, so c moves on after every second card: length 6 gives 0 0
    // 1 1 2 2. An odd length would leave the last id without a partner.
    for (int k = 0; k < length; ++k) {
        pictureIds_[k] = c;
        if (pairCount_ <= 0) {
            ++pairCount_;
        } else if (pairCount_ == 1) {
            pairCount_ = 0;
            ++c;
        }
    }
    int t = 0;
    // Swaps only move ids about, so the pairs survive; t walks the board in order and visits every
    // slot four times.
    for (int pass = 0; pass < kShufflePasses * length; ++pass) {
        const int a = engine().random().range(0, length);
        std::swap(pictureIds_[a], pictureIds_[t]);
        if (++t == length) t = 0;
    }
}

void PairsDealer::startCards() {
    if (auto* hud = engine().findComponent<PairsHud>()) hud->startRoutine(hud->countdownSteps());
    for (std::size_t k = 0; k < cards.size() && k < pictureIds_.size(); ++k) {
        PairsCard* card = cards[k].get();
        const int id = pictureIds_[k];
        if (!card) continue;
        if (id < 0 || id >= static_cast<int>(pictures.size())) {
            engine().logError("pairs board: no picture for id " + std::to_string(id));
            continue;
        }
        card->setUp(id, pictures[id]);
    }
}

void PairsDealer::turnAllDown() {
    for (const CardHandle& item : cards)
        if (PairsCard* card = item.get()) card->turnBackLater();
}

void PairsDealer::removeAll() {
    for (const CardHandle& item : cards)
        if (PairsCard* card = item.get()) card->object().destroy();
    // dealBoard refuses a new board until this list is empty.
    cards.clear();
}
