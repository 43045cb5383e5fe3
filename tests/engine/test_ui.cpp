// The screen UI: layout of panels on the canvas, which control a press goes to, buttons, sliders,
// drawing and the dump's "ui" entries.
#include "engine/picking/HitArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Builds small canvas scenes in code, drives them with simulated pointer input, and compares the
// outcome: recorded callbacks, control state, the draw list or the JSON dump. Apart from the fill
// clamp check, each test gives SceneFixture a function that builds the scene, then acts on the
// live engine. Locals that callbacks capture are declared before the fixture, so they outlive the
// buttons and sliders that call them. Expected rectangles are on an 800 by 1280 canvas with y
// down, while anchors, pivots and positions have y up. A default PanelSpec is therefore x
// 350..450, y 590..690.
struct PanelSpec {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0.0f};
    Vec2 size{100.0f, 100.0f};
    Vec3 scale{1.0f};
};

// The anchor is a single point, so the panel keeps spec.size whatever its parent's size; callers
// that want it to follow the parent call stretch() afterwards. The object is returned so that the
// caller can add the control itself.
SceneObject& addPanel(Engine& engine, const std::string& name, SceneObject& parent, const PanelSpec& spec) {
    SceneObject& object = engine.createObject(name, &parent);
    Panel& panel = object.addComponent<Panel>();
    panel.setAnchor(spec.anchor);
    panel.pivot = spec.pivot;
    panel.anchoredPosition = spec.position;
    panel.size = spec.size;
    object.setLocalScale(spec.scale);
    return object;
}

/// A tap at a canvas point (pixels from the top-left, y down), through the world point under it.
void tapCanvas(SceneFixture& fixture, float x, float y) {
    // Canvas y runs down and screen y runs up, so y is flipped about the height of 1280: canvas y
    // 100 becomes screen y 1180. x goes through unchanged, which relies on one canvas pixel being
    // one screen pixel in the fixture.
    Vec3 world = fixture.engine().screenToWorld({x, 1280.0f - y, 0.0f});
    fixture.tap(world.x, world.y);
}

// The conversion tapCanvas uses, without the tap, for tests that press, move and release at
// different points.
Vec3 worldAt(SceneFixture& fixture, float x, float y) {
    return fixture.engine().screenToWorld({x, 1280.0f - y, 0.0f});
}

// Takes a new dump on each call, so the entry shows the state at that moment. The entry is
// returned by value because the dump it came from ends with this function.
nlohmann::ordered_json dumpOf(Engine& engine, const std::string& path) {
    nlohmann::ordered_json dump = engine.dump();
    for (const auto& entry : dump["objects"])
        if (entry["path"] == path) return entry;
    // An unknown path gives a null value. Indexing it with "ui" gives null again, so a mistyped
    // path shows up as a failed comparison, or as an exception from get in rectOf.
    return {};
}

std::vector<float> rectOf(Engine& engine, const std::string& path) {
    return dumpOf(engine, path)["ui"]["rect"].get<std::vector<float>>();
}

/// Records what a button's bound operations did, in order.
struct Recorder {
    // One list for all the watched buttons, so the order of calls between two buttons can be
    // checked too.
    std::vector<std::string> calls;
    void watch(Button& button, const std::string& name) {
        // The bound operations hold this, so the Recorder must stay at its address for as long as
        // the button can call them. The name is copied into each one.
        button.onPress.bind([this, name] { calls.push_back(name + " press"); });
        button.onRelease.bind([this, name] { calls.push_back(name + " release"); });
        button.onClick.bind([this, name] { calls.push_back(name + " click"); });
    }
};

} // namespace

// ---------------------------------------------------------------- layout

TEST(UiLayout, RectsOnTheCanvasApplyAnchorsPivotScaleAndParents) {
    struct Case {
        const char* what;
        PanelSpec spec;
        std::vector<float> rect; // x, y, w, h: canvas pixels from the top-left, y down
    };
    // Position offsets have y up but rect has y down. In the bottom-left case the pivot is 20
    // above y 1280, at 1260, and the height of 50 puts the top edge at 1210. Scale works about the
    // pivot: with a bottom pivot at y 640, a height of 100 halved to 50 spans 590..640, while
    // flattening about the centre leaves height 0 at y 640.
    const std::vector<Case> cases = {
        {"centred", {}, {350, 590, 100, 100}},
        {"bottom-left corner, 10 right and 20 up",
         {{0, 0}, {0, 0}, {10, 20}, {100, 50}, Vec3(1)}, {10, 1210, 100, 50}},
        {"top-right corner, pivot top-right", {{1, 1}, {1, 1}, {-10, -10}, {100, 50}, Vec3(1)}, {690, 10, 100, 50}},
        {"half width about its centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0.5f, 1, 1}},
         {375, 590, 50, 100}},
        {"half height about a bottom pivot", {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {100, 100}, {1, 0.5f, 1}},
         {350, 590, 100, 50}},
        {"flattened", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {1, 0, 1}}, {350, 640, 100, 0}},
    };
    for (const Case& c : cases) {
        SceneFixture fixture([&](Engine& engine) {
            SceneObject& ui = engine.createObject("UI");
            ui.addComponent<Canvas>();
            addPanel(engine, "P", ui, c.spec);
        });
        EXPECT_EQ(rectOf(fixture.engine(), "UI/P"), c.rect) << c.what;
    }
}

