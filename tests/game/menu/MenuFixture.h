// The game's own scene list on the headless fixture, with the main menu's pieces at hand: the wheel,
// the panels by wheel position, presses on them, and whole wheel turns.
#pragma once

#include "support/TestGameSettings.h"
#include "engine/drawing/SpriteView.h"
#include "game/common/GameSettings.h"
#include "game/menu/MainMenuController.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <array>
#include <string>

namespace menu_test {

/// The scene each wheel position opens, in the order of the spoken names (0 pairs ... 5 picture).
constexpr std::array<int, 6> kWheelScenes{2, 3, 6, 4, 5, 7};
/// A point on the wheel's disc, away from every panel and button.
const Vec3 kOnTheWheel{-3.0f, 0.2f, 0.0f};

inline GameSettings testSettings() { return testGameSettings("game.test.wheel"); }

class MenuFixture : public SceneFixture {
public:
    /// Boots the intro with a fresh run, the wheel's front index set to `frontGame` for the menu.
    explicit MenuFixture(int frontGame = 0, double frameSeconds = 1.0 / 60.0)
        : SceneFixture(makeSceneList(testSettings()), 1, true, frameSeconds) {
        resetRunState();
        MainMenuController::frontGame = frontGame;
    }
    ~MenuFixture() override { resetRunState(); }

    /// Goes on from the intro to the menu at once and lets its opening animation play out.
    void openMenu() {
        engine().loadScene(1);
        frames(2); // the load, then the menu's first frame, which starts its opening animation
        runUntil([this] { return wheelTouchable(); }, 5.0);
        clearEvents();
    }

    SceneObject& wheel() { return *engine().find("Wheel"); }
    bool wheelTouchable() {
        SceneObject* found = engine().find("Wheel");
        return found && found->getComponent<SphereHitArea>()->enabled();
    }
    SceneObject& panel(int position) {
        for (SceneObject* each : engine().findWithTag("Levels"))
            if (each->name == std::to_string(kWheelScenes[position])) return *each;
        throw std::runtime_error("no panel for wheel position " + std::to_string(position));
    }
    SceneObject& fon(int position) { return *panel(position).findChild("Fon"); }
    float nameAlpha(int position) { return panel(position).findChild("Name")->getComponent<SpriteView>()->color.a; }
    bool panelTouchable(int position) { return panel(position).getComponent<BoxHitArea>()->enabled(); }

    /// A press and release on the wheel, then frames until the turn has ended; the turn's seconds.
    double turnOnce() {
        tap(kOnTheWheel.x, kOnTheWheel.y);
        double released = engine().time();
        runUntil([this] { return wheelTouchable(); }, 10.0);
        return engine().time() - released;
    }
};

} // namespace menu_test
