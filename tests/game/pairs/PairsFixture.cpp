/*
 * Starts a three-scene game, moves on to the pairs scene and drives it with drags, presses and
 * taps. The helpers keep no game state of their own: they look up the live components and the
 * dealer's card list at each call, and a card index is a place in that list. A round goes through
 * startRound, waitForPlay, tapCard and waitForSettings in that order.
 */
#include "PairsFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/pairs/PairsCard.h"
#include "game/pairs/PairsDealer.h"
#include "game/pairs/PairsHud.h"
#include "game/pairs/PairsMenu.h"
#include "game/pairs/PairsRound.h"
#include "game/scenes/MainCameraBuilder.h"
#include "game/scenes/PairsScene.h"
#include "game/scenes/SoundPlayerBuilder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace pairs_test {

namespace {
/// Runs its step once, in its update.
class InFrame final : public Component {
  public:
    std::function<void()> step;
    void update() override {
        // The step is swapped for an empty one before it is called, so later updates do nothing
        // until inFrame stores another.
        if (step) std::exchange(step, {})();
    }
};

SceneList pairsScenes(bool soundPlayer) {
    SceneList scenes;
    scenes.add({0, {"Boot"}, [soundPlayer](Engine& engine) {
                    if (soundPlayer) buildSoundPlayer(engine);
                    buildMainCamera(engine);
                }});
    scenes.add({1, {"Main", "main"}, [](Engine& engine) { buildMainCamera(engine); }});
    scenes.add({2, {"Para"}, buildPairsScene});
    return scenes;
}
} // namespace

PairsFixture::PairsFixture(std::optional<float> storedPoints, std::uint64_t seed, bool soundPlayer)
    : SceneFixture(pairsScenes(soundPlayer), seed) {
    // Written before loadScene(2), so the total is in the store by the time the pairs scene is
    // built.
    if (storedPoints) store().setFloat("AllPoints", *storedPoints);
    frames(1);
    engine().loadScene(2);
    frames(2);
}

void PairsFixture::inFrame(std::function<void()> step) {
    SceneObject* runner = engine().find("TestStep");
    if (!runner) {
        runner = &engine().createObject("TestStep");
        runner->addComponent<InFrame>();
    }
    // The frame below runs the step before inFrame returns, so a step may capture the caller's
    // locals by reference.
    runner->getComponent<InFrame>()->step = std::move(step);
    frames(1);
}

PairsRound& PairsFixture::control() {
    return *engine().findComponent<PairsRound>();
}
PairsDealer& PairsFixture::board() {
    return *engine().findComponent<PairsDealer>();
}
PairsHud& PairsFixture::ui() {
    return *engine().findComponent<PairsHud>();
}
PairsMenu& PairsFixture::menu() {
    return *engine().find("Game")->getComponent<PairsMenu>();
}

void PairsFixture::slideSize(float value) {
    auto* slider = engine().find("SizeSlider")->getComponent<Slider>();
    // ASSERT_TRUE returns from this helper only: after a refused drag startRound still goes on to
    // its presses, with the failure recorded.
    ASSERT_TRUE(slider->slideTo(value)) << "the slider does not take a drag now";
    frames(1);
}

void PairsFixture::startRound(float sizeValue, int speedControl) {
    slideSize(sizeValue);
    press("Speed" + std::to_string(speedControl));
    press("Start");
}

void PairsFixture::waitForPlay() {
    ASSERT_TRUE(runUntil(
        [this] {
            if (!ui().isPlaying()) return false;
            for (int k = 0; k < cardCount(); ++k)
                if (!card(k).isFaceDown()) return false;
            return true;
        },
        15.0))
        << "the round never came to play";
}

void PairsFixture::waitForSettings() {
    SceneObject* settings = engine().find("SettingsPanel");
    ASSERT_TRUE(runUntil([&] { return ui().inSettings() && settings->localScale().y == 1.0f; }, 900.0))
        << "the settings never came back";
}

PairsCard& PairsFixture::card(int index) {
    // A negative index turns into a huge one in the cast, so at() throws for it as it does past
    // the end.
    return *board().cards.at(static_cast<std::size_t>(index)).get();
}

Vec3 PairsFixture::cardPosition(int index) {
    return card(index).object().position();
}

void PairsFixture::tapCard(int index) {
    Vec3 at = cardPosition(index);
    tap(at.x, at.y);
}

int PairsFixture::partnerOf(int index) {
    for (int k = 0; k < cardCount(); ++k)
        if (k != index && card(k).pictureId == card(index).pictureId) return k;
    return -1;
}

std::vector<std::pair<int, int>> PairsFixture::pairs() {
    std::vector<std::pair<int, int>> found;
    for (int k = 0; k < cardCount(); ++k) {
        int other = partnerOf(k);
        // Keeping only the higher partner lists each pair once and drops the -1 of a card without
        // one: pictures A B A B give (0, 2) and (1, 3).
        if (other > k) found.emplace_back(k, other);
    }
    return found;
}

int PairsFixture::cardCount() {
    return static_cast<int>(board().cards.size());
}

int PairsFixture::countLog(const std::string& line) const {
    auto lines = logLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

float PairsFixture::storedPoints() {
    // -1 tells a total that was never saved from a saved 0.
    return store().getFloat("AllPoints", -1.0f);
}

} // namespace pairs_test
