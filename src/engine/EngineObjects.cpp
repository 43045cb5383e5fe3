// The engine's objects: creation, the awake of what a build made, activation, destruction at the end of
// the frame (children before parents), and finding objects by name, path or tag.
#include "engine/Engine.h"

#include <algorithm>
#include <unordered_set>

// Keeps the scene's objects in one owning list, in creation order; the parent and child links
// beside it are plain pointers that own nothing. A component that registers while a build is
// running waits in a queue, and the outermost build empties that queue once the whole tree stands.
// Destruction takes two steps: marking flags a subtree and leaves it in place, and a later sweep
// runs the callbacks, drops each reference the engine's parts hold, and frees the memory. Lookups
// walk the tree afresh on each call, so they follow the current hierarchy.
SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& created = *objects_.back();
    if (parent) created.setParent(parent, false);
    return created;
}

SceneObject& Engine::instantiate(const Template& recipe, Vec3 worldPosition, SceneObject* parent) {
    ++buildDepth_;
    SceneObject* built = nullptr;
    try {
        built = &recipe.build(*this);
    } catch (...) {
        --buildDepth_;
        throw;
    }
    --buildDepth_;
    if (parent) built->setParent(parent, false);
    built->setPosition(worldPosition);
    // A recipe may instantiate another inside its own build: the inner call returns to depth 1 and
    // leaves its components queued, and the outer one reaches 0 and awakes them all, with parent
    // and position already set.
    if (buildDepth_ == 0) awakePending();
    return *built;
}

void Engine::registerComponent(Component& component) {
    components_.push_back(&component);
    awaitingStart_.push_back(&component);
    picking_.add(component);
    drawing_.add(component);
    if (buildDepth_ > 0) {
        awaitingAwake_.push_back(&component);
        return;
    }
    // Set before the call, so a component whose awake throws still counts as awoken and gets its
    // onDestroy later.
    component.awoken_ = true;
    guarded(&component, "awake", [&component] { component.awake(); });
    component.object_->refreshLive();
}

void Engine::awakePending() {
    // Awake may create more objects; those awake at once, since no build is running now.
    std::vector<Component*> pending = std::move(awaitingAwake_);
    awaitingAwake_.clear();
    for (Component* component : pending) {
        if (component->destroyed_) continue;
        component->awoken_ = true;
        guarded(component, "awake", [component] { component->awake(); });
    }
    // An object with several components is refreshed once, and only after the whole batch has had
    // its awake.
    std::unordered_set<SceneObject*> seen;
    for (Component* component : pending)
        if (!component->destroyed_ && seen.insert(component->object_).second) component->object_->refreshLive();
}

void Engine::activeChanged(SceneObject& object) {
    object.refreshLive();
    for (SceneObject* child : object.children()) activeChanged(*child);
}

void Engine::markDestroyed(SceneObject& object) {
    object.destroyed_ = true;
    destroyPending_ = true;
    for (SceneObject* child : object.children_) markDestroyed(*child);
}

void Engine::destroyMarked() {
    if (!destroyPending_) return;
    // Cleared before the callbacks run, so an object marked by an onDestroy raises the flag again
    // and goes in the next sweep.
    destroyPending_ = false;
    std::vector<SceneObject*> doomed;
    for (const auto& object : objects_)
        if (object->destroyed_) doomed.push_back(object.get());
    destroyNow(std::move(doomed));
}

// Callers pass whole subtrees: nothing here unlinks a surviving child from a parent that is freed.
void Engine::destroyNow(std::vector<SceneObject*> doomed) {
    if (doomed.empty()) return;
    std::unordered_set<SceneObject*> set(doomed.begin(), doomed.end());
    if (set.count(picking_.modal())) picking_.setModal(nullptr);
    for (SceneObject* object : doomed) {
        object->destroyed_ = true;
        for (const auto& component : object->components_) {
            Component* c = component.get();
            if (c->live_) {
                c->live_ = false;
                guarded(c, "onDisable", [c] { c->onDisable(); });
            }
            c->destroyed_ = true;
            // A component dropped before its awake, as in the copy of a kept object, gets no
            // onDestroy.
            if (c->awoken_) guarded(c, "onDestroy", [c] { c->onDestroy(); });
        }
    }
    // Runs after every callback and before any delete, so no list or hook keeps a pointer to freed
    // memory.
    for (SceneObject* object : doomed)
        for (const auto& component : object->components_) forgetComponent(component.get());
    // Only the top of a doomed subtree needs unlinking; links between two doomed objects vanish
    // with them.
    for (SceneObject* object : doomed)
        if (object->parent_ && !set.count(object->parent_)) {
            auto& siblings = object->parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
        }
    // Delete children before parents, so no destructor sees a half-deleted hierarchy.
    std::vector<std::unique_ptr<SceneObject>> dying;
    std::erase_if(objects_, [&](std::unique_ptr<SceneObject>& object) {
        if (!set.count(object.get())) return false;
        dying.push_back(std::move(object));
        return true;
    });
    // The list is in creation order, so walking it backwards frees a grandchild, then the child,
    // then the root made first.
    for (auto it = dying.rbegin(); it != dying.rend(); ++it) it->reset();
}

void Engine::forgetComponent(Component* component) {
    std::erase(components_, component);
    std::erase(awaitingAwake_, component);
    std::erase(awaitingStart_, component);
    picking_.forget(component);
    drawing_.forget(component);
    scheduler_.forget(component);
    focus_.forget(component);
}

void Engine::destroyAll() {
    std::vector<SceneObject*> everything;
    for (const auto& object : objects_) everything.push_back(object.get());
    destroyNow(std::move(everything));
    // Reset last, so marks and load requests made by the callbacks are dropped too.
    destroyPending_ = false;
    requestedScene_.reset();
}

std::vector<SceneObject*> Engine::roots() const {
    std::vector<SceneObject*> kept, scene;
    for (const auto& object : objects_)
        if (!object->parent_) (object->keepOnLoad_ ? kept : scene).push_back(object.get());
    kept.insert(kept.end(), scene.begin(), scene.end());
    return kept;
}

std::vector<SceneObject*> Engine::allObjects() const {
    std::vector<SceneObject*> ordered;
    ordered.reserve(objects_.size());
    std::function<void(SceneObject*)> visit = [&](SceneObject* object) {
        ordered.push_back(object);
        for (SceneObject* child : object->children_) visit(child);
    };
    for (SceneObject* root : roots()) visit(root);
    return ordered;
}

// A slash anywhere makes it a path, and a path also finds inactive objects.
SceneObject* Engine::find(std::string_view nameOrPath) const {
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (SceneObject* object : allObjects()) {
        if (isPath ? object->path() == nameOrPath : (object->name == nameOrPath && object->activeInHierarchy()))
            return object;
    }
    return nullptr;
}

std::vector<SceneObject*> Engine::findWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (SceneObject* object : allObjects())
        if (object->tag == tag && object->activeInHierarchy() && !object->destroyed_) found.push_back(object);
    return found;
}
