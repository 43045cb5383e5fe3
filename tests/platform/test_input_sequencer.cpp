// The input sequencer both backends read their pointer and back key through: a press and a release
// never share a frame, nor do two back presses, the pointer stands where each press happened, and only
// the first finger down counts until it lifts.
#include "platform/common/InputSequencer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = InputSequencer::Kind;

/// One event a backend passes on: m (mouse), f (finger) or b (back).
struct Event {
    char source;
    Kind kind = Kind::Move;
    Vec2 point{0.0f};
    int finger = 0;
};
Event mouse(Kind kind, float x, float y) { return {'m', kind, {x, y}}; }
Event touch(int id, Kind kind, float x, float y) { return {'f', kind, {x, y}, id}; }
Event back() { return {'b'}; }

/// What a frame shows, written "D@x,y" (down), "U@" (up), "H@" (held, no change), "-@" (up, no change),
/// with "+back" after it.
std::string describe(const InputFrame& f) {
    std::string s = f.pointerDown ? "D" : f.pointerUp ? "U" : f.pointerHeld ? "H" : "-";
    s += '@';
    s += std::to_string(static_cast<int>(f.pointer.x));
    s += ',';
    s += std::to_string(static_cast<int>(f.pointer.y));
    if (f.pointerDown && !f.pointerHeld) s += "!not-held";
    if (f.backDown) s += "+back";
    return s;
}

/// Passes `events` on at once, then takes frames until nothing waits (and one more).
std::vector<std::string> frames(const std::vector<Event>& events) {
    InputSequencer sequencer;
    for (const Event& e : events) {
        if (e.source == 'm') sequencer.mouse(e.kind, e.point);
        if (e.source == 'f') sequencer.finger(e.kind, e.finger, e.point);
        if (e.source == 'b') sequencer.back();
    }
    std::vector<std::string> out;
    auto same = [](Vec2 p) { return p; };
    do {
        InputFrame frame;
        sequencer.take(same, frame);
        out.push_back(describe(frame));
    } while (sequencer.waiting() && out.size() < 20);
    return out;
}

} // namespace

TEST(InputSequencer, SplitsPressesAndBackKeysIntoFramesOfTheirOwn) {
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a click within one frame", {mouse(Kind::Down, 10, 20), mouse(Kind::Up, 30, 40)}, {"D@10,20", "U@30,40"}},
        {"moves after a press wait with the release",
         {mouse(Kind::Down, 1, 1), mouse(Kind::Move, 2, 2), mouse(Kind::Move, 3, 3), mouse(Kind::Up, 4, 4)},
         {"D@1,1", "U@4,4"}},
        {"moves before a press join its frame, the press stands where it happened",
         {mouse(Kind::Move, 5, 5), mouse(Kind::Down, 6, 6), mouse(Kind::Move, 7, 7)},
         {"D@6,6", "H@7,7"}},
        {"a quick double click is four frames",
         {mouse(Kind::Down, 1, 1), mouse(Kind::Up, 1, 1), mouse(Kind::Down, 2, 2), mouse(Kind::Up, 2, 2)},
         {"D@1,1", "U@1,1", "D@2,2", "U@2,2"}},
        {"a release with nothing held changes nothing and ends no frame",
         {mouse(Kind::Up, 1, 1), mouse(Kind::Down, 2, 2)},
         {"D@2,2"}},
        {"two back presses are two frames", {back(), back()}, {"-@0,0+back", "-@0,0+back"}},
        {"a back press joins the frame of a press before it",
         {mouse(Kind::Down, 1, 1), back(), mouse(Kind::Up, 2, 2)},
         {"D@1,1+back", "U@2,2"}},
        {"a back press after waiting pointer events keeps its place behind them",
         {mouse(Kind::Down, 1, 1), mouse(Kind::Up, 2, 2), back()},
         {"D@1,1", "U@2,2+back"}},
        {"pointer events after a second back press wait with it",
         {back(), mouse(Kind::Move, 3, 3), back(), mouse(Kind::Down, 4, 4)},
         {"-@3,3+back", "D@4,4+back"}},
        {"a second finger is ignored while the first is down",
         {touch(1, Kind::Down, 10, 10), touch(2, Kind::Down, 90, 90), touch(2, Kind::Move, 80, 80),
          touch(1, Kind::Move, 11, 11), touch(2, Kind::Up, 70, 70), touch(1, Kind::Up, 12, 12)},
         {"D@10,10", "U@12,12"}},
        {"once the first finger lifts, the next one down is the pointer",
         {touch(1, Kind::Down, 10, 10), touch(1, Kind::Up, 10, 10), touch(2, Kind::Down, 50, 50),
          touch(1, Kind::Move, 99, 99)},
         {"D@10,10", "U@10,10", "D@50,50"}},
        {"a finger's moves and lift before any touch are ignored",
         {touch(3, Kind::Move, 5, 5), touch(3, Kind::Up, 5, 5)},
         {"-@0,0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frames(c.events), c.expected) << c.what;
}

TEST(InputSequencer, WaitingEventsArePlacedByTheFrameThatTakesThem) {
    // The window is resized between two frames: the release that waited lands where the new
    // letterbox puts it.
    InputSequencer sequencer;
    sequencer.mouse(Kind::Down, {10.0f, 10.0f});
    sequencer.mouse(Kind::Up, {10.0f, 10.0f});
    InputFrame frame;
    sequencer.take([](Vec2 p) { return p; }, frame);
    EXPECT_EQ(frame.pointer, Vec2(10.0f, 10.0f));
    sequencer.take([](Vec2 p) { return p * 2.0f; }, frame);
    EXPECT_TRUE(frame.pointerUp);
    EXPECT_EQ(frame.pointer, Vec2(20.0f, 20.0f));
    // Nothing new: the pointer stays where it was last placed.
    sequencer.take([](Vec2 p) { return p * 3.0f; }, frame);
    EXPECT_FALSE(frame.pointerUp || frame.pointerDown || frame.pointerHeld);
    EXPECT_EQ(frame.pointer, Vec2(20.0f, 20.0f));
}
