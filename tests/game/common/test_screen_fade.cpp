#include "engine/drawing/SpriteView.h"
#include "game/common/ScreenFade.h"
#include "game/scenes/MainCameraBuilder.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

/// Scene 0: an overlay at a given alpha with its fade and its input blocker, and two groups to swap;
/// scene 1: an empty scene to load.
class FadeFixture : public SceneFixture {
public:
    explicit FadeFixture(float startAlpha, float speed = 1.0f, bool withOverlay = true)
        : SceneFixture(scenes(startAlpha, speed, withOverlay), 1) {}

    ScreenFade& fade() { return *engine().find("Fade")->getComponent<ScreenFade>(); }
    float alpha() { return engine().find("Fade")->getComponent<SpriteView>()->color.a; }
    bool blocking() { return engine().find("Fade")->getComponent<BoxHitArea>()->enabled(); }
    /// Also inactive objects (a bare name finds active ones only).
    SceneObject* named(const std::string& name) {
        for (SceneObject* each : engine().allObjects())
            if (each->name == name) return each;
        return nullptr;
    }

private:
    static SceneList scenes(float startAlpha, float speed, bool withOverlay) {
        SceneList list;
        list.add({0, {"Fading"}, [=](Engine& engine) {
                      buildMainCamera(engine);
                      SceneObject& fade = engine.createObject("Fade");
                      auto& overlay = fade.addComponent<SpriteView>();
                      overlay.sprite = engine.assets().sprite("art/ui/fade");
                      overlay.color = Color(1.0f, 1.0f, 1.0f, startAlpha);
                      auto& blocker = fade.addComponent<BoxHitArea>();
                      auto& component = fade.addComponent<ScreenFade>();
                      component.overlay = withOverlay ? &overlay : nullptr;
                      component.alphaPerSecond = speed;
                      component.inputBlocker = &blocker;
                      engine.createObject("Shown");
                      engine.createObject("Hidden").setActive(false);
                  }});
        list.add({1, {"Next"}, [](Engine& engine) { engine.createObject("NextScene"); }});
        return list;
    }
};

long long loadFrame(const SceneFixture& fixture) { return fixture.frameOf("scene", "Next"); }

} // namespace

TEST(ScreenFade, DarkeningTakesASecondAndALittleMoreThenLoadsTheScene) {
    FadeFixture fixture(0.0f);
    fixture.frames(1);
    long long started = fixture.engine().frame();
    fixture.fade().darkenAndLoad(1);
    fixture.wait(1.5);
    ASSERT_GE(loadFrame(fixture), 0);
    // One frame of alpha 1/60 each: the first frame whose alpha is above 1 ends the darkening.
    long long frames = loadFrame(fixture) - started;
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 61);
    EXPECT_NE(fixture.engine().find("NextScene"), nullptr);
}

TEST(ScreenFade, DarkeningFromPastOneLoadsAtOnce) {
    FadeFixture fixture(1.2f);
    fixture.frames(1);
    long long now = fixture.engine().frame();
    fixture.fade().darkenAndLoad(1);
    fixture.frames(1);
    EXPECT_EQ(loadFrame(fixture), now);
}

TEST(ScreenFade, LighteningStopsJustBelowItsTargetAndOnlyFreesTheInput) {
    struct Case {
        float start;
        float target;
        float lowest; // the alpha ends in [lowest, target): at most one step of 2/60 below the target
    };
    const float step = 2.0f / 60.0f;
    for (Case c : {Case{1.0f, 0.0f, -step}, Case{1.0f, 0.5f, 0.5f - step}, Case{0.3f, 0.5f, 0.3f}}) {
        FadeFixture fixture(c.start, 2.0f);
        fixture.frames(1);
        fixture.fade().blockInput(true);
        fixture.fade().lighten(c.target);
        EXPECT_FALSE(fixture.blocking());
        fixture.wait(1.0);
        EXPECT_LT(fixture.alpha(), c.target) << c.start << " to " << c.target;
        EXPECT_GE(fixture.alpha(), c.lowest - 1e-5f) << c.start << " to " << c.target;
    }
}

TEST(ScreenFade, CrossFadeSwapsInTheDarkAndBlocksInputUntilLight) {
    FadeFixture fixture(0.0f, 2.0f);
    fixture.frames(1);
    SceneObject* shown = fixture.named("Shown");
    SceneObject* hidden = fixture.named("Hidden");

    fixture.fade().swapInTheDark(shown, hidden);
    EXPECT_FALSE(ScreenFade::swapDone);
    EXPECT_TRUE(fixture.blocking());
    bool swappedWhileDark = false;
    bool blockedUntilLight = true;
    for (int frame = 0; frame < 90; ++frame) {
        bool wasSwapped = hidden->activeSelf();
        fixture.frames(1);
        if (!wasSwapped && hidden->activeSelf()) swappedWhileDark = fixture.alpha() > 1.0f && !shown->activeSelf();
        if (fixture.alpha() >= 0.0f && !fixture.blocking()) blockedUntilLight = false;
    }
    EXPECT_TRUE(swappedWhileDark);
    EXPECT_TRUE(blockedUntilLight);
    EXPECT_LT(fixture.alpha(), 0.0f);
    EXPECT_FALSE(fixture.blocking());
    EXPECT_TRUE(ScreenFade::swapDone);
}

TEST(ScreenFade, WithoutAnOverlayNothingWaitsForever) {
    FadeFixture fixture(0.0f, 1.0f, false);
    fixture.frames(1);
    long long now = fixture.engine().frame();
    fixture.fade().darkenAndLoad(1);
    fixture.frames(1);
    EXPECT_EQ(loadFrame(fixture), now);
}