TEST(UiLayout, ChildrenSitInTheirParentsScaledRectangle) {
    SceneFixture fixture([](Engine& engine) {
        SceneObject& ui = engine.createObject("UI");
        ui.addComponent<Canvas>();
        // 400 by 400 at half scale covers 200 by 200 about (400, 640): x 300..500, y 540..740.
        SceneObject& parent = addPanel(engine, "Parent", ui, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}, {0.5f, 0.5f, 1}});
        // Anchored and pivoted at the top-left, so it shares the parent's corner (300, 540); the
        // inherited half scale makes its 100 by 100 cover 50 by 50.
        addPanel(engine, "Corner", parent, {{0, 1}, {0, 1}, {0, 0}, {100, 100}, Vec3(1)});
        // The offset is in the parent's units, so 100 to the right is 50 canvas pixels. The centre
        // lands at (450, 640), and half of the 50 pixel size back from it is (425, 615).
        addPanel(engine, "Offset", parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {100, 100}, Vec3(1)});
        SceneObject& fill = engine.createObject("Fill", &parent);
        fill.addComponent<Panel>().stretch();
    });
    Engine& engine = fixture.engine();
    EXPECT_EQ(rectOf(engine, "UI/Parent"), (std::vector<float>{300, 540, 200, 200}));
    EXPECT_EQ(rectOf(engine, "UI/Parent/Corner"), (std::vector<float>{300, 540, 50, 50}));
    EXPECT_EQ(rectOf(engine, "UI/Parent/Offset"), (std::vector<float>{425, 615, 50, 50}));
    EXPECT_EQ(rectOf(engine, "UI/Parent/Fill"), (std::vector<float>{300, 540, 200, 200}));
    // rectSize is the size before scale, so it stays 400 by 400 where the dumped rectangle is 200
    // by 200.
    EXPECT_EQ(engine.find("UI/Parent/Fill")->getComponent<Panel>()->rectSize(), Vec2(400, 400));
}

// ---------------------------------------------------------------- presses

TEST(UiPress, TheTopmostControlUnderThePointerWins) {
    Recorder record;
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& ui = engine.createObject("UI");
        ui.addComponent<Canvas>();
        // Below: A at x 300..500; on top (later in the hierarchy): B at x 400..600; both y 590..690.
        SceneObject& a = addPanel(engine, "A", ui, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, Vec3(1)});
        record.watch(a.addComponent<Button>(), "A");
        SceneObject& b = addPanel(engine, "B", ui, {{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 100}, Vec3(1)});
        record.watch(b.addComponent<Button>(), "B");
    });
    tapCanvas(fixture, 450, 640); // the overlap
    // A sees nothing at all, not even the press. The list also fixes the order in which one tap
    // reaches a button: press, release, click.
    EXPECT_EQ(record.calls, (std::vector<std::string>{"B press", "B release", "B click"}));
    record.calls.clear();
    tapCanvas(fixture, 350, 640); // A alone
    EXPECT_EQ(record.calls, (std::vector<std::string>{"A press", "A release", "A click"}));
    record.calls.clear();
    tapCanvas(fixture, 700, 640); // nothing
    EXPECT_TRUE(record.calls.empty());
}

