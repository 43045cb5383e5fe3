// A piece of behaviour or look attached to a scene object. Lifecycle, in this order:
//   awake()     once, when the component is created (after a scene or template copy is fully built);
//   start()     once, at the beginning of the first frame in which it is active and enabled;
//   update()    every frame while its object is active in the hierarchy and it is enabled;
//   onEnable() / onDisable()  when it starts or stops being active and enabled;
//   onDestroy() once, before it is deleted at the end of the frame its object was destroyed in.
// A hook that throws is logged with the object's and component's names; only that hook's step ends.
#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

class ChangeHash;
class Engine;
class HitArea;
class SceneObject;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    /// Called on every component of both objects when two hit areas, one of them a trigger, begin to overlap.
    virtual void onTriggerEnter(HitArea& /*other*/) {}
    /// Adds this component's section ("sprite", "text", "hit", "ui", "anim") to the object's dump entry.
    virtual void describe(nlohmann::ordered_json& /*entry*/) const {}
    /// Adds every value of this component that what is drawn depends on (none for one that draws nothing).
    /// A frame whose hash of these is unchanged is not drawn again.
    virtual void hashLook(ChangeHash& /*hash*/) const {}

    /// The component's class name, for log lines.
    std::string typeName() const;

    SceneObject& object() const { return *object_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    /// Awoken, not destroyed, active and enabled: what picks, trigger contacts and drawing consider.
    bool inPlay() const { return awoken_ && !destroyed_ && isActiveAndEnabled(); }

    /// Runs `routine` on this component at once up to its first wait; it ends with this component.
    void startRoutine(Routine routine);
    /// Runs `call` once, `delaySeconds` of frame time from now (never in this frame); dropped with this component.
    void invoke(std::function<void()> call, float delaySeconds);
    template <class T> void invoke(void (T::*operation)(), float delaySeconds) {
        T* self = static_cast<T*>(this);
        invoke([self, operation] { (self->*operation)(); }, delaySeconds);
    }

    /// The frame time: seconds that this frame stands for.
    float deltaTime() const;

    template <class T> T* getComponent() const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;     ///< last known "active and enabled", for onEnable/onDisable
    bool destroyed_ = false;
};
