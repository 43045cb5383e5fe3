// Animation controllers: states and transitions on triggers, bools and exit times; keyframed tracks on
// the object and its children; events at clip times.
#include "engine/animation/AnimationController.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiImage.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

/// A card-like controller: "Back" -> "Up" on trigger "true", "Up" -> "Down" on "false", "Down" -> "Up" on
/// "true". Each clip is 0.5 s long.
AnimationController& cardAnimator(SceneObject& object) {
    AnimationController& animator = object.addComponent<AnimationController>();
    AnimationClip still;
    still.length = 0.5f;
    // The state added first is the one the controller starts in; the tests expect "Back" without
    // ever choosing it.
    animator.addState("Back", still);
    animator.addState("Up", still);
    animator.addState("Down", still);
    animator.addTransition("Back", "Up").onTrigger("true");
    // Only "Up" takes "false", and no transition leads back to "Back". The tests of triggers left
    // waiting depend on both.
    animator.addTransition("Up", "Down").onTrigger("false");
    animator.addTransition("Down", "Up").onTrigger("true");
    return animator;
}

/// Sets a trigger from a component's update, as game code does.
class TriggerSetter final : public Component {
public:
    // Runs once, in the next update, and is then gone.
    std::function<void()> onUpdate;
    void update() override {
        // The member is emptied before the call, so the function does not run again in the next
        // frame, and may itself set a new one.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

/// A component whose operations animation events call, recording the frame and argument.
class EventTarget final : public Component, public AnimationEventReceiver {
public:
    // Each entry pairs the number of the frame in which the call came with the operation and its
    // argument.
    std::vector<std::pair<long long, std::string>> calls;
    void mark() { calls.emplace_back(engine().frame(), "mark"); }
    void recordText(std::string text) { calls.emplace_back(engine().frame(), "text " + text); }
    void recordCount(int count) { calls.emplace_back(engine().frame(), "count " + std::to_string(count)); }
    void recordAmount(float amount) { calls.emplace_back(engine().frame(), "amount " + std::to_string(amount)); }
    // Ties the names used in clips to methods of this object. "f_Missing", which one test uses, is
    // left out on purpose.
    void registerAnimationEvents(AnimationEvents& events) override {
        events.add("f_Mark", this, &EventTarget::mark);
        events.add("f_Text", this, &EventTarget::recordText);
        events.add("f_Count", this, &EventTarget::recordCount);
        events.add("f_Amount", this, &EventTarget::recordAmount);
    }
};

} // namespace

// ---------------------------------------------------------------- triggers and bools

TEST(AnimationTriggers, SetResetAndTakenTriggers) {
    struct Case {
        const char* what;
        std::function<void(AnimationController&)> inUpdate;
        std::string stateAfter;
        // Whether either trigger is still set once the frames have run.
        bool triggerLeft;
    };
    // The second case also proves that a trigger is a flag and not a counter: nothing leaves "Up"
    // on "true", so a second stored "true" would still be set at the end.
    const std::vector<Case> cases = {
        {"set and reset before the controller takes it: no transition",
         [](AnimationController& a) {
             a.setTrigger("true");
             a.resetTrigger("true");
         },
         "Back", false},
        {"set twice before it is taken: one transition, consumed",
         [](AnimationController& a) {
             a.setTrigger("true");
             a.setTrigger("true");
         },
         "Up", false},
        {"a trigger no transition from here takes stays set",
         [](AnimationController& a) { a.setTrigger("false"); }, "Back", true},
    };
    for (const Case& c : cases) {
        // The pointers are filled while the fixture builds its scene, and the objects belong to
        // that scene, so they are good only as long as the fixture. They are declared before it
        // because the builder captures them by reference.
        AnimationController* animator = nullptr;
        TriggerSetter* setter = nullptr;
        SceneFixture fixture([&](Engine& engine) {
            SceneObject& card = engine.createObject("Card");
            animator = &cardAnimator(card);
            setter = &card.addComponent<TriggerSetter>();
        });
        fixture.frames(2);
        // Setting the triggers inside an update matters for the first case: set and reset happen
        // in one call, with no chance for the controller to look in between.
        setter->onUpdate = [&] { c.inUpdate(*animator); };
        // More frames than one transition needs, so an unwanted second one would show as well.
        fixture.frames(5);
        EXPECT_EQ(animator->stateName(), c.stateAfter) << c.what;
        // One flag covers both triggers, since no case expects one to be left and the other taken.
        EXPECT_EQ(animator->isTriggerSet("true") || animator->isTriggerSet("false"), c.triggerLeft) << c.what;
    }
}

TEST(AnimationTriggers, AStaleTriggerFiresOnceItsStateIsReached) {
    AnimationController* animator = nullptr;
    SceneFixture fixture([&](Engine& engine) { animator = &cardAnimator(engine.createObject("Card")); });
    fixture.frames(1);
    animator->setTrigger("false"); // nothing takes it in "Back"
    animator->setTrigger("true");
    // With both triggers set, one frame takes one transition only: "Back" to "Up" here, and "Up"
    // to "Down" in the next frame.
    fixture.frames(1);
    EXPECT_EQ(animator->stateName(), "Up");
    fixture.frames(1); // now "false" is taken: the card turns back at once
    EXPECT_EQ(animator->stateName(), "Down");
    EXPECT_FALSE(animator->isTriggerSet("false"));
}

TEST(AnimationTriggers, BoolsAndExitTimesTakeTransitions) {
    AnimationController* animator = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        animator = &engine.createObject("Intro").addComponent<AnimationController>();
        // "Wait" and "Done" share a clip with neither tracks nor a set length; only the length of
        // "Show" matters to this test.
        AnimationClip wait, show;
        show.length = 0.5f;
        animator->addState("Wait", wait);
        animator->addState("Show", show);
        animator->addState("Done", wait);
        animator->addTransition("Wait", "Show").whenBool("start", true);
        // With no time given, the exit time is the end of the clip, here 0.5 s.
        animator->addTransition("Show", "Done").afterExitTime();
    });
    fixture.frames(3);
    EXPECT_EQ(animator->stateName(), "Wait");
    animator->setBool("start", true);
    fixture.frames(1);
    // frame() already names the frame to come, so the one that has just run is one less.
    long long entered = fixture.engine().frame() - 1;
    EXPECT_EQ(animator->stateName(), "Show");
    // Left in the first frame whose clip time reaches 0.5 s: 30 frames after it was entered.
    while (animator->stateName() == "Show" && fixture.engine().frame() < 200) fixture.frames(1);
    // 0.5 s at 60 frames a second is 30 frames: entered in frame 3, left in frame 33. The loop's
    // bound of 200 frames makes a controller stuck in "Show" fail here and not hang the test.
    EXPECT_EQ(fixture.engine().frame() - 1 - entered, 30);
    EXPECT_EQ(animator->stateName(), "Done");
    EXPECT_TRUE(animator->getBool("start")); // bools are not consumed
}

