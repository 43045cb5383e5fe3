/*
 * Forwards to the owning object and its engine, so everything here but typeName needs object_ to
 * be set first. Routines and delayed calls are handed over with this component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/Engine.h"
#include "engine/core/SceneObject.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    std::string name = status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
    // Keeps what follows the last scope: "game::Door" becomes "Door".
    std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) {
    // Setting the same value again does not refresh the object.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    object_->refreshLive();
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

void Component::startRoutine(Routine routine) { engine().startRoutine(*this, std::move(routine)); }

void Component::invoke(std::function<void()> call, float delaySeconds) {
    engine().scheduleCall(*this, std::move(call), delaySeconds);
}

float Component::deltaTime() const { return engine().deltaTime(); }
