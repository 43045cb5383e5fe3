/*
 * Polls input at every update and turns it into menu actions, while the timed effects run as
 * routines beside it. A press casts one ray and sorts what it hits by tag: game entries act at
 * once, whereas buttons and the wheel are only remembered and act on release. The back key and the
 * leaderboard button share onButton, so the panel's flag has one place where it flips. The opening
 * runs from start or from an animation event, and holds back the wheel's touch area until it is
 * done.
 */
#include "game/menu/MainMenuController.h"

#include "engine/Engine.h"
#include "engine/drawing/MeshView.h"
#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"
#include "game/common/SoundPlayer.h"
#include "game/menu/MenuButton.h"
#include "game/menu/GameWheel.h"
#include "game/menu/LanguageChooser.h"
#include "game/rating/RateUsWindow.h"

#include <charconv>

namespace {
constexpr float kPickDistance = 50.0f;
constexpr int kPromoEntry = 42;
constexpr std::size_t kMenuElements = 13;

/// A game entry's name as a scene index; nothing for a name that is not a decimal integer.
std::optional<int> entryIndex(const std::string& name) {
    int value = 0;
    const char* end = name.data() + name.size();
    auto [at, error] = std::from_chars(name.data(), end, value);
    // The whole name must be consumed: "12" gives 12, while "12a", an empty name or a number too
    // large for int gives nothing. A leading minus is accepted.
    if (error != std::errc() || at != end || name.empty()) return std::nullopt;
    return value;
}

void moveTo(SceneObject* object, Vec3 target, float maxStep) {
    if (object) object->setPosition(math::moveTowards(object->position(), target, maxStep));
}

void scaleTo(SceneObject* object, Vec3 target, float maxStep) {
    if (object) object->setLocalScale(math::moveTowards(object->localScale(), target, maxStep));
}

void tintSprite(SceneObject* object, Color color) {
    if (!object) return;
    if (auto* view = object->getComponent<SpriteView>()) view->color = color;
}

void tintMesh(SceneObject* object, Color color) {
    if (!object) return;
    if (auto* mesh = object->getComponent<MeshView>()) mesh->materialColor = color;
}

void enableSphere(SceneObject* object, bool enabled) {
    if (!object) return;
    if (auto* area = object->getComponent<SphereHitArea>()) area->setEnabled(enabled);
}
} // namespace

int MainMenuController::frontGame = 0;

void MainMenuController::start() { startRoutine(openingSteps()); }

void MainMenuController::update() { readInput(); }

void MainMenuController::readInput() {
    const InputFrame& input = engine().input();
    if (input.backDown) handleBack();

    if (input.pointerDown) {
        Camera* camera = engine().mainCamera();
        // Without a main camera the ray starts at the pointer's world position and runs straight
        // along z.
        ray_ = camera ? camera->screenPointToRay(input.pointer)
                       : Ray{engine().screenToWorld({input.pointer.x, input.pointer.y, 0.0f}), {0.0f, 0.0f, 1.0f}};
        hit_ = engine().raycast(ray_, kPickDistance);
        if (hit_) {
            SceneObject& hit = hit_->object();
            if (hit.tag == "but") {
                SoundPlayer::playEffect(engine(), SoundPlayer::Effect::click);
                // Only remembered here; the button's action waits for the release.
                if (auto* button = hit.getComponent<MenuButton>()) pressedKind_ = button->startBounce();
            } else if (hit.tag == "circle") {
                if (auto* wheel = hit.getComponent<GameWheel>()) pressedWheel_ = wheel->pickItem();
            } else if (hit.tag == "Levels") {
                SoundPlayer::playEffect(engine(), SoundPlayer::Effect::click);
                if (std::optional<int> index = entryIndex(hit.name)) {
                    // The promo entry shares the tag of the game entries but opens a page, so it
                    // must be told apart before its number is taken for a scene index.
                    if (*index == kPromoEntry) {
                        engine().log("Deb");
                        engine().openUrl(promoLink);
                    } else {
                        startRoutine(loadGame(*index));
                    }
                }
            }
        }
    }

    // The release casts no ray of its own, so it triggers what was pressed even if the pointer has
    // moved off it since.
    if (input.pointerUp) {
        onButton(pressedKind_);
        // Cleared so that a later release that follows no button press does not repeat the action.
        pressedKind_ = MenuButtons::ButtonType::none;
        if (pressedWheel_) {
            // Started on the wheel's own component, not on this controller.
            pressedWheel_->startRoutine(pressedWheel_->turnSteps());
            pressedWheel_ = nullptr;
        }
    }
}

void MainMenuController::handleBack() {
    // What is open over the menu closes first, the topmost first; the game ends only from the bare menu.
    if (auto* rateUs = engine().findComponent<rating::RateUsWindow>(); rateUs && rateUs->handleBack()) return;
    if (auto* list = engine().findComponent<LanguageChooser>(); list && list->close()) return;
    if (leaderPanelShown_) {
        onButton(MenuButtons::ButtonType::leaderboard); // as a second press on the trophy
        return;
    }
    engine().quit();
}