TEST(UiPress, WhatLiesOverAButtonDecidesWhetherItIsPressed) {
    struct Case {
        const char* what;
        // Receives the engine as well as the cover, because one case creates a child object under
        // the cover.
        std::function<void(Engine&, SceneObject& cover)> make;
        bool buttonClicked;
    };
    // What matters is whether the cover takes the press, not whether it reacts to it: a button
    // that is not interactable still blocks the one beneath, while a text label does not. A cover
    // with no area or an inactive one is passed over.
    const std::vector<Case> cases = {
        {"an image stops the press", [](Engine&, SceneObject& cover) { cover.addComponent<UiImage>(); }, false},
        {"an image that lets presses through",
         [](Engine&, SceneObject& cover) { cover.addComponent<UiImage>().catchesPresses = false; }, true},
        {"a text label", [](Engine&, SceneObject& cover) { cover.addComponent<TextLabel>().text = "Hi"; }, true},
        {"a button that is not interactable",
         [](Engine&, SceneObject& cover) { cover.addComponent<Button>().interactable = false; }, false},
        {"a button flattened to height scale 0",
         [](Engine&, SceneObject& cover) {
             cover.addComponent<Button>();
             cover.setLocalScale({1, 0, 1});
         },
         true},
        {"an image inside a panel of width scale 0",
         [](Engine& engine, SceneObject& cover) {
             // The image sits on a stretched child with scale 1, so its own settings would let it
             // catch the press. It is the parent's zero width, carried down to it, that leaves it
             // no area.
             cover.setLocalScale({0, 1, 1});
             SceneObject& inner = engine.createObject("Inner", &cover);
             inner.addComponent<Panel>().stretch();
             inner.addComponent<UiImage>();
         },
         true},
        {"an inactive image",
         [](Engine&, SceneObject& cover) {
             cover.addComponent<UiImage>();
             cover.setActive(false);
         },
         true},
    };
    for (const Case& c : cases) {
        int clicks = 0;
        SceneFixture fixture([&](Engine& engine) {
            SceneObject& ui = engine.createObject("UI");
            ui.addComponent<Canvas>();
            SceneObject& button = addPanel(engine, "Button", ui, {});
            button.addComponent<Button>().onClick.bind([&clicks] { ++clicks; });
            // Same default rectangle as the button but created later, so it lies exactly on top
            // and the tap at the shared centre meets it first.
            SceneObject& cover = addPanel(engine, "Cover", ui, {});
            c.make(engine, cover);
        });
        tapCanvas(fixture, 400, 640);
        EXPECT_EQ(clicks, c.buttonClicked ? 1 : 0) << c.what;
    }
}

// The minimum acts on each axis by itself and before scale. The art spans y 620..660 and grows to
// 590..690, while the width of 200 already exceeds 100 and stays x 300..500.
TEST(UiPress, AControlSmallerThanAThumbTakesPressesAroundItsArtUpToItsLeastHitSize) {
    // A 200 x 40 button centred at (400, 640), grown to 100 px high but not narrowed; at half scale its
    // grown rectangle halves too. A button beside it, later in the hierarchy, keeps its own presses.
    struct Case {
        float scale;
        Vec2 point;
        const char* taken; ///< "Small", "Beside" or ""
    };
    // At half scale the grown 200 by 100 rectangle covers 100 by 50, so y 615..665: 620 is taken
    // although the art itself starts at 630, and 610 is not. Were the minimum applied after
    // scaling, the area would reach 590 and 610 would hit.
    const Case cases[] = {
        {1.0f, {400, 640}, "Small"}, {1.0f, {400, 595}, "Small"}, {1.0f, {400, 685}, "Small"},
        {1.0f, {400, 580}, ""},      {1.0f, {495, 640}, "Small"}, {1.0f, {505, 640}, ""},
        {1.0f, {400, 700}, "Beside"}, {0.5f, {400, 620}, "Small"}, {0.5f, {400, 610}, ""},
    };
    for (const Case& c : cases) {
        Recorder record;
        SceneFixture fixture([&](Engine& engine) {
            SceneObject& ui = engine.createObject("UI");
            ui.addComponent<Canvas>();
            SceneObject& small =
                addPanel(engine, "Small", ui, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 40}, {c.scale, c.scale, 1}});
            Button& button = small.addComponent<Button>();
            button.minimumHitSize = {100, 100};
            record.watch(button, "Small");
            // 80 below the centre with height 60 is y 690..750, so it begins where the grown area
            // of Small ends.
            SceneObject& beside =
                addPanel(engine, "Beside", ui, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {200, 60}, Vec3(1)});
            record.watch(beside.addComponent<Button>(), "Beside");
        });
        tapCanvas(fixture, c.point.x, c.point.y);
        const std::string first = record.calls.empty() ? "" : record.calls.front();
        // "Small press" is cut at the space to give "Small". With no calls first is empty, find
        // returns npos, and substr yields the empty string that the "" cases expect.
        const std::string taken = first.substr(0, first.find(' '));
        EXPECT_EQ(taken, c.taken) << "scale " << c.scale << " at (" << c.point.x << ", " << c.point.y << ")";
        // Checked for one case because the expected numbers hold at scale 1; the dump reports the
        // grown rectangle here, not the 200 by 40 art.
        if (c.scale == 1.0f && c.point == Vec2(400, 640)) {
            EXPECT_EQ(dumpOf(fixture.engine(), "UI/Small")["ui"]["hitRect"],
                      nlohmann::ordered_json::parse("[300, 590, 200, 100]"));
        }
    }
}

