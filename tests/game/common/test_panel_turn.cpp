// The panel turn: panels of the screen UI turned in to (1, 1, 1) and away to (1, 0, 1) at 5 scale units a
// second; the newest request for a panel wins.
#include "engine/ui/Canvas.h"
#include "game/common/PanelTurn.h"
#include "support/SceneFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

/// Runs its step inside the next frame's update, as the game's own calls run.
class InFrame final : public Component {
  public:
    std::function<void()> step;
    void update() override {
        if (step) std::exchange(step, {})();
    }
};

const Vec3 kIn{1.0f, 1.0f, 1.0f};
const Vec3 kAway{1.0f, 0.0f, 1.0f};

/// A canvas with one panel and the scene's PanelTurn; requests are made inside frames, as the game's are.
class TurnFixture : public SceneFixture {
  public:
    explicit TurnFixture(Vec3 startScale, double frameSeconds = 1.0 / 60.0)
        : SceneFixture(scenes(startScale), 1, true, frameSeconds) {
        frames(1);
    }
    SceneObject& panel() { return *engine().find("Panel"); }
    /// Requests a turn inside one frame.
    void turn(SceneObject& target, bool show) {
        engine().find("Effects")->getComponent<InFrame>()->step = [this, &target, show] {
            engine().findComponent<PanelTurn>()->showPanel(&target, show);
        };
        frames(1);
    }
    /// Two requests for the panel inside one frame.
    void turnTwice(bool first, bool second) {
        engine().find("Effects")->getComponent<InFrame>()->step = [this, first, second] {
            engine().findComponent<PanelTurn>()->showPanel(&panel(), first);
            engine().findComponent<PanelTurn>()->showPanel(&panel(), second);
        };
        frames(1);
    }

    /// Frames until the panel's scale stops changing (at most `limit`), including the one it landed in.
    int framesUntilStill(int limit = 600) {
        Vec3 last = panel().localScale();
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (panel().localScale() == last) return n - 1;
            last = panel().localScale();
        }
        return limit;
    }

  private:
    static SceneList scenes(Vec3 startScale) {
        SceneList list;
        list.add({0, {"Turns"}, [startScale](Engine& engine) {
                      SceneObject& ui = engine.createObject("UI");
                      ui.addComponent<Canvas>();
                      SceneObject& panel = engine.createObject("Panel", &ui);
                      panel.addComponent<Panel>().size = {400.0f, 300.0f};
                      panel.setLocalScale(startScale);
                      SceneObject& effects = engine.createObject("Effects");
                      effects.addComponent<PanelTurn>();
                      effects.addComponent<InFrame>();
                  }});
        return list;
    }
};

} // namespace

TEST(PanelTurn, TurnsReachTheirDestinationInAFifthOfASecondAtAnyFrameRate) {
    struct Case {
        const char* label;
        Vec3 from;
        bool show;
        Vec3 to;
        double dt;
    };
    const Case cases[] = {
        {"away at 60 fps", kIn, false, kAway, 1.0 / 60.0},
        {"in at 60 fps", kAway, true, kIn, 1.0 / 60.0},
        {"away at 30 fps", kIn, false, kAway, 1.0 / 30.0},
        {"away at 20 fps", kIn, false, kAway, 0.05},
        {"a half-wide panel ends full width", {0.5f, 1.0f, 1.0f}, false, kAway, 1.0 / 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TurnFixture fixture(c.from, c.dt);
        fixture.turn(fixture.panel(), c.show); // the first step is taken at once, in that frame
        const int more = fixture.framesUntilStill();
        EXPECT_EQ(fixture.panel().localScale(), c.to);
        if (c.from.x == 1.0f) {
            EXPECT_NEAR((more + 1) * c.dt, 0.2, 1e-9) << "one step per frame, 5 units a second";
        }
    }
}

TEST(PanelTurn, TurningInAPanelThatIsAlreadyInChangesNothing) {
    TurnFixture fixture(kIn);
    fixture.turn(fixture.panel(), true);
    fixture.frames(3);
    EXPECT_EQ(fixture.panel().localScale(), kIn);
}

TEST(PanelTurn, TheNewestRequestForAPanelWins) {
    struct Case {
        const char* label;
        int framesBetween; // 0: both requests in one frame
        bool first, second;
        Vec3 end;
    };
    const Case cases[] = {
        {"away then in, together", 0, false, true, kIn},
        {"in then away, together", 0, true, false, kAway},
        {"in, then away part-way through", 5, true, false, kAway},
        {"away, then in part-way through (Start pressed during the turn-in)", 5, false, true, kIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Requests made together find the panel half turned; the later one finds it where the first left it.
        TurnFixture fixture(c.framesBetween == 0 ? Vec3(1.0f, 0.5f, 1.0f) : (c.first ? kAway : kIn));
        if (c.framesBetween == 0) {
            fixture.turnTwice(c.first, c.second);
        } else {
            fixture.turn(fixture.panel(), c.first);
            fixture.frames(c.framesBetween);
            fixture.turn(fixture.panel(), c.second);
        }
        fixture.framesUntilStill();
        EXPECT_EQ(fixture.panel().localScale(), c.end);
        fixture.turn(fixture.panel(), !c.second);
        fixture.framesUntilStill();
        EXPECT_EQ(fixture.panel().localScale(), c.second ? kAway : kIn) << "and it still turns afterwards";
    }
}

TEST(PanelTurn, TurnsOfDifferentPanelsGoOnTogether) {
    TurnFixture fixture(kIn);
    SceneObject& other = fixture.engine().createObject("Other", fixture.engine().find("UI"));
    other.addComponent<Panel>();
    other.setLocalScale(kAway);
    fixture.engine().find("Effects")->getComponent<InFrame>()->step = [&fixture, &other] {
        fixture.engine().findComponent<PanelTurn>()->showPanel(&fixture.panel(), false);
        fixture.engine().findComponent<PanelTurn>()->showPanel(&other, true);
    };
    fixture.wait(0.3);
    EXPECT_EQ(fixture.panel().localScale(), kAway);
    EXPECT_EQ(other.localScale(), kIn);
}
