/*
 * Keeps objects in a tree where position, angles and scale are stored relative to the parent, and
 * world values are worked out by climbing to the root on each call. setPosition and setParent go
 * the other way, turning world values into local ones. Changes of parent or active state are
 * reported to the engine through activeChanged, and refreshLive compares each component's live_
 * flag with its present state to call onEnable or onDisable.
 */
#include "engine/core/SceneObject.h"

#include "engine/Engine.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace {

// The product is Y * X * Z, so a point is turned about z first, then x, then y.
glm::mat3 rotationOf(Vec3 eulerDegrees) {
    glm::mat4 r(1.0f);
    r = glm::rotate(r, glm::radians(eulerDegrees.y), Vec3(0, 1, 0));
    r = glm::rotate(r, glm::radians(eulerDegrees.x), Vec3(1, 0, 0));
    r = glm::rotate(r, glm::radians(eulerDegrees.z), Vec3(0, 0, 1));
    return glm::mat3(r);
}

// A zero scale cannot be undone; the coordinate becomes 0 instead of infinite or NaN.
float safeDivide(float value, float by) { return by != 0.0f ? value / by : 0.0f; }

} // namespace

SceneObject::SceneObject(Engine& engine, std::string name) : name(std::move(name)), engine_(&engine) {}

SceneObject::~SceneObject() = default;

// One inactive ancestor makes the whole branch inactive, while each object keeps its own active_
// flag for when that ancestor returns.
bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* at = this; at; at = at->parent_)
        if (!at->active_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    engine_->activeChanged(*this);
}

glm::mat4 SceneObject::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m = m * glm::mat4(rotationOf(localEuler_));
    return glm::scale(m, localScale_);
}

glm::mat4 SceneObject::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

glm::mat3 SceneObject::worldRotation() const {
    return parent_ ? parent_->worldRotation() * rotationOf(localEuler_) : rotationOf(localEuler_);
}

Vec3 SceneObject::position() const { return Vec3(worldMatrix()[3]); }

void SceneObject::setPosition(Vec3 worldPosition) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPosition) : worldPosition;
}

// Undoes worldMatrix from the outside in: the ancestors first, then this object's offset, rotation
// and scale. The transpose of a rotation is its inverse. For an unrotated root at x = 10 with
// scale 2, world x = 14 gives (14 - 10) / 2 = 2.
Vec3 SceneObject::inverseTransformPoint(Vec3 worldPoint) const {
    Vec3 p = parent_ ? parent_->inverseTransformPoint(worldPoint) : worldPoint;
    p = glm::transpose(rotationOf(localEuler_)) * (p - localPosition_);
    return {safeDivide(p.x, localScale_.x), safeDivide(p.y, localScale_.y), safeDivide(p.z, localScale_.z)};
}

Vec3 SceneObject::localEuler() const {
    return {math::wrapDegrees(localEuler_.x), math::wrapDegrees(localEuler_.y), math::wrapDegrees(localEuler_.z)};
}

// A product per axis that leaves rotation out of account.
Vec3 SceneObject::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    for (SceneObject* at = parent; at; at = at->parent_)
        if (at == this) return; // never make an object its own ancestor
    // The world values must be read before parent_ changes, since they are computed through it.
    Vec3 worldPosition = position();
    Vec3 worldScale = lossyScale();
    float worldTurn = 0.0f;
    for (SceneObject* at = this; at; at = at->parent_) worldTurn += at->localEuler_.z;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Without keepWorld the local values stay as they are, so the object takes its place relative
    // to the new parent.
    if (keepWorld) {
        setPosition(worldPosition);
        Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        // A world scale of 3 under a parent scale of 2 gives a local 1.5; on an axis where the
        // parent's scale is 0, the world scale is taken as it is.
        for (int axis = 0; axis < 3; ++axis)
            localScale_[axis] = parentScale[axis] != 0.0f ? worldScale[axis] / parentScale[axis] : worldScale[axis];
        float parentTurn = 0.0f;
        for (SceneObject* at = parent_; at; at = at->parent_) parentTurn += at->localEuler_.z;
        // Only the turn about z is carried over: a total of 90 under ancestors that sum to 30
        // leaves 60. The local x and y angles are untouched.
        localEuler_.z = worldTurn - parentTurn;
    }
    // New ancestors can change activeInHierarchy even though active_ did not change.
    engine_->activeChanged(*this);
}

// Follows names separated by slashes, one level of direct children per step. Among children of the
// same name the first wins, a missing step gives null, and an empty path gives this object.
SceneObject* SceneObject::findChild(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (SceneObject* child : at->children_)
            if (child->name == step) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name : name; }

SceneObject* SceneObject::root() {
    SceneObject* at = this;
    while (at->parent_) at = at->parent_;
    return at;
}

void SceneObject::destroy() { engine_->markDestroyed(*this); }

// The flag goes on the root because survivesSceneLoad reads it only there, so the whole tree is
// kept together.
void SceneObject::keepOnSceneLoad() { root()->keepOnLoad_ = true; }

bool SceneObject::survivesSceneLoad() const {
    const SceneObject* at = this;
    while (at->parent_) at = at->parent_;
    return at->keepOnLoad_;
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    // Taken before the move empties the pointer; the component itself stays put when components_
    // grows.
    Component& added = *component;
    // Set before registration, so the engine receives a component that already knows its object.
    added.object_ = this;
    components_.push_back(std::move(component));
    engine_->registerComponent(added);
    return added;
}

void SceneObject::refreshLive() {
    bool active = activeInHierarchy();
    // Goes by index because a callback may attach a component, and growing the vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        bool live = component->awoken_ && !component->destroyed_ && component->enabled_ && active;
        if (live == component->live_) continue;
        // Stored before the callback, so a nested refreshLive sees the new state and does not
        // repeat the same call.
        component->live_ = live;
        if (live)
            engine_->guarded(component, "onEnable", [component] { component->onEnable(); });
        else
            engine_->guarded(component, "onDisable", [component] { component->onDisable(); });
    }
}