TEST(UiPress, AFlattenedPanelTakesNoPressesUntilItIsTurnedBackIn) {
    int clicks = 0, childClicks = 0;
    SceneObject* button = nullptr;
    SceneObject* panel = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& ui = engine.createObject("UI");
        ui.addComponent<Canvas>();
        // 300 up from the centre is canvas y 340; Settings, 300 down, is centred at y 940.
        button = &addPanel(engine, "Start", ui, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {200, 100}, Vec3(1)});
        button->addComponent<Button>().onClick.bind([&clicks] { ++clicks; });
        panel = &addPanel(engine, "Settings", ui, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {400, 200}, Vec3(1)});
        // The clickable control is a child of the panel that gets flattened, so this half of the
        // test depends on the parent's scale reaching its children.
        addPanel(engine, "Speed1", *panel, {}).addComponent<Button>().onClick.bind([&childClicks] { ++childClicks; });
    });
    // Flattened after the scene is built and running, so presses must follow the current scale and
    // not one remembered from the start.
    button->setLocalScale({1, 0, 1});
    panel->setLocalScale({1, 0, 1});
    tapCanvas(fixture, 400, 340);
    tapCanvas(fixture, 400, 940);
    // The sum is enough here: neither count can go down, so 0 means that both stayed at 0.
    EXPECT_EQ(clicks + childClicks, 0);
    button->setLocalScale({1, 1, 1});
    panel->setLocalScale({1, 1, 1});
    tapCanvas(fixture, 400, 340);
    tapCanvas(fixture, 400, 940);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(childClicks, 1);
}

TEST(UiPress, AClickIsAPressAndAReleaseOnTheSameButton) {
    Recorder record;
    Button* a = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& ui = engine.createObject("UI");
        ui.addComponent<Canvas>();
        SceneObject& objectA = addPanel(engine, "A", ui, {{0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {100, 100}, Vec3(1)});
        a = &objectA.addComponent<Button>();
        record.watch(*a, "A");
        SceneObject& b = addPanel(engine, "B", ui, {{0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {100, 100}, Vec3(1)});
        record.watch(b.addComponent<Button>(), "B");
    });
    // A covers x 150..250 and B x 550..650, both at y 590..690, so off at (400, 100) is outside
    // both.
    Vec3 onA = worldAt(fixture, 200, 640), onB = worldAt(fixture, 600, 640), off = worldAt(fixture, 400, 100);

    fixture.down(onA.x, onA.y);
    EXPECT_TRUE(a->pressed());
    // The press stays with A while the pointer moves to B. A is therefore told of the release, and
    // B, which never saw the press, is told nothing.
    fixture.move(onB.x, onB.y);
    fixture.up(onB.x, onB.y); // released elsewhere: the press ends, no click anywhere
    EXPECT_EQ(record.calls, (std::vector<std::string>{"A press", "A release"}));
    EXPECT_FALSE(a->pressed());

    record.calls.clear();
    fixture.down(off.x, off.y); // pressed on nothing, released on B: nothing
    fixture.up(onB.x, onB.y);
    EXPECT_TRUE(record.calls.empty());

    // Both changes arrive together, so the button must handle the press and the release within
    // that frame and still call in the usual order.
    fixture.click(onB.x, onB.y); // down and up in one frame
    EXPECT_EQ(record.calls, (std::vector<std::string>{"B press", "B release", "B click"}));

    record.calls.clear();
    // Turning interactable off silences the press and release operations too, not just the click.
    a->interactable = false;
    tapCanvas(fixture, 200, 640);
    EXPECT_TRUE(record.calls.empty());
}

