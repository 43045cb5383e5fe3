// Particle effects: playing on activation, duration, particles gone by the end, motion, colour over life,
// determinism.
#include "engine/drawing/ParticleEffect.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

// Collects into a new list on each call, so the items are those of the current moment only.
std::vector<DrawItem> drawn(Engine& engine) {
    DrawList list;
    engine.collectDrawList(list);
    return list.world;
}

ParticleEffect& addEffect(SceneObject& object) {
    ParticleEffect& effect = object.addComponent<ParticleEffect>();
    effect.setDuration(0.6f);
    effect.burst = 12;
    // A stream on top of the burst: 20 / 60 is a third of a particle per frame, so after one frame
    // only the 12 of the burst exist.
    effect.rate = 20.0f;
    effect.lifetime = {0.3f, 2.0f}; // longer than the effect: cut to what remains of it
    return effect;
}

} // namespace

TEST(ParticleEffect, ItsParticlesAreAllGoneByTheEndOfItsDuration) {
    ParticleEffect* effect = nullptr;
    SceneFixture fixture([&](Engine& engine) { effect = &addEffect(engine.createObject("Sparks")); });
    EXPECT_EQ(effect->duration(), 0.6f);
    fixture.frames(1);
    EXPECT_EQ(effect->particleCount(), 12u);
    EXPECT_EQ(drawn(fixture.engine()).size(), 12u);
    // The first frame shows the effect at age 0, so 1 + 35 frames make 35/60 s and the next one
    // reaches 36/60 = 0.6 s.
    fixture.frames(35); // 35/60 s: the stream has added more, all still alive
    EXPECT_GT(effect->particleCount(), 12u);
    EXPECT_TRUE(effect->isPlaying());
    fixture.frames(1); // 0.6 s after it began
    EXPECT_EQ(effect->particleCount(), 0u);
    EXPECT_TRUE(drawn(fixture.engine()).empty());
    EXPECT_FALSE(effect->isPlaying());
}

TEST(ParticleEffect, ItPlaysWhenItsObjectBecomesActiveOrIsCopied) {
    SceneObject* held = nullptr;
    Template sparks{[](Engine& engine) -> SceneObject& {
        SceneObject& object = engine.createObject("Sparks");
        addEffect(object);
        return object;
    }};
    SceneFixture fixture([&](Engine& engine) {
        held = &engine.createObject("Held");
        addEffect(*held);
        // Switched off while the scene is still being built, so the effect has had no chance to
        // play.
        held->setActive(false);
    });
    fixture.frames(3);
    ParticleEffect* effect = held->getComponent<ParticleEffect>();
    EXPECT_EQ(effect->particleCount(), 0u);
    EXPECT_FALSE(effect->isPlaying());
    held->setActive(true);
    fixture.frames(1);
    // The three idle frames do not count towards its age: it begins with a full burst once active.
    EXPECT_EQ(effect->particleCount(), 12u);

    SceneObject& copy = fixture.engine().instantiate(sparks, {1, 2, 0});
    fixture.frames(1);
    EXPECT_EQ(copy.getComponent<ParticleEffect>()->particleCount(), 12u);
    // Thrown from where the copy stands (the first effect's are near the origin).
    int nearCopy = 0;
    // The copy stands at y = 2 and the held effect at y = 0, so a height of 1 separates their
    // particles.
    for (const DrawItem& item : drawn(fixture.engine())) nearCopy += item.corners[2].y > 1.0f;
    EXPECT_EQ(nearCopy, 12);

    copy.destroy();
    fixture.frames(1);
    // The held effect goes on streaming, so its current count is compared rather than a fixed
    // number.
    EXPECT_EQ(drawn(fixture.engine()).size(), effect->particleCount());
}

TEST(ParticleEffect, ParticlesFlyFallAndFade) {
    ParticleEffect* effect = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        effect = &engine.createObject("Drop").addComponent<ParticleEffect>();
        effect->setDuration(2.0f);
        effect->burst = 1;
        // Equal ends of a range leave nothing to chance, which makes the one particle's path and
        // size predictable.
        effect->lifetime = {1.0f, 1.0f};
        effect->speed = {3.0f, 3.0f};
        effect->size = {0.2f, 0.2f};
        effect->direction = 0.0f; // to the right
        effect->spread = 0.0f;
        effect->gravity = {0.0f, -6.0f, 0.0f};
        effect->startColor = {1, 0, 0, 1};
        effect->endColor = {0, 0, 1, 0};
        effect->sortingLayer = "Effects";
        effect->sortingOrder = 4;
    });
    // Age 30/60 = 0.5 s, as the first frame is age 0.
    fixture.frames(31); // half its life
    std::vector<DrawItem> items = drawn(fixture.engine());
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& item = items[0];
    // Corners 0 and 2 lie opposite each other, so their mean is the centre.
    Vec2 centre = (item.corners[0] + item.corners[2]) * 0.5f;
    EXPECT_NEAR(centre.x, 1.5f, 1e-3f);  // 3 units a second for 0.5 s
    EXPECT_LT(centre.y, -0.7f);          // fallen about 6 x 0.5² / 2 = 0.75
    // The band allows for moving in steps: 30 steps of 1/60 s add up to a fall of 0.725 or 0.775,
    // depending on whether position or speed is advanced first.
    EXPECT_GT(centre.y, -0.85f);
    // Halfway from start to end colour: red and alpha both go from 1 to 0.
    EXPECT_NEAR(item.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(item.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(item.corners[2].x - item.corners[0].x, 0.2f, 1e-5f);
    EXPECT_EQ(item.layer, fixture.engine().sortingLayerIndex("Effects"));
    EXPECT_EQ(item.order, 4);
    // 61 frames in all bring the particle to age 60/60 = 1 s, the end of its life, though the
    // effect itself lasts 2 s.
    fixture.frames(30);
    EXPECT_EQ(effect->particleCount(), 0u);
}

TEST(ParticleEffect, TheSameSeedThrowsTheSameParticles) {
    auto run = [](std::uint64_t seed) {
        // The seed goes to the fixture, not to the effect, so the effect must draw its chance from
        // the engine for the runs to differ.
        SceneFixture fixture([](Engine& engine) { addEffect(engine.createObject("Sparks")); }, seed);
        fixture.frames(10);
        std::vector<Vec2> corners;
        for (const DrawItem& item : drawn(fixture.engine())) corners.push_back(item.corners[0]);
        return corners;
    };
    // Exact equality, order included: a repeated run must match bit for bit, not just nearly.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(ParticleEffect, ALoopingEffectThrowsAgainEachDuration) {
    ParticleEffect* effect = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        effect = &engine.createObject("Fountain").addComponent<ParticleEffect>();
        effect->loop = true;
        effect->setDuration(0.5f);
        effect->burst = 5;
        // Shorter than the duration, so there is an empty stretch between bursts that tells the
        // second from the first.
        effect->lifetime = {0.2f, 0.2f};
    });
    fixture.frames(1);
    EXPECT_EQ(effect->particleCount(), 5u);
    fixture.frames(20); // 20/60 s: the first burst has died
    EXPECT_EQ(effect->particleCount(), 0u);
    fixture.frames(10); // 0.5 s: the second burst
    EXPECT_EQ(effect->particleCount(), 5u);
    EXPECT_TRUE(effect->isPlaying());
}
