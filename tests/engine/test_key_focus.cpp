// Keys and pads on a screen: the focus goes over what a touch would reach, in reading order with Tab and
// to the nearest control with the arrows; Enter presses as a touch does; the back keys; a focused
// slider steps; the ring shows after a key and goes with the next touch; a focus that goes away falls to
// the nearest control.
#include "engine/drawing/DrawList.h"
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

#include <string>
#include <vector>

namespace {

/// Logs what a touch does to the world: the area a press picks and the release; and the back key.
class TouchLog final : public Component {
  public:
    void update() override {
        const InputFrame& input = engine().input();
        if (input.pointerDown)
            if (auto hit = engine().pick(input.pointer, 100.0f)) engine().log("down " + hit->object().name);
        if (input.pointerUp) engine().log("up");
        if (input.backDown) engine().log("back");
    }
};

SceneObject& addBox(Engine& engine, const std::string& name, Vec3 at) {
    SceneObject& box = engine.createObject(name);
    box.setPosition(at);
    box.addComponent<BoxHitArea>().size = {1.0f, 1.0f, 0.2f};
    return box;
}

SceneObject& addControl(Engine& engine, SceneObject& ui, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject& object = engine.createObject(name, &ui);
    Panel& panel = object.addComponent<Panel>();
    panel.setAnchor({0.5f, 0.0f});
    panel.anchoredPosition = position;
    panel.size = size;
    object.addComponent<UiImage>();
    return object;
}

/// Four boxes (A B on a row, C D on a row with D a little higher), and what keys must pass over: an
/// area off screen, one under a nearer cover, a disabled one; then a button, a slider and a
/// dimmed button on the UI.
void buildScreen(Engine& engine) {
    engine.createObject("Log").addComponent<TouchLog>();
    addBox(engine, "C", {-2.0f, 0.0f, 0.0f});
    addBox(engine, "B", {2.0f, 3.0f, 0.0f});
    addBox(engine, "A", {-2.0f, 3.0f, 0.0f});
    addBox(engine, "D", {2.0f, 0.3f, 0.0f});
    addBox(engine, "Away", {0.0f, 20.0f, 0.0f});
    addBox(engine, "Covered", {0.0f, -2.0f, 0.0f});
    addBox(engine, "Cover", {0.0f, -2.0f, -1.0f}).getComponent<BoxHitArea>()->focusable = false;
    addBox(engine, "Off", {-3.0f, 1.5f, 0.0f}).getComponent<BoxHitArea>()->setEnabled(false);

    SceneObject& ui = engine.createObject("UI");
    ui.addComponent<Canvas>();
    SceneObject& ok = addControl(engine, ui, "Ok", {-200.0f, 100.0f}, {200.0f, 100.0f});
    ok.addComponent<Button>().onClick.bind([&engine] { engine.log("Ok clicked"); });
    SceneObject& caption = engine.createObject("Text", &ok);
    caption.addComponent<Panel>().stretch();
    caption.addComponent<TextLabel>().text = "OK";
    SceneObject& size = addControl(engine, ui, "Size", {150.0f, 100.0f}, {300.0f, 60.0f});
    Slider& slider = size.addComponent<Slider>();
    slider.maxValue = 4.0f;
    slider.wholeNumbers = true;
    slider.onValueChanged.bind([&engine](float value) { engine.log("size " + std::to_string(int(value))); });
    addControl(engine, ui, "Dim", {0.0f, 300.0f}, {200.0f, 100.0f}).addComponent<Button>().interactable = false;
}

class FocusScreen : public SceneFixture {
  public:
    FocusScreen() : SceneFixture(buildScreen) { frames(1); }
    /// The focus after each key, by name.
    std::vector<std::string> focusAfter(const std::vector<std::string>& keys) {
        std::vector<std::string> seen;
        for (const std::string& name : keys) {
            key(name);
            seen.push_back(focused());
        }
        return seen;
    }
    std::size_t screenItems() {
        DrawList list;
        engine().collectDrawList(list);
        return list.screen.size();
    }
};

} // namespace