// ---------------------------------------------------------------- events

TEST(AnimationEvents, AnEventRunsOncePerPlayOnTheFirstFrameItsTimeIsReached) {
    AnimationController* animator = nullptr;
    EventTarget* target = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& object = engine.createObject("Intro");
        target = &object.addComponent<EventTarget>();
        animator = &object.addComponent<AnimationController>();
        AnimationClip idle, play;
        play.length = 1.0f;
        play.event(0.2f, "f_Mark");
        animator->addState("Idle", idle);
        animator->addState("Play", play);
        // Neither transition has an exit time, so "Play" stays current after its clip has ended,
        // until "stop" is set.
        animator->addTransition("Idle", "Play").onTrigger("go");
        animator->addTransition("Play", "Idle").onTrigger("stop");
    });
    fixture.frames(1);
    animator->setTrigger("go");
    fixture.frames(1);
    long long entered = fixture.engine().frame() - 1;
    // Sixty frames take the clip from 0 to its end at 1 s, so an event that fired again after 0.2
    // s would be counted.
    fixture.frames(60);
    ASSERT_EQ(target->calls.size(), 1u);
    EXPECT_EQ(target->calls[0].first, entered + 12); // 12 x 1/60 s = 0.2 s
    // A second play runs it once more.
    animator->setTrigger("stop");
    // "stop" needs a frame of its own: "go" can be taken only once the controller is back in
    // "Idle".
    fixture.frames(1);
    animator->setTrigger("go");
    fixture.frames(1);
    entered = fixture.engine().frame() - 1;
    fixture.frames(30);
    ASSERT_EQ(target->calls.size(), 2u);
    EXPECT_EQ(target->calls[1].first, entered + 12);
}

