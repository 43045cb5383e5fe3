// The game's own scene list on the headless fixture, with the rating prompts' settings at hand.
#pragma once

#include "support/TestGameSettings.h"
#include "engine/ui/UiImage.h"
#include "game/common/GameSettings.h"
#include "game/rating/RateUsWindow.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <map>
#include <string>

namespace rating_test {

inline GameSettings ratingSettings(int showCount = 2, int showDelayCount = 2) {
    GameSettings settings = testGameSettings("game.test.wheel");
    settings.developerId = "Test+Maker";
    settings.storeWebHost = "https://store.test";
    settings.rateKey = "RateMenu";
    settings.showCount = showCount;
    settings.showDelayCount = showDelayCount;
    return settings;
}

class RatingFixture : public SceneFixture {
public:
    /// The intro is built with `prefs` already stored; its first frame has run.
    explicit RatingFixture(const GameSettings& settings = ratingSettings(),
                           const std::map<std::string, int>& prefs = {})
        : SceneFixture(makeSceneList(settings), 1, false) {
        resetRunState();
        for (const auto& [key, value] : prefs) store().setInt(key, value);
        engine().boot();
        frames(1);
    }
    ~RatingFixture() override { resetRunState(); }

    rating::RateUsWindow& window() { return *engine().findComponent<rating::RateUsWindow>(); }
    SceneObject& windowObject() { return window().object(); }
    int pref(const std::string& key) { return store().hasKey(key) ? engine().prefs().getInt(key) : -1; }

    /// Loads `scene` and runs the frame that performs it and the new scene's first frame.
    void load(const std::string& scene) {
        engine().loadScene(scene);
        frames(2);
    }
    /// Shows the window and runs until it has slid into place.
    void showWindow() {
        window().show();
        runUntil([this] { return windowObject().position().y == rating::RateUsWindow::kShownY; }, 5.0);
        frames(1);
    }
    float alphaOf(const std::string& path) { return engine().find(path)->getComponent<UiImage>()->color.a; }
};

} // namespace rating_test