TEST(UiPress, AButtonThatGoesAwayWhilePressedSeesNoRelease) {
    Recorder record;
    SceneObject* button = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& ui = engine.createObject("UI");
        ui.addComponent<Canvas>();
        button = &addPanel(engine, "B", ui, {});
        record.watch(button->addComponent<Button>(), "B");
    });
    Vec3 on = worldAt(fixture, 400, 640);
    fixture.down(on.x, on.y);
    // Going inactive ends the press without a release call, so operations bound to onRelease
    // cannot be counted on to pair with every onPress.
    button->setActive(false);
    fixture.up(on.x, on.y);
    EXPECT_EQ(record.calls, (std::vector<std::string>{"B press"}));

    // The same button takes a new press after coming back, and nothing left over from the first
    // one is delivered.
    button->setActive(true);
    fixture.down(on.x, on.y);
    // The frame has to run before the pointer goes up, so that the release finds the object gone.
    // The button pointer must not be used after that frame.
    button->destroy();
    fixture.frames(1); // destroyed at the end of this frame
    fixture.up(on.x, on.y);
    // The list was not cleared in between: the first press is from the deactivated round, the
    // second from the destroyed one.
    EXPECT_EQ(record.calls, (std::vector<std::string>{"B press", "B press"}));
}

namespace {
/// A game's own touch handling: a ray pick when the pointer goes down.
class WorldPicker final : public Component {
public:
    std::vector<std::string> picked;
    void update() override {
        // Without this check the pick would run on every update, and one tap could record the card
        // several times.
        if (!engine().input().pointerDown) return;
        if (auto hit = engine().pick(engine().input().pointer, 50.0f)) picked.push_back(hit->object().name);
    }
};
} // namespace

TEST(UiPress, APressOnAButtonDoesNotStopTheWorldsPick) {
    WorldPicker* picker = nullptr;
    int clicks = 0;
    SceneFixture fixture([&](Engine& engine) {
        // Left at its default place, so the tap at world (0, 0) meets the card as well as the
        // button at the centre of the canvas.
        SceneObject& card = engine.createObject("Card");
        card.addComponent<BoxHitArea>().size = {2, 2, 0.2f};
        picker = &engine.createObject("Game").addComponent<WorldPicker>();
        SceneObject& ui = engine.createObject("UI");
        ui.addComponent<Canvas>();
        addPanel(engine, "Button", ui, {}).addComponent<Button>().onClick.bind([&clicks] { ++clicks; });
    });
    fixture.tap(0.0f, 0.0f); // the middle of the screen: the card and the button
    EXPECT_EQ(clicks, 1);
    // Exactly one entry: the world's pick goes ahead although the button took the press. A game
    // that wants buttons to shield the world has to arrange that itself.
    EXPECT_EQ(picker->picked, (std::vector<std::string>{"Card"}));
}

TEST(UiPress, AnOperationThatThrowsIsLoggedAndTheOthersStillRun) {
    std::vector<int> ran;
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& ui = engine.createObject("UI");
        ui.addComponent<Canvas>();
        Button& button = addPanel(engine, "B", ui, {}).addComponent<Button>();
        button.onClick.bind([&ran] { ran.push_back(1); });
        // Placed between two others, so the result {1, 3} shows that an exception ends this
        // operation alone and the order of the rest is kept.
        button.onClick.bind([] { throw std::runtime_error("broken"); });
        button.onClick.bind([&ran] { ran.push_back(3); });
    });
    tapCanvas(fixture, 400, 640);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    bool logged = false;
    for (const std::string& line : fixture.logLines()) logged = logged || line.find("broken") != std::string::npos;
    EXPECT_TRUE(logged);
}

// ---------------------------------------------------------------- sliders

namespace {
// The pointers are null until build runs and refer to components that live in the engine's scene,
// so they are good only while the fixture exists.
struct SliderScene {
    Slider* slider = nullptr;
    Panel* handle = nullptr;
    UiImage* fill = nullptr;
    std::vector<float> received;

    /// A slider 0..max across x 200..600 (400 px), y 590..690.
    void build(Engine& engine, bool whole, float max = 4.0f) {
        SceneObject& ui = engine.createObject("UI");
        ui.addComponent<Canvas>();
        SceneObject& object = addPanel(engine, "SizeSlider", ui, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100}, Vec3(1)});
        slider = &object.addComponent<Slider>();
        slider->minValue = 0.0f;
        slider->maxValue = max;
        slider->wholeNumbers = whole;
        // Holds this, so the SliderScene must be declared before the fixture and must not be
        // moved.
        slider->onValueChanged.bind([this](float value) { received.push_back(value); });
        // Its anchor is the left middle of the slider with a centred pivot. The slider moves the
        // handle by changing the anchor's x from 0 to 1, so the handle's centre travels the whole
        // 400 px.
        SceneObject& knob = addPanel(engine, "Handle", object, {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}, Vec3(1)});
        handle = knob.getComponent<Panel>();
        slider->handle = handle;
        SceneObject& bar = engine.createObject("Fill", &object);
        bar.addComponent<Panel>().stretch();
        fill = &bar.addComponent<UiImage>();
        // The bar is stretched over the whole slider, and an image catches presses by default, so
        // it is told to let them through to the slider.
        fill->catchesPresses = false;
        slider->fill = fill;
    }
};
} // namespace