void MainMenuController::onButton(MenuButtons::ButtonType type) {
    switch (type) {
    case MenuButtons::ButtonType::leaderboard:
        // Flipped first, so the flag holds the new state and is passed on as the direction of the
        // fade.
        leaderPanelShown_ = !leaderPanelShown_;
        showLeaderPanel(leaderPanelShown_);
        break;
    case MenuButtons::ButtonType::site: engine().openUrl(siteLink); break;
    case MenuButtons::ButtonType::rate: engine().openUrl(rateLink); break;
    default: break;
    }
}

Routine MainMenuController::loadGame(int lvl) {
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::click);
    // Leaves time for the click to be heard before the scene changes.
    co_await seconds(0.3f);
    engine().loadScene(lvl); // a scene missing from the list loads nothing and says so in the log
}

void MainMenuController::playOpening() { startRoutine(openingSteps()); }

Routine MainMenuController::openingSteps() {
    // Elements up to index 12 are read below without a bounds check. Returning here, before the
    // wheel's hit area is switched off, leaves the wheel as it was; null elements are tolerated
    // one by one.
    if (openingParts.size() < kMenuElements) {
        engine().logError("MainMenuController: the opening animation needs 13 elements");
        co_return;
    }
    float t = 0.0f;
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::taDaa);
    enableSphere(openingParts[12], false);

    // The slide is limited by time, not by arrival: in its one second element 0 covers about 7
    // units at most, element 1 about 3, and elements 2 and 3 about 2 each. A part that starts
    // farther away stops short of its target.
    while (t < 1.0f) {
        t += deltaTime();
        moveTo(openingParts[0], {0.65f, -4.5f, 0.0f}, 7.0f * deltaTime());
        moveTo(openingParts[1], {0.0f, 0.0f, 0.0f}, 3.0f * deltaTime());
        moveTo(openingParts[2], {-3.0f, 5.55f, 0.0f}, 2.0f * deltaTime());
        moveTo(openingParts[3], {3.0f, 5.55f, 0.0f}, 2.0f * deltaTime());
        co_await nextFrame();
    }
    engine().log("holo");

    // Only element 5 decides when this phase ends; 6 and 8 move along with it, and without element
    // 5 the phase is skipped for all three. Growing x from 0 to 17.6 at 15 per second takes about
    // 1.2 seconds.
    while (openingParts[5] && openingParts[5]->localScale().x != 17.6f) {
        scaleTo(openingParts[5], {17.6f, 1.0f, 0.0f}, 15.0f * deltaTime());
        scaleTo(openingParts[6], {-17.6f, 1.0f, 0.0f}, 15.0f * deltaTime());
        scaleTo(openingParts[8], {1.0f, 1.0f, 0.0f}, 2.0f * deltaTime());
        co_await nextFrame();
    }
    engine().log("next");
    t = 0.0f;
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::sparkle);

    while (t < 1.0f) {
        t += deltaTime();
        // White with a changing alpha, so whatever tint these elements had before is replaced.
        Color color{1.0f, 1.0f, 1.0f, fadeCurve.evaluate(t)};
        tintSprite(openingParts[7], color);
        tintSprite(openingParts[9], color);
        tintSprite(openingParts[11], color);
        tintMesh(openingParts[10], color);
        co_await nextFrame();
    }

    if (auto* sound = engine().findComponent<SoundPlayer>()) sound->playMenuName();
    // The wheel can be touched from here on, once the menu stands complete.
    enableSphere(openingParts[12], true);
    if (auto* rateUs = engine().findComponent<rating::RateUsWindow>()) rateUs->offerOnce();
}

void MainMenuController::showLeaderPanel(bool isActive) {
    if (isActive)
        startRoutine(showLeaderSteps());
    else
        startRoutine(hideLeaderSteps());
}

void MainMenuController::setLeaderColor(float alpha) {
    for (WorldText* entry : leaderEntries)
        if (entry) entry->color.a = alpha; // each keeps its own colour
}

// Switches the entries' touch areas apart from their alpha, since a text faded to nothing could
// otherwise still be hit.
void MainMenuController::enableLeaderEntries(bool enabled) {
    for (WorldText* entry : leaderEntries)
        if (entry)
            if (auto* area = entry->object().getComponent<BoxHitArea>()) area->setEnabled(enabled);
}

Routine MainMenuController::showLeaderSteps() {
    // The panel's area goes on before the fade and the entries' areas after it, so presses are
    // already caught while the entries cannot yet be chosen.
    if (leaderPanelArea) leaderPanelArea->setEnabled(true);
    float t = 0.0f;
    while (t < 1.0f) {
        t += deltaTime();
        setLeaderColor(fadeCurve.evaluate(t));
        co_await nextFrame();
    }
    enableLeaderEntries(true);
}

Routine MainMenuController::hideLeaderSteps() {
    float t = 1.0f;
    // Touch goes off before the fade starts, so an entry that is disappearing cannot be chosen.
    enableLeaderEntries(false);
    if (leaderPanelArea) leaderPanelArea->setEnabled(false);
    // Runs the same curve backwards, from 1 down to 0, so the panel leaves as the mirror image of
    // its arrival.
    while (t > 0.0f) {
        t -= deltaTime();
        setLeaderColor(fadeCurve.evaluate(t));
        co_await nextFrame();
    }
}

void MainMenuController::registerAnimationEvents(AnimationEvents& events) {
    events.add("f_StartAnimate", this, &MainMenuController::playOpening);
}
