/*
 * Plays one turn of the wheel as a single routine: the front panel slides in, its background and
 * name vanish, the wheel rotates by one step, and the next panel slides out, unfolds and shows its
 * name. The shared index MainMenuController::frontGame picks the panel throughout, so everything
 * after its increment concerns the arriving game. Hit areas are switched off at the start and on
 * again at the end, which keeps touches from starting a second turn midway.
 */
#include "game/menu/GameWheel.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/drawing/SpriteView.h"
#include "game/common/SoundPlayer.h"
#include "game/menu/MainMenuController.h"

#include <cmath>

namespace {
const Vec3 kFrontPosition{6.9f, 0.04f, 0.0f};
const Vec3 kInPosition{3.15f, 0.04f, 0.0f};
constexpr float kSlideSpeed = 10.0f;
constexpr float kUnfoldSpeed = 5.0f;
constexpr float kTurnBlend = 20.0f;
constexpr float kCloseDegrees = 0.05f;

template <class Area> void enableHit(SceneObject* object, bool enabled) {
    if (!object) return;
    if (auto* area = object->getComponent<Area>()) area->setEnabled(enabled);
}

constexpr std::size_t kPositions = 6;
} // namespace

GameWheel* GameWheel::pickItem() { return wheel ? wheel->getComponent<GameWheel>() : nullptr; }

void GameWheel::turn() { startRoutine(turnSteps()); }

// Takes the shorter way round the circle: a reading of 359.98 against a target of 0 is 0.02 apart,
// within the 0.05 limit.
bool GameWheel::atAngle(float angle, float target) {
    // A wheel that lands on 360 in one long frame reports 0: compare on the circle, not the line.
    float apart = math::wrapDegrees(angle - target);
    return std::fmin(apart, 360.0f - apart) < kCloseDegrees;
}

// The turn indexes these lists and dereferences their entries unchecked, so six non-null entries
// in each are its precondition; further entries are not looked at.
bool GameWheel::complete() const {
    if (!wheel || panels.size() < kPositions || backgrounds.size() < kPositions || gameNames.size() < kPositions)
        return false;
    for (std::size_t k = 0; k < kPositions; ++k)
        if (!panels[k] || !backgrounds[k] || !gameNames[k]) return false;
    return true;
}

Routine GameWheel::turnSteps() {
    if (!complete()) {
        engine().logError("GameWheel: the wheel needs its turning object and 6 panels, backgrounds and names");
        co_return;
    }
    // Read anew at each call, because the index changes partway through the routine.
    auto front = [] { return MainMenuController::frontGame; };
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::whoosh);
    enableHit<BoxHitArea>(panels[front()], false);
    enableHit<SphereHitArea>(wheel, false);

    SceneObject* leaving = panels[front()];
    // The exact comparison relies on moveTowards landing on the goal instead of passing it. From
    // the front position the way is 6.9 - 3.15 = 3.75 units, about 0.4 seconds at speed 10.
    while (glm::distance(leaving->localPosition(), kInPosition) != 0.0f) {
        engine().log(formatFloat(glm::distance(leaving->localPosition(), kInPosition)));
        leaving->setLocalPosition(math::moveTowards(leaving->localPosition(), kInPosition, kSlideSpeed * deltaTime()));
        co_await nextFrame();
    }

    backgrounds[front()]->setLocalScale({0.0f, 1.0f, 1.0f});
    gameNames[front()]->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    co_await seconds(0.5f);

    engine().log("rotate");
    bool done = false;
    while (!done) {
        // The index still names the leaving panel here: with 2 in front the goal is 60 * 3 = 180
        // degrees, and with 5 it is 360.
        float target = stepDegrees_ * static_cast<float>(front() + 1);
        Vec3 goal{0.0f, 0.0f, target};
        wheel->setLocalEuler(math::lerp(wheel->localEuler(), goal, kTurnBlend * deltaTime()));
        co_await nextFrame();
        // The blend only approaches its goal, so a wheel that is close enough is set exactly on
        // it; otherwise the error would carry into later turns.
        if (atAngle(wheel->localEuler().z, target)) {
            wheel->setLocalEuler(goal);
            done = true;
        }
        co_await nextFrame();
    }

    engine().log("stope");
    MainMenuController::frontGame += 1;
    engine().log(std::to_string(MainMenuController::frontGame));
    // Position 6 is position 0 again, and 360 degrees looks the same as 0, so resetting both shows
    // no jump and keeps the index inside the lists.
    if (MainMenuController::frontGame == 6) {
        engine().log("zero");
        wheel->setLocalEuler({0.0f, 0.0f, 0.0f});
        MainMenuController::frontGame = 0;
    }

    SceneObject* arriving = panels[front()];
    while (glm::distance(arriving->localPosition(), kFrontPosition) != 0.0f) {
        arriving->setLocalPosition(math::moveTowards(arriving->localPosition(), kFrontPosition, kSlideSpeed * deltaTime()));
        co_await nextFrame();
    }

    SceneObject* background = backgrounds[front()];
    while (background->localScale().x != 1.0f) {
        background->setLocalScale(math::moveTowards(background->localScale(), Vec3(1.0f), kUnfoldSpeed * deltaTime()));
        co_await nextFrame();
    }

    if (auto* sound = engine().findComponent<SoundPlayer>()) sound->playGameName(front());
    float t = 0.0f;
    // The pause does not count towards t, so the name's fade still gets its full second.
    co_await seconds(0.5f);
    while (t < 1.0f) {
        t += deltaTime();
        const MainMenuController* menu = engine().findComponent<MainMenuController>();
        float alpha = menu ? menu->fadeCurve.evaluate(t) : 1.0f;
        gameNames[front()]->color = Color(1.0f, 1.0f, 1.0f, alpha);
        co_await nextFrame();
    }

    // By now the index names the arrived panel; the one that left keeps its box hit area off.
    enableHit<BoxHitArea>(panels[front()], true);
    enableHit<SphereHitArea>(wheel, true);
}

void GameWheel::registerAnimationEvents(AnimationEvents& events) {
    events.add("f_RotateCircle", this, &GameWheel::turn);
}
