#include "engine/drawing/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/common/ParticleLifetime.h"
#include "game/common/ParticleSwitch.h"
#include "game/common/PressFeedback.h"
#include "game/scenes/MainCameraBuilder.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

/// A UI button in the middle of the screen with its press feedback bound as a scene binds it.
class ButtonFixture : public SceneFixture {
public:
    ButtonFixture()
        : SceneFixture([](Engine& engine) {
              buildMainCamera(engine);
              SceneObject& ui = engine.createObject("UI");
              ui.addComponent<Canvas>();
              SceneObject& object = engine.createObject("Play", &ui);
              object.addComponent<Panel>().size = {300.0f, 120.0f};
              object.setLocalScale({1.4f, 1.4f, 1.0f}); // as the layout left it; the feedback starts at 1
              PressFeedback* feedback = &object.addComponent<PressFeedback>();
              auto& button = object.addComponent<Button>();
              button.onPress.bind([feedback] { feedback->press(); });
              button.onRelease.bind([feedback] { feedback->release(); });
              button.onClick.bind([feedback] { feedback->pulse(); });
          }),
          feedback(engine().find("Play")->getComponent<PressFeedback>()) {}

    Vec3 scale() const { return feedback->object().localScale(); }
    PressFeedback* const feedback;
};

const Vec3 kRest{1.0f};
const Vec3 kPulse{0.93f, 0.93f, 1.0f};
const Vec3 kHeld{0.93f};

} // namespace

TEST(PressFeedback, HeldPressShrinksAllAxesAndTheClickPulseRestoresLater) {
    ButtonFixture fixture;
    fixture.frames(1);
    EXPECT_EQ(fixture.scale(), kRest);

    fixture.down(0.0f, 0.0f);
    EXPECT_EQ(fixture.scale(), kHeld);
    fixture.up(0.0f, 0.0f); // release, then click: the pulse starts as the press lets go
    EXPECT_EQ(fixture.scale(), kPulse);
    fixture.wait(0.1);
    EXPECT_EQ(fixture.scale(), kPulse);
    fixture.wait(0.05);
    EXPECT_EQ(fixture.scale(), kRest);
}

TEST(PressFeedback, TwoClicksCloseTogetherEachRestoreTheRestScale) {
    ButtonFixture fixture;
    fixture.frames(1);
    fixture.feedback->pulse();
    fixture.wait(0.05);
    fixture.feedback->pulse();
    EXPECT_EQ(fixture.scale(), kPulse);
    // The first pulse restores at 0.13 s while the second still runs; the second restores at 0.18 s.
    fixture.wait(0.09);
    EXPECT_EQ(fixture.scale(), kRest);
    fixture.feedback->object().setLocalScale(kPulse);
    fixture.wait(0.05);
    EXPECT_EQ(fixture.scale(), kRest);
}

TEST(PressFeedback, ReleaseRestoresAtOnceAndReturnsTheComponentOnPress) {
    ButtonFixture fixture;
    fixture.frames(1);
    fixture.feedback->pulse();
    EXPECT_EQ(fixture.feedback->press(), fixture.feedback);
    fixture.feedback->release();
    EXPECT_EQ(fixture.scale(), kRest);
    fixture.wait(0.2);
    EXPECT_EQ(fixture.scale(), kRest);
}

namespace {

SceneObject& addEffect(Engine& engine, const std::string& name, float duration) {
    SceneObject& object = engine.createObject(name);
    auto& effect = object.addComponent<ParticleEffect>();
    effect.setDuration(duration);
    object.addComponent<ParticleLifetime>();
    return object;
}

} // namespace

TEST(ParticleLifeTime, RemovesTheEffectOnceItsDurationHasPassed) {
    struct Case {
        float duration;
        int framesAlive; // frames after the one in which it started
    };
    for (Case c : {Case{0.5f, 30}, Case{0.0f, 1}}) {
        SceneFixture fixture([&](Engine& engine) { addEffect(engine, "Sparks", c.duration); });
        fixture.frames(1); // start: the removal is scheduled
        fixture.frames(c.framesAlive - 1);
        EXPECT_NE(fixture.engine().find("Sparks"), nullptr) << c.duration;
        fixture.frames(1);
        EXPECT_EQ(fixture.engine().find("Sparks"), nullptr) << c.duration;
    }
}

TEST(ParticleLifeTime, ReadsTheDurationOnceAndNeedsAnEffect) {
    SceneFixture fixture([](Engine& engine) {
        addEffect(engine, "Sparks", 0.5f);
        engine.createObject("Plain").addComponent<ParticleLifetime>();
    });
    fixture.frames(1);
    fixture.engine().find("Sparks")->getComponent<ParticleEffect>()->setDuration(5.0f);
    fixture.wait(0.6);
    EXPECT_EQ(fixture.engine().find("Sparks"), nullptr);
    fixture.wait(2.0);
    EXPECT_NE(fixture.engine().find("Plain"), nullptr);
}

TEST(ParticleSwitch, SwitchesTheEffectOnAndItPlays) {
    SceneObject* sparks = nullptr;
    ParticleSwitch* work = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        sparks = &engine.createObject("Sparks");
        sparks->addComponent<ParticleEffect>();
        sparks->setActive(false);
        work = &engine.createObject("Trigger").addComponent<ParticleSwitch>();
        work->particle = sparks;
        engine.createObject("Unset").addComponent<ParticleSwitch>().switchOn(); // nothing to switch on
    });
    fixture.frames(1);
    EXPECT_FALSE(sparks->activeSelf());
    work->switchOn();
    fixture.frames(1);
    EXPECT_TRUE(sparks->activeSelf());
    EXPECT_TRUE(sparks->getComponent<ParticleEffect>()->isPlaying());
}