TEST(UiSlider, SlideToSnapsClampsAndCallsOnlyOnAChange) {
    struct Case {
        float to;
        bool whole;
        float max;
        float value;
        std::vector<float> received;
    };
    // Each case starts from value 0, so received is empty where the result is 0 again. In the
    // first case the value ends at 4 whether it is clamped before or after rounding; the second,
    // with room up to 10, is the one that shows 4.5 becoming 5.
    const std::vector<Case> cases = {
        {4.5f, true, 4.0f, 4.0f, {4.0f}},  // past the end of 0..4: clamped to 4
        {4.5f, true, 10.0f, 5.0f, {5.0f}}, // halfway rounds up, as a drag does
        {3.4f, true, 4.0f, 3.0f, {3.0f}},
        {0.9f, true, 4.0f, 1.0f, {1.0f}},
        {2.25f, false, 4.0f, 2.25f, {2.25f}},
        {-1.0f, false, 4.0f, 0.0f, {}},    // clamped to 0, which it already is: nothing is called
        {0.0f, true, 4.0f, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SliderScene scene;
        SceneFixture fixture([&](Engine& engine) { scene.build(engine, c.whole, c.max); });
        // True means that the slider accepted the request, not that the value changed: the -1 and
        // 0 cases return true without a call.
        EXPECT_TRUE(scene.slider->slideTo(c.to));
        EXPECT_EQ(scene.slider->value(), c.value) << c.to;
        EXPECT_EQ(scene.received, c.received) << c.to;
    }
}

TEST(UiSlider, ADragAlongItSetsTheValueAndMovesHandleAndFill) {
    SliderScene scene;
    SceneFixture fixture([&](Engine& engine) { scene.build(engine, true); });
    Vec3 start = worldAt(fixture, 200, 640);   // value 0
    Vec3 at35 = worldAt(fixture, 550, 640);    // 350 / 400 of the way: 3.5, which a whole-number drag makes 4
    Vec3 at2 = worldAt(fixture, 400, 640);     // 2
    Vec3 beyond = worldAt(fixture, 790, 300);  // off the slider to the right and up: still dragging, 4
    // Pressing at the left end asks for 0, which the slider already has, so this adds nothing to
    // received.
    fixture.down(start.x, start.y);
    fixture.move(at35.x, at35.y);
    EXPECT_EQ(scene.slider->value(), 4.0f);
    fixture.move(at2.x, at2.y);
    fixture.move(beyond.x, beyond.y);
    fixture.up(beyond.x, beyond.y);
    // Three calls for three changes. The release at the last point adds none, because the value is
    // already 4.
    EXPECT_EQ(scene.received, (std::vector<float>{4.0f, 2.0f, 4.0f}));
    EXPECT_EQ(scene.handle->anchorMin.x, 1.0f);
    EXPECT_EQ(scene.fill->fillAmount(), 1.0f);

    // Handle and fill must follow a value set this way although no operation is called; the size
    // of received stays 3.
    scene.slider->setValueWithoutNotify(1.0f);
    EXPECT_EQ(scene.handle->anchorMin.x, 0.25f);
    EXPECT_EQ(scene.received.size(), 3u);
    // A quarter of 400 px from x 200 is 300, less half the handle's 40 is 280; the vertical centre
    // 640 less 20 is 620.
    EXPECT_EQ(rectOf(fixture.engine(), "UI/SizeSlider/Handle"), (std::vector<float>{280, 620, 40, 40}));

    // Refuses both routes: slideTo returns false, and a tap at the place of value 2 leaves 1.
    scene.slider->interactable = false;
    EXPECT_FALSE(scene.slider->slideTo(3.0f));
    fixture.tap(at2.x, at2.y);
    EXPECT_EQ(scene.slider->value(), 1.0f);
}

// ---------------------------------------------------------------- drawing

TEST(UiDraw, GraphicsDrawInHierarchyOrderInCanvasPixels) {
    SceneFixture fixture([](Engine& engine) {
        SceneObject& ui = engine.createObject("UI");
        ui.addComponent<Canvas>();
        SceneObject& bar = addPanel(engine, "Bar", ui, {{0, 1}, {0, 1}, {100, -100}, {400, 50}, Vec3(1)});
        UiImage& image = bar.addComponent<UiImage>();
        image.sprite = engine.assets().sprite("art/ui/white");
        image.setFillAmount(0.25f);
        image.color = {2.0f, 1.0f, 0.5f, -0.5f};
        SceneObject& caption = addPanel(engine, "Caption", bar, {});
        // Replaces the centred placement from addPanel, so the caption takes the bar's full 400 by
        // 50. The bar's fill amount does not narrow it: the text below still has a wrap width of
        // 400.
        caption.getComponent<Panel>()->stretch();
        TextLabel& label = caption.addComponent<TextLabel>();
        label.text = "Step : 3";
        label.fontSize = 40.0f;
        label.horizontal = HorizontalAlign::Left;
        label.vertical = VerticalAlign::Top;
        addPanel(engine, "Hidden", ui, {}).addComponent<UiImage>();
        engine.find("UI/Hidden")->setActive(false);
        // Zero height. Neither this nor the inactive Hidden image adds an item, which leaves the
        // bar and its caption.
        addPanel(engine, "Flat", ui, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {1, 0, 1}}).addComponent<UiImage>();
    });
    DrawList list;
    fixture.engine().collectDrawList(list);
    // Stops the test on a wrong count, because the items are indexed next.
    ASSERT_EQ(list.screen.size(), 2u);

    // A parent's own graphic comes before its children's, so the caption is drawn over the bar.
    const DrawItem& quad = list.screen[0];
    EXPECT_EQ(quad.kind, DrawItem::Kind::Quad);
    EXPECT_EQ(quad.color, Color(2.0f, 1.0f, 0.5f, -0.5f)); // as stored; the backend clamps
    // The bar spans x 100..500, y 100..150; a quarter fill is its left 100 px, the source cut alike.
    EXPECT_EQ(quad.corners[0], Vec2(100, 150)); // bottom-left
    EXPECT_EQ(quad.corners[2], Vec2(200, 100)); // top-right
    ASSERT_NE(quad.image, nullptr);
    // The source shrinks with the quad, so a partial fill cuts the picture off rather than
    // squeezing it into a quarter of the width.
    EXPECT_FLOAT_EQ(quad.source.width, quad.image->width * 0.25f);

    const DrawItem& text = list.screen[1];
    EXPECT_EQ(text.kind, DrawItem::Kind::Text);
    EXPECT_EQ(text.text, "Step : 3");
    EXPECT_EQ(text.origin, Vec2(100, 100)); // top-left aligned: the rectangle's top-left corner
    EXPECT_EQ(text.anchor, Vec2(0, 0));
    EXPECT_EQ(text.alignment, 0.0f);
    EXPECT_EQ(text.wrapWidth, 400.0f);
    EXPECT_EQ(text.fontPixels, 40.0f);
    // Unit axes because nothing above the caption is scaled; a scaled label carries its scale
    // here, as the alignment test shows.
    EXPECT_EQ(text.axisX, Vec2(1, 0));
    EXPECT_EQ(text.axisY, Vec2(0, 1));
}

