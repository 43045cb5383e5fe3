// Every control a player can press, on every screen and in each of its states, is big enough for a
// thumb on a 390-px-wide phone (48 x 48 CSS px, the 800-px design frame shown at 390/800) and takes no
// press that another control takes too. Judged on the scene's dump, as automation sees it: world hit
// areas by their `hit.bounds`, screen controls by their `ui.hitRect`.
#include "support/TestGameSettings.h"
#include "engine/ui/Slider.h"
#include "game/common/GameSettings.h"
#include "game/rating/RateUsWindow.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kPhoneScale = 390.0f / 800.0f; ///< CSS px per design px on a 390-px-wide phone
constexpr float kThumbCss = 48.0f;

/// Areas that stop presses without being controls: the cover over a memory board while its task
/// shows, the open records bubble and its lines of text, the shade behind the rate-us window.
bool onlyStopsPresses(const std::string& path) {
    return path == "Block" || path == "LeaderPanel" || path.rfind("LeaderPanel/Record", 0) == 0 ||
           path == "RateUs/Shade";
}

/// A control where it takes presses, in design pixels from the top-left, y down.
struct Target {
    std::string path;
    float x, y, width, height;
    bool round; ///< a sphere: the circle inside the rectangle
};

/// The controls a press can reach: while a window is up alone (the rate-us window), only its own.
std::vector<Target> targetsOf(const nlohmann::ordered_json& dump, const SceneObject* modal) {
    const std::string inside = modal && modal->activeInHierarchy() ? modal->path() + "/" : "";
    std::vector<Target> targets;
    for (const auto& object : dump["objects"]) {
        const std::string path = object["path"];
        if (!object["active"].get<bool>() || path.rfind(inside, 0) != 0) continue;
        if (object.contains("hit") && object["hit"]["enabled"].get<bool>() && !onlyStopsPresses(path)) {
            const auto& b = object["hit"]["bounds"]; // world units, y up, lower-left corner
            const float x = b[0], y = b[1], w = b[2], h = b[3];
            if (w > 0.0f && h > 0.0f) // flattened (a board dealt in from scale 0): never hit
                targets.push_back({path, (x + 4.0f) * 100.0f, (6.4f - y - h) * 100.0f, w * 100.0f, h * 100.0f,
                               object["hit"]["kind"] == "sphere"});
        }
        if (object.contains("ui") && object["ui"].contains("hitRect")) {
            const auto& r = object["ui"]["hitRect"];
            const float w = r[2], h = r[3];
            if (w > 0.0f && h > 0.0f) targets.push_back({path, r[0], r[1], w, h, false}); // flattened: not there
        }
    }
    return targets;
}

bool overlap(const Target& a, const Target& b) {
    constexpr float kTouching = 0.5f; // edges that meet are no overlap
    const float left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::max(a.y, b.y), bottom = std::min(a.y + a.height, b.y + b.height);
    if (right - left <= kTouching || bottom - top <= kTouching) return false;
    if (!a.round && !b.round) return true;
    auto centre = [](const Target& t) { return Vec2(t.x + t.width * 0.5f, t.y + t.height * 0.5f); };
    if (a.round && b.round)
        return glm::distance(centre(a), centre(b)) < (a.width + b.width) * 0.5f - kTouching;
    const Target& circle = a.round ? a : b;
    const Target& box = a.round ? b : a;
    const Vec2 c = centre(circle);
    const Vec2 nearest{std::clamp(c.x, box.x, box.x + box.width), std::clamp(c.y, box.y, box.y + box.height)};
    return glm::distance(c, nearest) < circle.width * 0.5f - kTouching;
}

class Screens : public SceneFixture {
public:
    Screens() : SceneFixture(makeSceneList(testGameSettings("game.test.thumbs")), 5) { resetRunState(); }
    ~Screens() override { resetRunState(); }

    void open(int scene) {
        engine().loadScene(scene);
        frames(2);
        wait(6.0);
    }
    /// Runs until an object tagged `tag` can be pressed and has stopped growing (a board deals in).
    void waitForTag(const std::string& tag) {
        Vec3 last(0.0f);
        runUntil([&] {
            for (SceneObject* each : engine().findWithTag(tag))
                if (auto* area = each->getComponent<HitArea>(); area && area->inPlay()) {
                    const Vec3 size = area->worldBounds().size(), before = std::exchange(last, size);
                    return size.x > 0.0f && size.y > 0.0f && size == before;
                }
            last = Vec3(0.0f);
            return false;
        }, 15.0);
    }
};

} // namespace

TEST(ThumbTargets, EveryControlIsAThumbWideAndTallAndOverlapsNoOther) {
    struct Case {
        int scene;
        const char* what;
        std::function<void(Screens&)> bringOut;
        int fewestTargets; ///< what the state shows at the least, so that a state that failed to come is seen
    };
    const Case cases[] = {
        {0, "the intro", {}, 1},
        {1, "the main menu", {}, 7},
        {1, "the main menu, records bubble open",
         [](Screens& f) {
             f.press("leaderbord");
             f.wait(1.3);
         },
         8},
        {1, "the rate-us window over the menu",
         [](Screens& f) {
             f.engine().findComponent<rating::RateUsWindow>()->show();
             f.wait(2.0);
         },
         6},
        {2, "the pairs settings", {}, 6},
        {2, "the pairs 5x4 board",
         [](Screens& f) {
             f.engine().find("SizeSlider")->getComponent<Slider>()->slideTo(4.0f);
             f.press("Start");
             f.waitForTag("GameItem"); // the cards
         },
         21},
        {3, "memories, waiting", {}, 2},
        {3, "memories, answering",
         [](Screens& f) {
             f.press("Start");
             f.runUntil([&] { return !f.engine().find("Block")->getComponent<HitArea>()->enabled(); }, 15.0);
         },
         10},
        {4, "circles, waiting", {}, 2},
        {4, "circles, answering",
         [](Screens& f) {
             f.press("Start");
             f.wait(5.0);
         },
         17},
        {5, "the number fifteen, waiting", {}, 2},
        {5, "the number fifteen, playing",
         [](Screens& f) {
             f.press("Start");
             f.wait(3.0);
         },
         16},
        {6, "numbers, answering",
         [](Screens& f) {
             f.tap(0.0f, 0.0f);
             f.waitForTag("GameItem");
         },
         2},
        {7, "the picture puzzle", {}, 16},
        {8, "the button menu and its rating popup", {}, 10},
        {9, "the progress screen", {}, 1},
    };
    for (const Case& c : cases) {
        Screens fixture;
        if (c.scene == 0)
            fixture.frames(2);
        else
            fixture.open(c.scene);
        if (c.bringOut) c.bringOut(fixture);
        const std::vector<Target> targets = targetsOf(fixture.engine().dump(), fixture.engine().modal());
        EXPECT_GE(static_cast<int>(targets.size()), c.fewestTargets) << c.what;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const Target& t = targets[i];
            EXPECT_GE(t.width * kPhoneScale, kThumbCss - 1e-3f)
                << c.what << ": " << t.path << " is " << t.width * kPhoneScale << " CSS px wide";
            EXPECT_GE(t.height * kPhoneScale, kThumbCss - 1e-3f)
                << c.what << ": " << t.path << " is " << t.height * kPhoneScale << " CSS px tall";
            for (std::size_t j = i + 1; j < targets.size(); ++j)
                EXPECT_FALSE(overlap(t, targets[j])) << c.what << ": " << t.path << " and " << targets[j].path;
        }
    }
}