TEST(AnimationEvents, ArgumentsReachTheOperationsAndLoopsRepeatTheirEvents) {
    EventTarget* target = nullptr;
    std::vector<std::string> bound;
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& object = engine.createObject("Card");
        target = &object.addComponent<EventTarget>();
        AnimationController& animator = object.addComponent<AnimationController>();
        AnimationClip clip;
        clip.loop = true;
        clip.length = 0.5f;
        // The type of the last argument picks what the event carries: a text, a whole number or a
        // float. An event at 0 runs in the very frame the clip starts.
        clip.event(0.0f, "f_Text", "false").event(0.1f, "f_Count", 3).event(0.2f, "f_Amount", 0.5f);
        clip.event(0.3f, "f_Other").event(0.4f, "f_Missing");
        animator.addState("Loop", clip);
        // A function can be bound directly, without a receiver component; it is given the whole
        // event.
        animator.events().add("f_Other", [&bound](const AnimationEvent& e) { bound.push_back(e.operation); });
    });
    // Sixty frames end just short of 1.0 s, where the third loop would begin, so the event at time
    // 0 runs twice and not three times.
    fixture.wait(1.0); // clip times 0 .. 59/60 s: two loops of 0.5 s
    std::vector<std::string> texts;
    for (const auto& call : target->calls) texts.push_back(call.second);
    // std::to_string writes a float with six decimals, hence "0.500000".
    const std::vector<std::string> loop = {"text false", "count 3", "amount 0.500000"};
    EXPECT_EQ(texts, (std::vector<std::string>{loop[0], loop[1], loop[2], loop[0], loop[1], loop[2]}));
    EXPECT_EQ(bound, (std::vector<std::string>{"f_Other", "f_Other"}));
    int missing = 0;
    // Adds 1 for each log line that names the operation.
    for (const std::string& line : fixture.logLines()) missing += line.find("f_Missing") != std::string::npos;
    EXPECT_EQ(missing, 1); // reported once, not every loop
}

// ---------------------------------------------------------------- tracks