TEST(UiDraw, LabelAlignmentPlacesTheTextInItsRectangle) {
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        Vec2 origin;
        Vec2 anchor;
    };
    // The rectangle: x 300..500, y 590..690, drawn at half width about its centre: x 350..450.
    const std::vector<Case> cases = {
        {HorizontalAlign::Left, VerticalAlign::Top, {350, 590}, {0, 0}},
        {HorizontalAlign::Centre, VerticalAlign::Middle, {400, 640}, {0.5f, 0.5f}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {450, 690}, {1, 1}},
    };
    for (const Case& c : cases) {
        SceneFixture fixture([&](Engine& engine) {
            SceneObject& ui = engine.createObject("UI");
            ui.addComponent<Canvas>();
            SceneObject& object = addPanel(engine, "L", ui, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0.5f, 1, 1}});
            TextLabel& label = object.addComponent<TextLabel>();
            label.text = "Rate us";
            label.horizontal = c.horizontal;
            label.vertical = c.vertical;
            // Turned off to show how the draw item says so: its wrapWidth is 0 rather than the
            // rectangle's width.
            label.wrap = false;
        });
        DrawList list;
        fixture.engine().collectDrawList(list);
        ASSERT_EQ(list.screen.size(), 1u);
        EXPECT_EQ(list.screen[0].origin, c.origin);
        EXPECT_EQ(list.screen[0].anchor, c.anchor);
        EXPECT_EQ(list.screen[0].axisX, Vec2(0.5f, 0)); // the text is squeezed with its rectangle
        EXPECT_EQ(list.screen[0].wrapWidth, 0.0f);
    }
}

