/*
 * Carries out parsed commands by turning them into input for the frame driver. runScript hands
 * them one by one to ScriptPlayer::run, which calls frame() for whatever takes time; the pointer's
 * place and its held state live in the player and carry over from one command to the next. A false
 * from frame() ends the run with exit code 0, whereas a command that cannot be carried out throws
 * ScriptFailure and gives 2.
 */
#include "app/desktop/ScriptRunner.h"

#include "app/PressPoint.h"
#include "app/desktop/SceneRequest.h"
#include "app/desktop/TerminalText.h"
#include "engine/ui/ScreenControl.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace {

// Carries the message alone; runScript, which catches it, adds the line number.
struct ScriptFailure {
    std::string message;
};

class ScriptPlayer {
public:
    // The engine is fetched once, so the driver must keep the same one for as long as the player
    // is used.
    explicit ScriptPlayer(FrameDriver& driver) : driver_(driver), engine_(driver.engine()) {}

    /// Runs one frame; false once the game asked to quit, or the window was closed or told to end.
    bool frame(bool down = false, bool up = false, bool back = false, KeyInput key = {}) {
        InputFrame input;
        // The script plays the pointer; the window's own events are still read, so that closing it, or
        // SIGTERM or SIGINT (which come as a close), ends the run at once, as a quit would.
        if (Window& window = driver_.window(); window.draws() && !window.readInput(input)) return false;
        // Wipes what the window reported, so that real mouse and key events do not mix with the
        // script's.
        input = InputFrame{};
        input.pointerDown = down;
        input.pointerUp = up;
        input.pointerHeld = held_;
        input.pointer = pointer_;
        input.backDown = back;
        input.key = key;
        return driver_.frame(input);
    }

    bool run(const ScriptCommand& c) {
        using Kind = ScriptCommand::Kind;
        switch (c.kind) {
        case Kind::Frames:
            for (long long i = 0; i < c.count; ++i)
                if (!frame()) return false;
            return true;
        case Kind::Wait: {
            // Rounds up to whole frames, while 1e-6 keeps a rounding error from adding one: at
            // 1/60 s a frame, 0.5 s gives 30 frames and 0.51 s (30.6) gives 31.
            long long count = static_cast<long long>(std::ceil(c.seconds / engine_.frameSeconds() - 1e-6));
            for (long long i = 0; i < count; ++i)
                if (!frame()) return false;
            return true;
        }
        // held_ changes before the frame runs, so the frame of the press already reports the
        // pointer as held, and that of the release no longer does.
        case Kind::Down: aimAtWorld(c.x, c.y); held_ = true; return frame(true, false);
        case Kind::Up: aimAtWorld(c.x, c.y); held_ = false; return frame(false, true);
        case Kind::Move: aimAtWorld(c.x, c.y); return frame();
        // Down and up fall in the same frame and the pointer is never held; tap() spreads them
        // over two frames, held in the first.
        case Kind::Click: aimAtWorld(c.x, c.y); held_ = false; return frame(true, true);
        case Kind::Tap: aimAtWorld(c.x, c.y); return tap();
        case Kind::Press: {
            std::optional<Vec2> point = pressPoint(engine_, c.text);
            if (!point) throw ScriptFailure{"no active object named " + echoed(c.text)};
            pointer_ = *point;
            return tap();
        }
        case Kind::Slide: {
            SceneObject* object = engine_.find(c.text);
            ScreenControl* control = object ? screenControlOf(*object) : nullptr;
            if (!control || !control->slideTo(c.value))
                throw ScriptFailure{"no active slider named " + echoed(c.text)};
            return frame();
        }
        case Kind::Back: return frame(false, false, true);
        case Kind::Key: { // down in one frame, up in the next
            KeyInput key = c.key;
            key.down = true;
            if (!frame(false, false, false, key)) return false;
            key.down = false;
            return frame(false, false, false, key);
        }
        case Kind::Load: {
            if (!requestScene(engine_, c.text)) throw ScriptFailure{"no scene " + echoed(c.text) + " in the scene list"};
            // The load is only requested above and happens at the end of the first frame; the
            // second is the new scene's own.
            return frame() && frame();
        }
        case Kind::Dump: {
            std::ofstream out(c.text);
            // With the replace handler, bytes that are not UTF-8 are substituted in the output;
            // the default handler would throw.
            out << engine_.dump().dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
            if (!out) throw ScriptFailure{"cannot write " + echoed(c.text)};
            return true;
        }
        case Kind::Shot: {
            if (!driver_.window().draws()) {
                std::cerr << "script:" << c.line << ": shot skipped: a headless run draws nothing\n";
                return true;
            }
            std::string error;
            if (!driver_.window().saveScreenshot(c.text, error))
                throw ScriptFailure{"cannot save " + echoed(c.text) + ": " + error};
            return true;
        }
        }
        return true;
    }

private:
    bool tap() {
        held_ = true;
        if (!frame(true, false)) return false;
        held_ = false;
        return frame(false, true);
    }

    void aimAtWorld(float x, float y) {
        // Converted once, as the command starts: later frames reuse this screen point even if the
        // view has moved since.
        Vec3 screen = engine_.worldToScreen({x, y, 0.0f});
        pointer_ = {screen.x, screen.y};
    }

    FrameDriver& driver_;
    Engine& engine_;
    Vec2 pointer_{0.0f};
    bool held_ = false;
};

} // namespace

int runScript(FrameDriver& driver, const std::vector<ScriptCommand>& commands) {
    ScriptPlayer player(driver);
    if (!player.frame()) return 0; // the first frame runs before the first line
    for (const ScriptCommand& command : commands) {
        try {
            if (!player.run(command)) return 0; // the game quit
        } catch (const ScriptFailure& failure) {
            // echoed() leaves control characters in the names it quotes, so the finished message
            // is escaped here.
            std::cerr << "script:" << command.line << ": " << printable(failure.message) << '\n';
            return 2;
        }
    }
    return 0;
}
