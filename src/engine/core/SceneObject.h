// An object of a scene: name, tag, active flag, transform and the components it owns.
// Transform: local position, Euler angles in degrees (applied z, then x, then y) and local scale, relative
// to the parent. The world matrix is parent * translate * rotate * scale. Nothing here ever inverts a
// matrix, so a zero scale on any axis is always safe.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Engine;

class SceneObject final {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag;

    Engine& engine() const { return *engine_; }

    // --- activation
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // --- transform
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position) { localPosition_ = position; }
    /// World position of the object's origin.
    Vec3 position() const;
    void setPosition(Vec3 worldPosition);
    /// Local Euler angles in degrees, each reported in [0, 360).
    Vec3 localEuler() const;
    void setLocalEuler(Vec3 degrees) { localEuler_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) { localScale_ = scale; }
    /// The product of the local scales up the hierarchy (exact while no parent is rotated).
    Vec3 lossyScale() const;
    glm::mat4 localMatrix() const;
    glm::mat4 worldMatrix() const;
    /// The world rotation alone (no scale), for directions of flattened objects.
    glm::mat3 worldRotation() const;
    /// A world point in this object's local frame; an axis with zero scale maps to 0.
    Vec3 inverseTransformPoint(Vec3 worldPoint) const;

    // --- hierarchy
    SceneObject* parent() const { return parent_; }
    /// Re-parents the object (nullptr: a root). With `keepWorld`, the world position and scale stay.
    void setParent(SceneObject* parent, bool keepWorld = true);
    const std::vector<SceneObject*>& children() const { return children_; }
    /// The descendant at a relative path of names ("Panel/Ok"), or nullptr.
    SceneObject* findChild(std::string_view path) const;
    /// Names from the root down, joined by "/".
    std::string path() const;
    SceneObject* root();

    // --- components
    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- lifetime
    /// Marks this object and its descendants for destruction at the end of the frame.
    void destroy();
    bool destroyed() const { return destroyed_; }
    /// Keeps this (root) object and its descendants when another scene is loaded. When the scene that built
    /// it loads again, its new copy of the same name is dropped before its awake: this one stays. So the
    /// scene's other objects reach a kept object through Engine::findComponent, not through a pointer
    /// kept from the build.
    void keepOnSceneLoad();
    bool survivesSceneLoad() const;

private:
    friend class Engine;
    friend class Component;
    Component& attach(std::unique_ptr<Component> component);
    void refreshLive();

    Engine* engine_;
    bool active_ = true;
    bool destroyed_ = false;
    bool keepOnLoad_ = false;
    int originScene_ = -1; ///< the scene whose build made this root; -1 when made at run time
    Vec3 localPosition_{0.0f};
    Vec3 localEuler_{0.0f};
    Vec3 localScale_{1.0f};
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args> T& SceneObject::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(attach(std::move(component)));
}

template <class T> T* SceneObject::getComponent() const {
    for (const auto& component : components_)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <class T> T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (SceneObject* child : children_)
        if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    for (SceneObject* child : children_) {
        auto more = child->getComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T> T* Component::getComponent() const { return object_->getComponent<T>(); }