TEST(UiDraw, FillAmountIsClampedToZeroToOne) {
    // NaN needs its own handling: it compares false with both limits, so an ordinary clamp would
    // let it through. It is expected to be stored as 0.
    const std::vector<std::pair<float, float>> cases = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {NAN, 0.0f}};
    for (auto [given, stored] : cases) {
        UiImage image;
        image.setFillAmount(given);
        EXPECT_EQ(image.fillAmount(), stored) << given;
    }
}

// ---------------------------------------------------------------- dump

TEST(UiDump, ControlsDescribeRectTextFillValueAndInteractable) {
    const std::string russian = "Вам нравится игра?", greek = "Σας αρέσει;", chinese = "你喜欢这个游戏吗？";
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& ui = engine.createObject("UI");
        ui.addComponent<Canvas>();
        SceneObject& label = addPanel(engine, "Label", ui, {});
        TextLabel& text = label.addComponent<TextLabel>();
        text.text = russian + " " + greek + " " + chinese;
        // Out of the usual range on purpose: the dump must give the stored 255, not a clamped 1.
        text.color = {1.0f, 1.0f, 1.0f, 255.0f};
        addPanel(engine, "Bar", ui, {}).addComponent<UiImage>().setFillAmount(0.5f);
        SceneObject& slider = addPanel(engine, "Slider", ui, {});
        Slider& s = slider.addComponent<Slider>();
        s.maxValue = 4.0f;
        s.setValueWithoutNotify(2.0f);
        addPanel(engine, "Start", ui, {}).addComponent<Button>().interactable = false;
        // \xC3 opens a two-byte character, but the space after it cannot continue one, so this
        // single byte is broken and the space survives.
        addPanel(engine, "Broken", ui, {}).addComponent<TextLabel>().text = "bad \xC3 byte";
    });
    Engine& engine = fixture.engine();
    auto label = dumpOf(engine, "UI/Label")["ui"];
    EXPECT_EQ(label["rect"], nlohmann::ordered_json::parse("[350, 590, 100, 100]"));
    EXPECT_EQ(label["text"], russian + " " + greek + " " + chinese);
    EXPECT_EQ(label["color"], nlohmann::ordered_json::parse("[1, 1, 1, 255]"));
    EXPECT_EQ(dumpOf(engine, "UI/Bar")["ui"]["fill"], 0.5);
    // The JSON library compares numbers by value, so an integer 2 matches whether the dump wrote 2
    // or 2.0.
    EXPECT_EQ(dumpOf(engine, "UI/Slider")["ui"]["value"], 2);
    EXPECT_EQ(dumpOf(engine, "UI/Slider")["ui"]["interactable"], true);
    EXPECT_EQ(dumpOf(engine, "UI/Start")["ui"]["interactable"], false);
    // The dump uses ordered_json, which keeps keys in the order they were added, so rect has to be
    // written first.
    EXPECT_EQ(dumpOf(engine, "UI/Start")["ui"].begin().key(), "rect");
    // A malformed byte shows as a replacement mark and the dump still writes.
    EXPECT_EQ(dumpOf(engine, "UI/Broken")["ui"]["text"], "bad \xEF\xBF\xBD byte");
    // The JSON library's dump() throws on invalid UTF-8 by default, so one unrepaired label would
    // lose the whole output.
    EXPECT_NO_THROW(engine.dump().dump());
}

TEST(UiDump, ControlCentreIsItsRectanglesCentre) {
    Button* button = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& ui = engine.createObject("UI");
        ui.addComponent<Canvas>();
        SceneObject& panel = addPanel(engine, "Back", ui, {{0, 1}, {0, 1}, {20, -20}, {120, 80}, {0.5f, 0.5f, 1}});
        button = &panel.addComponent<Button>();
    });
    // 20 in from the top-left, 120 by 80 at half scale covers x 20..80, y 20..60, hence (50, 40).
    // Ignoring the scale would give (80, 60).
    EXPECT_EQ(button->canvasCentre(), Vec2(50, 40));
    // canvasRect includes the scale, so it is 60 wide where size is 120. The object is found here
    // by its bare name, without the UI/ prefix.
    EXPECT_EQ(fixture.engine().find("Back")->getComponent<Panel>()->canvasRect().width, 60.0f);
}
