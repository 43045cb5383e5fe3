/*
 * Turns the six-position wheel in one long routine, c_Rotate, whose stages run strictly in order:
 * slide in, turn, advance the index, slide out, open the background, fade in the name. The front
 * index is the static C_StartMain::m_ActiveGeme, so the same lookup names the leaving panel before
 * the increment and the arriving one after it. Hit areas go off at the start and come back on at
 * the end, which keeps a touch from starting a turn during another.
 */
#include "game/menu/C_Circle.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/drawing/SpriteView.h"
#include "game/common/C_Sound.h"
#include "game/menu/C_StartMain.h"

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

C_Circle* C_Circle::Instance = nullptr;

C_Circle::~C_Circle() {
    if (Instance == this) Instance = nullptr;
}

void C_Circle::awake() { Instance = this; }

C_Circle* C_Circle::f_GetItem() { return m_Circle ? m_Circle->getComponent<C_Circle>() : nullptr; }

void C_Circle::f_RotateCircle() { startRoutine(c_Rotate()); }

bool C_Circle::atAngle(float angle, float target) {
    // A wheel that lands on 360 in one long frame reports 0: compare on the circle, not the line.
    float apart = math::wrapDegrees(angle - target);
    // Takes the shorter way round: 359.98 against 0 is 359.98 apart one way and 0.02 the other, so
    // it counts as there.
    return std::fmin(apart, 360.0f - apart) < kCloseDegrees;
}

// Runs before a turn touches anything, so c_Rotate can index and dereference the three lists
// without further tests.
bool C_Circle::complete() const {
    if (!m_Circle || ml_GamesPanel.size() < kPositions || ml_Fon.size() < kPositions || ml_Name.size() < kPositions)
        return false;
    for (std::size_t k = 0; k < kPositions; ++k)
        if (!ml_GamesPanel[k] || !ml_Fon[k] || !ml_Name[k]) return false;
    return true;
}

Routine C_Circle::c_Rotate() {
    if (!complete()) {
        engine().logError("C_Circle: the wheel needs its turning object and 6 panels, backgrounds and names");
        co_return;
    }
    // Reads the index at each call instead of keeping a copy, because it changes halfway through
    // the routine.
    auto front = [] { return C_StartMain::m_ActiveGeme; };
    C_Sound::playEffect(C_Sound::Effect::whoosh);
    enableHit<BoxHitArea>(ml_GamesPanel[front()], false);
    enableHit<SphereHitArea>(m_Circle, false);

    SceneObject* leaving = ml_GamesPanel[front()];
    // The exact test against 0 relies on moveTowards landing on its goal rather than stopping near
    // it.
    while (glm::distance(leaving->localPosition(), kInPosition) != 0.0f) {
        engine().log(formatFloat(glm::distance(leaving->localPosition(), kInPosition)));
        leaving->setLocalPosition(math::moveTowards(leaving->localPosition(), kInPosition, kSlideSpeed * deltaTime()));
        co_await nextFrame();
    }

    ml_Fon[front()]->setLocalScale({0.0f, 1.0f, 1.0f});
    ml_Name[front()]->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    co_await seconds(0.5f);

    engine().log("rotate");
    bool done = false;
    while (!done) {
        // One position past the front index: index 0 turns to 60 degrees, index 5 to 360.
        float target = step * static_cast<float>(front() + 1);
        Vec3 goal{0.0f, 0.0f, target};
        // Each step covers a share of what is left, a third at 60 frames a second, so the turn
        // slows towards the goal and the test below snaps the last bit.
        m_Circle->setLocalEuler(math::lerp(m_Circle->localEuler(), goal, kTurnBlend * deltaTime()));
        co_await nextFrame();
        if (atAngle(m_Circle->localEuler().z, target)) {
            m_Circle->setLocalEuler(goal);
            done = true;
        }
        co_await nextFrame();
    }

    engine().log("stope");
    C_StartMain::m_ActiveGeme += 1;
    engine().log(std::to_string(C_StartMain::m_ActiveGeme));
    // After index 5 the wheel stands at 360, the same pose as 0. Angle and index go back to 0
    // together, so the next turn aims at 60 again.
    if (C_StartMain::m_ActiveGeme == 6) {
        engine().log("zero");
        m_Circle->setLocalEuler({0.0f, 0.0f, 0.0f});
        C_StartMain::m_ActiveGeme = 0;
    }

    SceneObject* arriving = ml_GamesPanel[front()];
    while (glm::distance(arriving->localPosition(), kFrontPosition) != 0.0f) {
        arriving->setLocalPosition(math::moveTowards(arriving->localPosition(), kFrontPosition, kSlideSpeed * deltaTime()));
        co_await nextFrame();
    }

    SceneObject* background = ml_Fon[front()];
    while (background->localScale().x != 1.0f) {
        background->setLocalScale(math::moveTowards(background->localScale(), Vec3(1.0f), kUnfoldSpeed * deltaTime()));
        co_await nextFrame();
    }

    if (C_Sound::Instance) C_Sound::Instance->f_PlayAudioAtPoint(front());
    float t = 0.0f;
    co_await seconds(0.5f);
    while (t < 1.0f) {
        t += deltaTime();
        // Without a menu controller there is no curve, and the name appears at full alpha at once.
        float alpha = C_StartMain::Instance ? C_StartMain::Instance->manCurve.evaluate(t) : 1.0f;
        ml_Name[front()]->color = Color(1.0f, 1.0f, 1.0f, alpha);
        co_await nextFrame();
    }

    enableHit<BoxHitArea>(ml_GamesPanel[front()], true);
    enableHit<SphereHitArea>(m_Circle, true);
}

void C_Circle::registerAnimationEvents(AnimationEvents& events) {
    events.add("f_RotateCircle", this, &C_Circle::f_RotateCircle);
}
