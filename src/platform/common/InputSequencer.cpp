/*
 * Queues mouse, finger, back and key events as they arrive and hands them out in order, one frame
 * per take. A frame holds at most one press, release or key; pointer events and keys behind it
 * wait for a later take, so a quick tap is not lost. The pointer's place and held state carry over
 * between frames.
 */
#include "platform/common/InputSequencer.h"

void InputSequencer::mouse(Kind kind, Vec2 point) {
    queue_.push_back({false, {}, kind, point});
}

void InputSequencer::finger(Kind kind, std::int64_t id, Vec2 point) {
    if (kind == Kind::Down) {
        // The first finger down is followed until it lifts; other fingers are ignored meanwhile.
        if (fingerDown_) return;
        fingerDown_ = true;
        finger_ = id;
    } else if (!fingerDown_ || id != finger_) {
        return;
    } else if (kind == Kind::Up) {
        fingerDown_ = false;
    }
    queue_.push_back({false, {}, kind, point});
}

void InputSequencer::back() {
    queue_.push_back({true, {}, Kind::Move, {}});
}

void InputSequencer::key(KeyInput input) {
    queue_.push_back({false, input, Kind::Move, {}});
}

void InputSequencer::take(const std::function<Vec2(Vec2)>& toScreen, InputFrame& frame) {
    frame = InputFrame{};
    bool pressed = false;
    while (!queue_.empty()) {
        const Event& event = queue_.front();
        if (event.back) {
            if (frame.backDown) break;
            frame.backDown = true;
        } else if (event.key.any()) {
            if (pressed) break;
            frame.key = event.key;
            pressed = true;
        } else {
            // Moves wait too, keeping the pointer where the press happened: Down, Move, Up queued
            // together give Down in one take, then Move and Up in the next.
            if (pressed) break;
            pointer_ = toScreen(event.point);
            bool down = event.kind == Kind::Down;
            // A press of a button already down (or a release of one already up) changes nothing.
            if (event.kind != Kind::Move && down != held_) {
                held_ = down;
                (down ? frame.pointerDown : frame.pointerUp) = true;
                pressed = true;
            }
        }
        queue_.pop_front();
    }
    frame.pointer = pointer_;
    frame.pointerHeld = held_;
}
