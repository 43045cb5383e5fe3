#include "game/scenes/IntroScene.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationController.h"
#include "engine/drawing/ParticleEffect.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/common/ScreenFade.h"
#include "game/common/ParticleLifetime.h"
#include "game/common/ParticleSwitch.h"
#include "game/menu/IntroTimer.h"
#include "game/scenes/MainCameraBuilder.h"
#include "game/scenes/RateUsBuilder.h"
#include "game/scenes/ScreenUi.h"
#include "game/scenes/SoundPlayerBuilder.h"

namespace {

using screen_ui::addSprite;

const Vec3 kLogoCentre{0.0f, 0.8f, 0.0f}; // the backdrop's sunburst
constexpr float kFadeSpeed = 2.5f;        // the first picture shows in 0.4 s

/// Confetti in the palette's colours, thrown once when the logo lands, then removed.
SceneObject& buildConfetti(Engine& engine) {
    SceneObject& confetti = engine.createObject("Confetti");
    confetti.setLocalPosition(kLogoCentre);
    auto& effect = confetti.addComponent<ParticleEffect>();
    effect.sprite = engine.assets().sprite("art/intro/confetti"); // outlined, like every other shape
    effect.burst = 70;
    effect.setDuration(1.6f);
    effect.lifetime = {0.9f, 1.6f};
    effect.speed = {2.5f, 5.5f};
    effect.size = {0.2f, 0.32f};
    effect.radius = 1.2f;
    effect.gravity = {0.0f, -4.0f, 0.0f};
    effect.startColor = Color(1.0f, 0.79f, 0.24f, 1.0f); // Sun
    effect.endColor = Color(0.94f, 0.31f, 0.43f, 0.0f);  // to Berry, fading out
    effect.endSize = 0.6f;
    effect.sortingLayer = "Effects";
    confetti.addComponent<ParticleLifetime>();
    confetti.setActive(false);
    return confetti;
}

/// The logo grows in with a little overshoot; as it lands the confetti is switched on.
void animateLogo(SceneObject& logo, SceneObject& confetti) {
    AnimationClip show;
    show.scale("", {{0.0f, Vec3(0.35f, 0.35f, 1.0f)}, {0.45f, Vec3(1.22f, 1.22f, 1.0f)}, {0.6f, Vec3(1.15f, 1.15f, 1.0f)}})
        .alpha("", {{0.0f, 0.0f}, {0.3f, 1.0f}})
        .event(0.45f, "ParticleAction");
    logo.addComponent<ParticleSwitch>().particle = &confetti;
    logo.addComponent<AnimationController>().addState("Show", std::move(show));
}

/// A black overlay that lightens as the intro starts; its box keeps touches off until then.
void buildFade(Engine& engine) {
    SceneObject& fade = engine.createObject("Fade");
    fade.setLocalScale({50.0f, 80.0f, 1.0f}); // the 16 px square over the whole 8 x 12.8 view
    auto& overlay = addSprite(engine, fade, "art/ui/fade", 0, "Fade");
    overlay.color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    auto& blocker = fade.addComponent<BoxHitArea>();
    blocker.fitToSprite();
    blocker.focusable = false;
    auto& darkness = fade.addComponent<ScreenFade>();
    darkness.overlay = &overlay;
    darkness.alphaPerSecond = kFadeSpeed;
    darkness.inputBlocker = &blocker;
    AnimationClip lighten;
    lighten.event(0.0f, "f_StarScene", 0.0f);
    fade.addComponent<AnimationController>().addState("Lighten", std::move(lighten));
}

/// Anywhere on the screen: a tap goes on to the menu at once.
void buildSkip(Engine& engine, IntroTimer& intro) {
    SceneObject& ui = engine.createObject("UI");
    ui.addComponent<Canvas>();
    SceneObject& skip = engine.createObject("Skip", &ui);
    skip.addComponent<Panel>().stretch();
    skip.addComponent<Button>().onClick.bind([&intro] { intro.loadMenuNow(); });
}
} // namespace

void buildIntroScene(Engine& engine, const GameSettings& settings) {
    buildSoundPlayer(engine);
    buildRateUs(engine, settings);
    buildMainCamera(engine);

    SceneObject& background = engine.createObject("Background");
    addSprite(engine, background, "art/intro/background", 0, "Background");

    SceneObject& logo = engine.createObject("Logo");
    logo.setLocalPosition(kLogoCentre);
    addSprite(engine, logo, "art/intro/logo", 0).color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    animateLogo(logo, buildConfetti(engine));

    SceneObject& intro = engine.createObject("Intro");
    IntroTimer& start = intro.addComponent<IntroTimer>();

    buildFade(engine);
    buildSkip(engine, start);
}