TEST(AnimationTracks, TracksWriteTheObjectAndItsChildren) {
    // Track paths start from the controller's own object: "" is the card itself and "Face/Mark" a
    // grandchild.
    SceneObject* card = nullptr;
    SpriteView* face = nullptr;
    SpritePtr front, back;
    SceneFixture fixture([&](Engine& engine) {
        front = engine.assets().sprite("art/ui/button_start");
        back = engine.assets().sprite("art/ui/button_back");
        card = &engine.createObject("Card");
        SceneObject& faceObject = engine.createObject("Face", card);
        face = &faceObject.addComponent<SpriteView>();
        SceneObject& mark = engine.createObject("Mark", &faceObject);
        // Starts inactive, so the track has to switch on an object that is not active itself.
        mark.setActive(false);
        AnimationClip turn;
        // Numbers are blended between keys, so halfway the position is (1, 2, 0), the x scale 0.5,
        // the angle 45 and the alpha 0.5. Sprites and the active flag keep the earlier key's value
        // until the next key's time.
        turn.position("", {{0.0f, Vec3(0)}, {1.0f, Vec3(2, 4, 0)}})
            .scale("", {{0.0f, Vec3(1)}, {1.0f, Vec3(0, 1, 1)}})
            .rotationZ("", {{0.0f, 0.0f}, {1.0f, 90.0f}})
            .alpha("Face", {{0.0f, 1.0f}, {1.0f, 0.0f}})
            .sprites("Face", {{0.0f, back}, {0.5f, front}})
            .active("Face/Mark", {{0.0f, false}, {0.5f, true}});
        card->addComponent<AnimationController>().addState("Turn", turn);
    });
    // Entered in frame 0 (clip time 0); frame 30 has clip time 0.5.
    fixture.frames(30);
    // The last frame run is 29, at 29/60 s, just before the keys at 0.5 s, so the first sprite
    // still shows.
    EXPECT_EQ(face->sprite, back);
    EXPECT_FALSE(card->findChild("Face/Mark")->activeSelf());
    fixture.frames(1);
    EXPECT_FLOAT_EQ(card->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(card->localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(card->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(card->localEuler().z, 45.0f);
    EXPECT_FLOAT_EQ(face->color.a, 0.5f);
    EXPECT_EQ(face->sprite, front);
    EXPECT_TRUE(card->findChild("Face/Mark")->activeSelf());
    fixture.wait(2.0); // held at the last frame
    // Well past the end, the values are exactly those of the last keys, not carried on beyond
    // them.
    EXPECT_EQ(card->localPosition(), Vec3(2, 4, 0));
    EXPECT_EQ(face->color.a, 0.0f);
    card->setLocalPosition({5, 5, 0}); // after the end the clip leaves it alone
    fixture.frames(3);
    EXPECT_EQ(card->localPosition(), Vec3(5, 5, 0));
}

TEST(AnimationTracks, ALoopingClipWrapsAndUiTracksMoveThePanel) {
    Panel* panel = nullptr;
    UiImage* image = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& ui = engine.createObject("UI");
        ui.addComponent<Canvas>();
        SceneObject& popup = engine.createObject("Popup", &ui);
        // On an object with a Panel, the position track moves anchoredPosition.
        panel = &popup.addComponent<Panel>();
        image = &popup.addComponent<UiImage>();
        AnimationClip bob;
        bob.loop = true;
        bob.keys("", AnimatedProperty::PositionY, {{0.0f, 0.0f}, {1.0f, 60.0f}});
        // Halfway, red is (1 + 3) / 2 = 2 and alpha (1 - 1) / 2 = 0. Keys clamped to 0..1 would
        // give 1 and 0.5.
        bob.color("", {{0.0f, Color(1)}, {1.0f, Color(3, 1, 1, -1)}}); // stored unclamped
        popup.addComponent<AnimationController>().addState("Bob", bob);
    });
    // The first frame has clip time 0, so 31 frames are needed to reach 30/60 s.
    fixture.frames(31); // clip time 0.5
    EXPECT_FLOAT_EQ(panel->anchoredPosition.y, 30.0f);
    EXPECT_FLOAT_EQ(image->color.r, 2.0f);
    EXPECT_NEAR(image->color.a, 0.0f, 1e-6f);
    fixture.frames(60); // 1.5: halfway through the second loop
    // Frame 90 is at 1.5 s, which wraps to 0.5 s and so to 30 again; a clip that held its end
    // would give 60. The tolerance allows for rounding in the summed frame times.
    EXPECT_NEAR(panel->anchoredPosition.y, 30.0f, 1e-3f);
}

TEST(AnimationTracks, APausedControllerKeepsItsStateAndDumpsIt) {
    SceneObject* object = nullptr;
    AnimationController* animator = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        object = &engine.createObject("Fade");
        animator = &object->addComponent<AnimationController>();
        AnimationClip grow;
        grow.keys("", AnimatedProperty::ScaleX, {{0.0f, 0.0f}, {1.0f, 1.0f}});
        animator->addState("Grow", grow);
    });
    fixture.frames(31);
    EXPECT_FLOAT_EQ(object->localScale().x, 0.5f);
    animator->setEnabled(false);
    // These 30 frames would have brought the scale to 1.0 had the clip time gone on.
    fixture.frames(30);
    EXPECT_FLOAT_EQ(object->localScale().x, 0.5f);
    animator->setEnabled(true);
    fixture.frames(15);
    // Only enabled frames count: 0.5 s before the pause and 15/60 s after it make 0.75. A
    // controller that started again on being enabled would give a lower value.
    EXPECT_FLOAT_EQ(object->localScale().x, 0.75f);
    // The whole "anim" value is compared, so adding a field to the dump breaks this line.
    EXPECT_EQ(fixture.engine().dump()["objects"][0]["anim"], nlohmann::ordered_json::parse(R"({"state":"Grow"})"));
}
