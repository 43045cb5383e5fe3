// The operations that animation events may call, by name. A component opts in by implementing
// AnimationEventReceiver and naming its operations there; an event of a clip calls the operation of that
// name on every receiver on the playing controller's object, with the argument its operation takes:
//
//   class Door final : public Component, public AnimationEventReceiver {
//       void registerAnimationEvents(AnimationEvents& events) override {
//           events.add("open", this, &Door::open);
//           events.add("playSound", this, &Door::playSound);
//       }
//   };
//
// A scene builder can also bind an operation of another object on the controller itself
// (AnimationController::events()).
#pragma once

#include "engine/animation/AnimationClip.h"

#include <functional>
#include <string>
#include <vector>

class AnimationEvents {
public:
    using Call = std::function<void(const AnimationEvent&)>;

    void add(std::string operation, Call call) { calls_.push_back({std::move(operation), std::move(call)}); }
    template <class T> void add(std::string operation, T* self, void (T::*op)()) {
        add(std::move(operation), [self, op](const AnimationEvent&) { (self->*op)(); });
    }
    template <class T> void add(std::string operation, T* self, void (T::*op)(std::string)) {
        add(std::move(operation), [self, op](const AnimationEvent& e) { (self->*op)(e.stringParameter); });
    }
    template <class T> void add(std::string operation, T* self, void (T::*op)(const std::string&)) {
        add(std::move(operation), [self, op](const AnimationEvent& e) { (self->*op)(e.stringParameter); });
    }
    template <class T> void add(std::string operation, T* self, void (T::*op)(int)) {
        add(std::move(operation), [self, op](const AnimationEvent& e) { (self->*op)(e.intParameter); });
    }
    template <class T> void add(std::string operation, T* self, void (T::*op)(float)) {
        add(std::move(operation), [self, op](const AnimationEvent& e) { (self->*op)(e.floatParameter); });
    }

    /// Every call bound under `operation`, in the order added.
    template <class Each> void forEach(const std::string& operation, Each&& each) const {
        for (const auto& [name, call] : calls_)
            if (name == operation) each(call);
    }
    bool empty() const { return calls_.empty(); }

private:
    std::vector<std::pair<std::string, Call>> calls_;
};

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    /// Names the operations of this component that animation events may call.
    virtual void registerAnimationEvents(AnimationEvents& events) = 0;
};
