// The desktop's input reader hands SDL's mouse, finger and key events to the input sequencer: a click
// within one frame is a press and a release in two, at the window point mapped into the design frame;
// the second finger is ignored; two Escapes in one frame are two back presses; keys and pad buttons
// come one a frame, and the left stick is the D-pad.
#include "platform/sdl/SdlInput.h"

#include "engine/focus/KeyNames.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class SdlInput : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) driverBefore_ = driver;
        ::setenv("SDL_VIDEODRIVER", "dummy", 1); // no display needed
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("input", 0, 0, 400, 640, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (driverBefore_.empty())
            ::unsetenv("SDL_VIDEODRIVER");
        else
            ::setenv("SDL_VIDEODRIVER", driverBefore_.c_str(), 1);
    }

    void mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    void escape() {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
    }
    void key(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    }
    void padButton(Uint32 type, Uint8 button) {
        SDL_Event event{};
        event.type = type;
        event.cbutton.button = button;
        SDL_PushEvent(&event);
    }
    void stick(Uint8 axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = value;
        SDL_PushEvent(&event);
    }
    /// The key of each frame until one has none, as "Name down" / "Name up".
    std::vector<std::string> keyFrames() {
        std::vector<std::string> seen;
        for (InputFrame input = frame(); input.key.any(); input = frame())
            seen.push_back((input.key.shift ? "Shift+" : "") + keyName(input.key) + (input.key.down ? " down" : " up"));
        return seen;
    }
    InputFrame frame() {
        InputFrame input;
        // The window shows the design frame at half size, without bars.
        reader_.read(window_, fitDesignFrame(400, 640), {400.0f, 640.0f}, input);
        return input;
    }

    std::string driverBefore_;
    SDL_Window* window_ = nullptr;
    InputReader reader_;
};

} // namespace

TEST_F(SdlInput, AClickInOneFrameIsAPressAndAReleaseInTwo) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
    mouse(SDL_MOUSEBUTTONUP, 300, 600);
    InputFrame first = frame();
    EXPECT_TRUE(first.pointerDown && first.pointerHeld && !first.pointerUp);
    EXPECT_EQ(first.pointer, Vec2(200.0f, 1200.0f)); // design pixels from the bottom-left
    InputFrame second = frame();
    EXPECT_TRUE(second.pointerUp && !second.pointerHeld && !second.pointerDown);
    EXPECT_EQ(second.pointer, Vec2(600.0f, 80.0f));
}

TEST_F(SdlInput, OnlyTheFirstFingerDownIsThePointer) {
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 8, 0.75f, 0.75f);
    finger(SDL_FINGERUP, 8, 0.75f, 0.75f);
    InputFrame first = frame();
    EXPECT_TRUE(first.pointerDown);
    EXPECT_EQ(first.pointer, Vec2(200.0f, 640.0f));
    InputFrame second = frame(); // the second finger's touch is no release
    EXPECT_TRUE(second.pointerHeld && !second.pointerUp);
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    EXPECT_TRUE(frame().pointerUp);
}

TEST_F(SdlInput, TwoEscapesInOneFrameAreTwoBackPresses) {
    escape();
    escape();
    EXPECT_TRUE(frame().backDown);
    EXPECT_TRUE(frame().backDown);
    EXPECT_FALSE(frame().backDown);
}

TEST_F(SdlInput, KeysAndPadButtonsComeOneAFrameInOrder) {
    key(SDL_KEYDOWN, SDLK_TAB, KMOD_LSHIFT);
    key(SDL_KEYUP, SDLK_TAB, KMOD_LSHIFT);
    key(SDL_KEYDOWN, SDLK_KP_ENTER);
    key(SDL_KEYDOWN, SDLK_F1); // not a key the game answers
    key(SDL_KEYUP, SDLK_KP_ENTER);
    padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
    padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X); // not a button the game answers
    padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(keyFrames(), (std::vector<std::string>{"Shift+Tab down", "Shift+Tab up", "Enter down", "Enter up",
                                                      "A down", "A up", "DpadLeft down"}));
}

TEST_F(SdlInput, AKeyWaitsForTheFrameAfterAPress) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
    key(SDL_KEYDOWN, SDLK_SPACE);
    InputFrame first = frame();
    EXPECT_TRUE(first.pointerDown);
    EXPECT_FALSE(first.key.any());
    InputFrame second = frame();
    EXPECT_EQ(second.key.key, Key::Space);
    EXPECT_TRUE(second.key.down);
}

TEST_F(SdlInput, TheLeftStickIsTheDpadWithAMarginBeforeItLetsGo) {
    stick(SDL_CONTROLLER_AXIS_LEFTX, 20000);  // pushed right
    stick(SDL_CONTROLLER_AXIS_LEFTX, 10000);  // still past the let-go line
    stick(SDL_CONTROLLER_AXIS_LEFTX, 2000);   // let go
    stick(SDL_CONTROLLER_AXIS_LEFTY, -30000); // pushed up (SDL's y points down)
    stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);  // straight down
    stick(SDL_CONTROLLER_AXIS_RIGHTX, 30000); // the right stick does nothing
    EXPECT_EQ(keyFrames(), (std::vector<std::string>{"DpadRight down", "DpadRight up", "DpadUp down", "DpadUp up",
                                                      "DpadDown down"}));
}
