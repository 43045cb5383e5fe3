/*
 * Plays the current state's clip once a frame from an Animate hook: the clip time moves on, tracks
 * are written, due events run, and then at most one transition is taken. Entering a state, whether
 * by play, by a transition or in the first frame, resets the playback fields and sets the pose and
 * runs the events at time 0 before it returns. Events may call play and so re-enter this code,
 * which is why bookkeeping is finished before any event runs. Clip time counts from entry and is
 * not wrapped, so loops are worked out from it.
 */
#include "engine/animation/AnimationController.h"

#include "engine/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/JsonNumbers.h"
#include "engine/core/SceneObject.h"
#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMostEventsPerFrame = 1000; ///< a looping clip far shorter than a frame runs no more

// Lets a shared clip that is already in order stay shared; equal times count as sorted.
bool eventsSorted(const AnimationClip& clip) {
    return std::is_sorted(clip.events.begin(), clip.events.end(),
                          [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// The pointer leads into the component itself, so writing through it recolours the object. The
// first kind found wins.
Color* colorOf(SceneObject& target) {
    if (auto* view = target.getComponent<SpriteView>()) return &view->color;
    if (auto* graphic = target.getComponent<UiGraphic>()) return &graphic->color;
    if (auto* text = target.getComponent<WorldText>()) return &text->color;
    return nullptr;
}

/// The value of the last key at or before `time`: the steps of an active track.
float stepValue(const AnimationCurve& curve, float time) {
    const auto& keys = curve.keys();
    if (keys.empty()) return 0.0f;
    float value = keys.front().value;
    for (const Keyframe& key : keys) {
        // The margin counts a key as reached when narrowing the clip time to float leaves it a
        // hair short. Before the first key, that key's value applies.
        if (key.time > time + 1e-6f) break;
        value = key.value;
    }
    return value;
}

// Steps like stepValue; without keys the result is null, and apply then writes that null to the
// target.
SpritePtr spriteAt(const std::vector<SpriteKey>& keys, float time) {
    SpritePtr sprite = keys.empty() ? nullptr : keys.front().sprite;
    for (const SpriteKey& key : keys) {
        if (key.time > time + 1e-6f) break;
        sprite = key.sprite;
    }
    return sprite;
}

/// Writes one track's value at clip time `time`; false if the object lacks what the track animates.
bool apply(SceneObject& target, const AnimationTrack& track, float time) {
    using P = AnimatedProperty;
    switch (track.property) {
    case P::PositionX:
    case P::PositionY:
    case P::PositionZ: {
        // Relies on X, Y and Z standing next to each other in the enum: PositionY gives axis 1.
        // Scale and colour index the same way.
        int axis = static_cast<int>(track.property) - static_cast<int>(P::PositionX);
        float value = track.curve.evaluate(time);
        Panel* panel = target.getComponent<Panel>();
        if (panel && axis < 2) {
            panel->anchoredPosition[axis] = value;
        } else {
            // Reads the whole vector back first, so tracks on the other axes keep what they wrote.
            // A Panel's Z track ends up here too.
            Vec3 position = target.localPosition();
            position[axis] = value;
            target.setLocalPosition(position);
        }
        return true;
    }
    case P::ScaleX:
    case P::ScaleY:
    case P::ScaleZ: {
        Vec3 scale = target.localScale();
        scale[static_cast<int>(track.property) - static_cast<int>(P::ScaleX)] = track.curve.evaluate(time);
        target.setLocalScale(scale);
        return true;
    }
    case P::RotationZ: {
        Vec3 euler = target.localEuler();
        euler.z = track.curve.evaluate(time);
        target.setLocalEuler(euler);
        return true;
    }
    case P::ColorR:
    case P::ColorG:
    case P::ColorB:
    case P::ColorA: {
        Color* color = colorOf(target);
        if (!color) return false;
        (*color)[static_cast<int>(track.property) - static_cast<int>(P::ColorR)] = track.curve.evaluate(time);
        return true;
    }
    case P::Active:
        // With keys 0 at 0 s and 1 at 0.15 s, the target is off at 0.1 s and on from 0.15 s;
        // nothing is interpolated.
        target.setActive(stepValue(track.curve, time) >= 0.5f);
        return true;
    case P::Sprite: {
        SpritePtr sprite = spriteAt(track.sprites, time);
        if (auto* view = target.getComponent<SpriteView>()) view->sprite = std::move(sprite);
        else if (auto* image = target.getComponent<UiImage>()) image->sprite = std::move(sprite);
        else return false;
        return true;
    }
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- transitions

AnimationTransition& AnimationTransition::onTrigger(std::string trigger) {
    conditions.push_back({std::move(trigger), AnimationCondition::Kind::Trigger});
    return *this;
}

// A bool that was never set reads as false, so a condition on false holds from the start.
AnimationTransition& AnimationTransition::whenBool(std::string name, bool value) {
    conditions.push_back(
        {std::move(name), value ? AnimationCondition::Kind::BoolTrue : AnimationCondition::Kind::BoolFalse});
    return *this;
}

AnimationTransition& AnimationTransition::afterExitTime(float fraction) {
    exitTime = fraction;
    return *this;
}

// ---------------------------------------------------------------- set-up and parameters

void AnimationController::addState(std::string name, AnimationClip clip) {
    // runDueEvents stops at the first event not yet due, so times must ascend. The stable sort
    // keeps events at the same time in the order they were added.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    addPrepared(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)));
}

void AnimationController::addState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // A null clip becomes an empty one, so the playing code can use the clip without checking it.
    if (!clip) clip = std::make_shared<const AnimationClip>();
    // The shared clip is const and may be in use elsewhere, so an unsorted one is copied and the
    // copy sorted.
    if (!eventsSorted(*clip)) return addState(std::move(name), AnimationClip(*clip));
    addPrepared(std::move(name), std::move(clip));
}

void AnimationController::addPrepared(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // Clip times compare with the decimal seconds a float was written as (0.2f is 0.2 s), as waits do.
    State state{std::move(name), std::move(clip), 0.0, {}};
    state.length = exactSeconds(state.clip->duration());
    // Filled in event order, so eventTimes[i] belongs to events[i].
    for (const AnimationEvent& event : state.clip->events) state.eventTimes.push_back(exactSeconds(event.time));
    states_.push_back(std::move(state));
}

// Names are looked up only when the transition is checked, so its states may be added later.
AnimationTransition& AnimationController::addTransition(std::string from, std::string to) {
    transitions_.push_back({std::move(from), std::move(to), {}, -1.0f});
    return transitions_.back();
}

void AnimationController::setTrigger(const std::string& name) { triggers_.insert(name); }
void AnimationController::resetTrigger(const std::string& name) { triggers_.erase(name); }
bool AnimationController::isTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
void AnimationController::setBool(const std::string& name, bool value) { bools_[name] = value; }

bool AnimationController::getBool(const std::string& name) const {
    auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

// With duplicate names the first state added wins.
int AnimationController::stateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& AnimationController::stateName() const {
    static const std::string none;
    if (current_ >= 0) return states_[static_cast<std::size_t>(current_)].name;
    return states_.empty() ? none : states_.front().name;
}

// Playing the current state restarts it. Set triggers stay set, and events at time 0 have run by
// the time this returns.
bool AnimationController::play(const std::string& state) {
    int index = stateIndex(state);
    if (index < 0) {
        reportOnce("no state \"" + state + "\" to play");
        return false;
    }
    enter(static_cast<std::size_t>(index));
    return true;
}

void AnimationController::awake() {
    engine().addFrameHook(FramePhase::Animate, this, [this] { advance(); });
}

void AnimationController::describe(nlohmann::ordered_json& entry) const {
    entry["anim"] = {{"state", stateName()}};
}

// Tracks are applied every frame, so an unfiltered problem would fill the log; each distinct text
// is logged once per controller.
void AnimationController::reportOnce(const std::string& problem) {
    if (reported_.insert(problem).second) engine().logError(object().path() + " animation: " + problem);
}

// ---------------------------------------------------------------- playing

void AnimationController::advance() {
    if (!isActiveAndEnabled() || states_.empty()) return;
    if (current_ < 0) {
        enter(0);
    } else if (enteredFrame_ < engine().frame()) { // a state entered this frame stays at clip time 0
        // The pose comes before the events, so an operation sees this frame's pose and may
        // override it.
        clipTime_ += engine().frameSeconds();
        applyPose();
        runDueEvents();
    }
    // Runs even in the frame a state was entered, and after the events, so a trigger set by an
    // event can be taken in the same frame. If an event played another state, that state's
    // transitions are checked.
    takeTransition();
}

// All playback fields are reset before the first pose, because an event at time 0 may enter
// another state from inside this call.
void AnimationController::enter(std::size_t state) {
    current_ = static_cast<int>(state);
    enteredFrame_ = engine().frame();
    clipTime_ = 0.0;
    poseDone_ = false;
    nextEvent_ = 0;
    loopCount_ = 0;
    applyPose();
    runDueEvents();
}

void AnimationController::applyPose() {
    if (poseDone_ || current_ < 0) return;
    const State& state = states_[static_cast<std::size_t>(current_)];
    std::shared_ptr<const AnimationClip> clip = state.clip; // kept alive
    double length = state.length;
    double time = clipTime_;
    if (clip->loop && length > 0.0) {
        // With length 0.5, clip time 1.25 shows the pose at 0.25, and 1.0 shows the first pose
        // again, not the last.
        time = std::fmod(time, length);
    } else if (timeReached(time, length)) {
        // A frame that overshoots still writes the exact end pose; later frames return at the top.
        time = length;
        poseDone_ = true;
    }
    for (const AnimationTrack& track : clip->tracks) {
        // Looked up each time, so a child added later is picked up; a missing one skips just its
        // own track.
        SceneObject* target = track.path.empty() ? &object() : object().findChild(track.path);
        if (!target) {
            reportOnce("no object \"" + track.path + "\" under it");
            continue;
        }
        if (!apply(*target, track, static_cast<float>(time))) {
            const std::string where = target->path();
            reportOnce("\"" + where + "\" has nothing to animate for a track");
        }
    }
}

void AnimationController::runDueEvents() {
    if (current_ < 0) return;
    const State& state = states_[static_cast<std::size_t>(current_)];
    std::shared_ptr<const AnimationClip> clip = state.clip; // kept alive while its events run
    const std::vector<AnimationEvent>& events = clip->events;
    if (events.empty()) return;
    double length = state.length;
    // With zero length each further loop would be due at once, so such a clip runs its events a
    // single time.
    bool loops = clip->loop && length > 0.0;
    std::vector<const AnimationEvent*> due;
    // Events beyond the cap are not lost: nextEvent_ and loopCount_ keep the place, and the next
    // frame goes on from there.
    while (static_cast<int>(due.size()) < kMostEventsPerFrame) {
        if (nextEvent_ >= events.size()) {
            if (!loops) break;
            nextEvent_ = 0;
            ++loopCount_;
        }
        // Length 0.5 and an event at 0.2 give 0.2, 0.7 and 1.2. A frame taking the clip time from
        // 0.3 to 1.25 therefore runs it twice.
        double at = static_cast<double>(loopCount_) * length + state.eventTimes[nextEvent_];
        if (!timeReached(clipTime_, at)) break;
        due.push_back(&events[nextEvent_++]);
    }
    // Run after the bookkeeping: an event may play another state.
    for (const AnimationEvent* event : due) dispatch(*event);
}

void AnimationController::dispatch(const AnimationEvent& event) {
    // Two states whose events at time 0 play each other would recurse without end; sixteen
    // dispatches may be nested, and the next is dropped.
    if (dispatchDepth_ >= 16) {
        reportOnce("events play states in a loop at \"" + event.operation + "\"");
        return;
    }
    ++dispatchDepth_;
    // Restores the depth on every way out, exceptions included.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{dispatchDepth_};
    bool handled = false;
    auto call = [&](const Component* owner, const AnimationEvents::Call& run) {
        // Set before the call, so an operation that throws still counts as a receiver.
        handled = true;
        engine().guarded(owner, "animation event", [&] { run(event); });
    };
    events_.forEach(event.operation, [&](const AnimationEvents::Call& run) { call(this, run); });
    // Works on a copy of the list, since an operation may add components to the object while this
    // runs.
    std::vector<Component*> components;
    for (const auto& component : object().components()) components.push_back(component.get());
    for (Component* component : components) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(component);
        if (!receiver) continue;
        // Built anew for each event and receiver, so nothing registered here outlives the
        // dispatch.
        AnimationEvents named;
        receiver->registerAnimationEvents(named);
        named.forEach(event.operation, [&](const AnimationEvents::Call& run) { call(component, run); });
    }
    if (!handled) reportOnce("event \"" + event.operation + "\" has no receiver");
}

bool AnimationController::holds(const AnimationTransition& transition) const {
    for (const AnimationCondition& condition : transition.conditions) {
        switch (condition.kind) {
        case AnimationCondition::Kind::Trigger:
            if (!isTriggerSet(condition.parameter)) return false;
            break;
        case AnimationCondition::Kind::BoolTrue:
            if (!getBool(condition.parameter)) return false;
            break;
        case AnimationCondition::Kind::BoolFalse:
            if (getBool(condition.parameter)) return false;
            break;
        }
    }
    float exitTime = transition.exitTime;
    if (exitTime < 0.0f && transition.conditions.empty()) exitTime = 1.0f; // nothing else to wait for
    if (exitTime >= 0.0f) {
        double length = states_[static_cast<std::size_t>(current_)].length;
        // Exit time 0.5 of a 0.3 s clip holds from 0.15 s on. Loops do not reset the clip time, so
        // 2 waits for the end of the second loop.
        if (!timeReached(clipTime_, static_cast<double>(exitTime) * length)) return false;
    }
    return true;
}

bool AnimationController::takeTransition() {
    if (current_ < 0) return false;
    const std::string& here = states_[static_cast<std::size_t>(current_)].name;
    for (const AnimationTransition& transition : transitions_) {
        // An any-state transition skips its own target, which it would otherwise keep restarting;
        // one that names the state as both ends may restart it.
        bool fromHere = transition.from == here || (transition.from.empty() && transition.to != here);
        if (!fromHere || !holds(transition)) continue;
        int target = stateIndex(transition.to);
        // Its triggers stay set, and later transitions still get their chance.
        if (target < 0) {
            reportOnce("no state \"" + transition.to + "\" to go to");
            continue;
        }
        // Consumed before entering, so a trigger set again by the new state's events at time 0
        // survives.
        for (const AnimationCondition& condition : transition.conditions)
            if (condition.kind == AnimationCondition::Kind::Trigger) triggers_.erase(condition.parameter);
        enter(static_cast<std::size_t>(target));
        return true;
    }
    return false;
}