TEST(KeyFocus, TabGoesInReadingOrderOverWhatATouchWouldReach) {
    FocusScreen screen;
    EXPECT_EQ(screen.focusAfter({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"}),
              (std::vector<std::string>{"A", "B", "C", "D", "UI/Ok", "UI/Size", "A"}));
    EXPECT_EQ(screen.focusAfter({"Shift+Tab", "Shift+Tab", "LeftShoulder", "RightShoulder"}),
              (std::vector<std::string>{"UI/Size", "UI/Ok", "D", "UI/Ok"}));
    EXPECT_EQ(screen.engine().dump()["focus"], "UI/Ok");
}

TEST(KeyFocus, ArrowsGoToTheNearestControlThatWay) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::string> focus;
    };
    const Case cases[] = {
        {{"Tab", "Down", "Right", "Up", "Left"}, {"A", "C", "D", "B", "A"}},
        {{"Tab", "Left", "Up"}, {"A", "A", "A"}}, // nothing that way: the focus stays
        {{"Down", "DpadDown", "DpadDown", "DpadRight"}, {"A", "C", "UI/Ok", "UI/Size"}},
    };
    for (const Case& c : cases) {
        FocusScreen screen;
        EXPECT_EQ(screen.focusAfter(c.keys), c.focus) << c.keys.front() << " ...";
    }
}

TEST(KeyFocus, EnterSpaceAAndStartPressAsATouchAtTheSamePointDoes) {
    FocusScreen touched;
    touched.clearEvents();
    touched.press("B");
    touched.press("Ok");
    for (const char* press : {"Enter", "Space", "A", "Start"}) {
        FocusScreen keyed;
        keyed.clearEvents();
        keyed.pressByKeys("B", "Tab", press);
        keyed.pressByKeys("Ok", "Tab", press);
        EXPECT_EQ(keyed.logLines(), touched.logLines()) << press;
        // The canvas reads its press before the world's components update.
        EXPECT_EQ(keyed.logLines(), (std::vector<std::string>{"down B", "up", "Ok clicked", "up"}));
    }
}

TEST(KeyFocus, EscapeBackspaceBAndBackAreTheBackKey) {
    for (const char* name : {"Escape", "Backspace", "B", "Back"}) {
        FocusScreen screen;
        screen.clearEvents();
        screen.key(name);
        EXPECT_EQ(screen.logLines(), std::vector<std::string>{"back"}) << name;
    }
}

TEST(KeyFocus, AFocusedSliderStepsWithLeftAndRightWithinItsRange) {
    FocusScreen screen;
    screen.focusAfter({"Shift+Tab"});
    ASSERT_EQ(screen.focused(), "UI/Size");
    screen.clearEvents();
    screen.focusAfter({"Right", "DpadRight", "Left", "Left", "Left"});
    EXPECT_EQ(screen.logLines(), (std::vector<std::string>{"size 1", "size 2", "size 1", "size 0"}));
    EXPECT_EQ(screen.focused(), "UI/Size") << "the slider keeps Left and Right";
}

TEST(KeyFocus, TheRingShowsAfterAKeyAndGoesWithTheNextTouch) {
    FocusScreen screen;
    const std::size_t bare = screen.screenItems();
    screen.frames(2);
    EXPECT_EQ(screen.screenItems(), bare) << "no key, no ring";
    std::uint64_t before = screen.engine().lookHash();
    screen.key("Tab");
    DrawList list;
    screen.engine().collectDrawList(list);
    ASSERT_EQ(list.screen.size(), bare + 4);
    for (std::size_t i = bare; i < list.screen.size(); ++i)
        EXPECT_EQ(list.screen[i].color, screen.engine().keyFocus().ringColor);
    EXPECT_NE(screen.engine().lookHash(), before) << "the ring is drawn when it shows";
    screen.tap(0.0f, -6.0f);
    EXPECT_EQ(screen.screenItems(), bare);
    EXPECT_EQ(screen.focused(), "A") << "the focus stays for the next key";
}

TEST(KeyFocus, AFocusThatGoesAwayFallsToTheNearestControlAndIsSaid) {
    FocusScreen screen;
    screen.focusAfter({"Tab", "Tab"});
    ASSERT_EQ(screen.focused(), "B");
    screen.engine().find("B")->setActive(false);
    screen.frames(1);
    EXPECT_EQ(screen.focused(), "D");
    screen.focusAfter({"Tab", "Tab"});
    const auto& said = screen.platform().announced;
    EXPECT_EQ(std::vector<std::string>(said.begin(), said.end()),
              (std::vector<std::string>{"A", "B", "D", "OK", "Size"}));
}
