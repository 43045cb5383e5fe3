// Plays animation clips on its object and its children: named states, each with a clip, and transitions
// between them taken on triggers, bools and the end of a clip ("exit time"). Advances once a frame in the
// animate phase, by the frame time, while its object is active and it is enabled (a paused controller
// keeps its state and clip time).
//
// Clip time: a state entered in frame f has clip time 0 in frame f (its pose at 0 is set and its events
// at 0 run there), dt in frame f + 1, and so on. An event at time e runs once per play of the clip, in the
// first frame whose clip time reaches e (>=, with the engine's tolerance of 1e-9 s); a looping clip runs
// it again in each loop. A clip that does not loop sets its last pose once it reaches its end and then
// leaves the animated properties alone (they hold, and game code may change them).
//
// Transitions are checked each frame after the clip has advanced, in the order they were added; at most
// one is taken a frame. A transition takes all of its conditions: every trigger named must be set, every
// bool must have its value, and with an exit time the clip time must have reached exitTime x length.
// Taking it consumes its triggers. A trigger stays set until a transition takes it or it is reset, so
// setting it twice before that fires one transition. A transition with no condition waits for the end
// of the clip.
//
//   auto& animator = card.addComponent<AnimationController>();
//   animator.addState("Back", backClip);          // the first state is where it starts
//   animator.addState("Up", turnUpClip);
//   animator.addState("Down", turnDownClip);
//   animator.addTransition("Back", "Up").onTrigger("true");
//   animator.addTransition("Up", "Down").onTrigger("false");
//   animator.addTransition("Down", "Up").onTrigger("true");
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct AnimationCondition {
    enum class Kind { Trigger, BoolTrue, BoolFalse };
    std::string parameter;
    Kind kind = Kind::Trigger;
};

struct AnimationTransition {
    std::string from; ///< "" (AnimationController::kAnyState): from every state but the target itself
    std::string to;
    std::vector<AnimationCondition> conditions;
    float exitTime = -1.0f; ///< fraction of the clip's length; below 0: none

    AnimationTransition& onTrigger(std::string trigger);
    AnimationTransition& whenBool(std::string name, bool value);
    /// Waits until the clip time reaches `fraction` of the clip's length (1: its end).
    AnimationTransition& afterExitTime(float fraction = 1.0f);
};

class AnimationController final : public Component {
public:
    static inline const std::string kAnyState;

    /// Adds a state playing `clip`; the first state added is where the controller starts.
    void addState(std::string name, AnimationClip clip);
    void addState(std::string name, std::shared_ptr<const AnimationClip> clip);
    /// A transition from state `from` ("" for any state) to state `to`; add its conditions on the result.
    AnimationTransition& addTransition(std::string from, std::string to);

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;

    /// Enters `state` at once, clip time 0 (false if there is no such state).
    bool play(const std::string& state);
    /// The state playing (before the first frame: the one it will start in).
    const std::string& stateName() const;
    /// Seconds since the state was entered (not wrapped by loops).
    double stateTime() const { return clipTime_; }

    /// Operations that this controller's events may call besides its object's receivers.
    AnimationEvents& events() { return events_; }

    void awake() override;
    void describe(nlohmann::ordered_json& entry) const override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        double length = 0.0;             ///< the clip's length in exact seconds
        std::vector<double> eventTimes;  ///< each event's time in exact seconds
    };

    void addPrepared(std::string name, std::shared_ptr<const AnimationClip> clip);
    void advance();
    void enter(std::size_t state);
    void applyPose();
    void runDueEvents();
    void dispatch(const AnimationEvent& event);
    bool takeTransition();
    bool holds(const AnimationTransition& transition) const;
    int stateIndex(const std::string& name) const;
    void reportOnce(const std::string& problem);

    std::vector<State> states_;
    std::deque<AnimationTransition> transitions_; ///< a deque: addTransition's references stay valid
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    AnimationEvents events_;
    std::set<std::string> reported_;

    int current_ = -1;
    long long enteredFrame_ = -1;
    double clipTime_ = 0.0;
    bool poseDone_ = false;    ///< a clip that does not loop has set its last pose
    std::size_t nextEvent_ = 0;
    long long loopCount_ = 0;
    int dispatchDepth_ = 0; ///< events that play states whose events play states...
};
