#include "engine/Engine.h"

#include "engine/NumberFormat.h"
#include "engine/ChangeHash.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <unordered_set>

namespace {
constexpr double kTimeTolerance = 1e-9;

template <class T> void eraseValue(std::vector<T*>& list, const T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
} // namespace

// ---------------------------------------------------------------- preferences

bool Preferences::hasKey(const std::string& key) const { return engine_.preferenceStore().hasKey(key); }
int Preferences::getInt(const std::string& key, int fallback) const {
    return engine_.preferenceStore().getInt(key, fallback);
}
float Preferences::getFloat(const std::string& key, float fallback) const {
    return engine_.preferenceStore().getFloat(key, fallback);
}
void Preferences::setInt(const std::string& key, int value) {
    engine_.preferenceStore().setInt(key, value);
    engine_.record({{"type", "pref"}, {"key", key}, {"value", value}});
}
void Preferences::setFloat(const std::string& key, float value) {
    engine_.preferenceStore().setFloat(key, value);
    engine_.record({{"type", "pref"}, {"key", key}, {"value", jsonNumber(value)}});
}
void Preferences::deleteKey(const std::string& key) {
    engine_.preferenceStore().deleteKey(key);
    engine_.record({{"type", "pref"}, {"key", key}, {"value", nullptr}});
}

// ---------------------------------------------------------------- set-up

Engine::Engine(EngineConfig config, EngineServices services, SceneList scenes)
    : config_(std::move(config)), services_(services), scenes_(std::move(scenes)), prefs_(*this),
      random_(config_.seed) {
    static Platform fallbackPlatform;
    static SilentAudio fallbackAudio;
    static PreferenceStore fallbackPreferences;
    static AssetLoader fallbackAssets("assets");
    if (!services_.platform) services_.platform = &fallbackPlatform;
    if (!services_.audio) services_.audio = &fallbackAudio;
    if (!services_.preferences) services_.preferences = &fallbackPreferences;
    if (!services_.assets) services_.assets = &fallbackAssets;
}

Engine::~Engine() { destroyAll(); }

void Engine::boot() {
    const SceneEntry* first = scenes_.byIndex(0);
    if (!first) {
        logError("the scene list has no scene 0");
        return;
    }
    sceneIndex_ = first->index;
    sceneName_ = first->names.empty() ? std::string() : first->names.front();
    record({{"type", "scene"}, {"index", sceneIndex_}, {"name", sceneName_}});
    buildScene(*first);
}

void Engine::checkScene(const SceneEntry& entry, EngineServices services) {
    SceneList none;
    Engine scratch(EngineConfig{}, services, none);
    ++scratch.buildDepth_;
    entry.build(scratch); // throws what the scene's content lacks (a missing asset)
    --scratch.buildDepth_;
    scratch.awaitingAwake_.clear();
}

// ---------------------------------------------------------------- the frame

void Engine::runFrame(const InputFrame& input) {
    input_ = input;
    runHooks(FramePhase::Input);
    runStarts();
    runUpdates();
    runDelayedCalls();
    runRoutines();
    runHooks(FramePhase::Animate);
    runTriggerContacts();
    destroyMarked();
    performSceneLoad();
    saveTouchedPreferences();
    ++frame_;
}

void Engine::runStarts() {
    std::vector<Component*> waiting = std::move(awaitingStart_);
    awaitingStart_.clear();
    for (Component* component : waiting) {
        if (component->destroyed_) continue;
        if (!component->awoken_ || !component->isActiveAndEnabled()) {
            awaitingStart_.push_back(component); // starts in the first frame it is active
            continue;
        }
        component->started_ = true;
        guarded(component, "start", [component] { component->start(); });
    }
}

void Engine::runUpdates() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (!component->started_ || !component->enabled_ || !component->object_->activeInHierarchy()) continue;
        guarded(component, "update", [component] { component->update(); });
    }
}

void Engine::runDelayedCalls() {
    const std::size_t count = delayedCalls_.size();
    const double now = time();
    for (std::size_t i = 0; i < count; ++i) {
        DelayedCall& entry = delayedCalls_[i];
        if (!entry.owner || entry.madeInFrame >= frame_ || now < entry.due - kTimeTolerance) continue;
        Component* owner = entry.owner;
        std::function<void()> call = std::move(entry.call);
        entry.owner = nullptr;
        guarded(owner, "delayed call", call);
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& entry) { return entry.owner == nullptr; });
}

void Engine::runRoutines() {
    const std::size_t count = routines_.size();
    const double now = time();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = routines_[i];
        if (!entry.owner) continue;
        const RoutineWait& wait = entry.handle.promise().wait;
        if (wait.frame > frame_ || now < wait.time - kTimeTolerance) continue;
        resume(entry);
    }
    std::erase_if(routines_, [](const RoutineEntry& entry) { return entry.owner == nullptr; });
}

void Engine::resume(RoutineEntry& entry) {
    // The entry may move while the routine runs (it can start other routines): work on copies.
    Routine::Handle root = entry.handle;
    Component* owner = entry.owner;
    resumeChain(root);
    if (!root.done()) return;
    if (std::exception_ptr error = root.promise().error) {
        guarded(owner, "routine", [error] { std::rethrow_exception(error); });
    }
    for (auto& each : routines_)
        if (each.handle == root) each.owner = nullptr;
    root.destroy();
}

void Engine::startRoutine(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return;
    Routine::promise_type& promise = handle.promise();
    promise.root = &promise;
    promise.engine = this;
    promise.innermost = handle;
    routines_.push_back({&owner, handle});
    RoutineEntry entry = routines_.back();
    resume(entry);
}

void Engine::scheduleCall(Component& owner, std::function<void()> call, float delaySeconds) {
    delayedCalls_.push_back({&owner, std::move(call), frame_, time() + exactSeconds(delaySeconds)});
}

void Engine::runHooks(FramePhase phase) {
    const std::size_t count = hooks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].owner) continue;
        Component* owner = hooks_[i].owner;
        std::function<void()> run = hooks_[i].run; // the list may grow while it runs
        guarded(owner, "frame hook", run);
    }
}

void Engine::addFrameHook(FramePhase phase, Component* owner, std::function<void()> hook) {
    hooks_.push_back({phase, owner, std::move(hook)});
}

void Engine::addScreenCollector(Component* owner, std::function<void(DrawList&)> collect,
                                std::function<int()> drawOrder) {
    screenCollectors_.push_back({owner, std::move(collect), std::move(drawOrder)});
}

void Engine::runTriggerContacts() {
    std::vector<HitArea*> live;
    bool anyTrigger = false;
    for (HitArea* area : hitAreas_)
        if (area->awoken_ && area->isActiveAndEnabled() && !area->destroyed_) {
            live.push_back(area);
            anyTrigger = anyTrigger || area->trigger;
        }
    if (!anyTrigger) {
        contacts_.clear();
        return;
    }
    std::vector<std::pair<HitArea*, HitArea*>> now;
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            HitArea* a = live[i];
            HitArea* b = live[j];
            if (!(a->trigger || b->trigger) || &a->object() == &b->object()) continue;
            if (a->overlaps(*b)) now.emplace_back(a, b);
        }
    for (auto [a, b] : now) {
        if (std::find(contacts_.begin(), contacts_.end(), std::make_pair(a, b)) != contacts_.end()) continue;
        auto notify = [this](HitArea* self, HitArea* other) {
            for (const auto& component : self->object().components()) {
                Component* c = component.get();
                guarded(c, "onTriggerEnter", [c, other] { c->onTriggerEnter(*other); });
            }
        };
        notify(a, b);
        notify(b, a);
    }
    contacts_ = std::move(now);
}

void Engine::saveTouchedPreferences() {
    PreferenceStore& store = preferenceStore();
    if (!store.dirty() || time() < nextSaveAttempt_) return;
    if (store.save()) {
        if (saveFailureReported_) log("preferences: saved again");
        saveFailureReported_ = false;
    } else {
        nextSaveAttempt_ = time() + 1.0; // a failing disk is retried once a second, not every frame
        if (!saveFailureReported_) {
            saveFailureReported_ = true;
            logError("preferences: could not save; the game keeps the values and tries again");
        }
    }
}

// ---------------------------------------------------------------- objects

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
    if (buildDepth_ == 0) awakePending();
    return *built;
}

void Engine::registerComponent(Component& component) {
    components_.push_back(&component);
    awaitingStart_.push_back(&component);
    if (auto* area = dynamic_cast<HitArea*>(&component)) hitAreas_.push_back(area);
    if (auto* camera = dynamic_cast<Camera*>(&component)) cameras_.push_back(camera);
    if (auto* renderer = dynamic_cast<Renderer*>(&component)) renderers_.push_back(renderer);
    if (buildDepth_ > 0) {
        awaitingAwake_.push_back(&component);
        return;
    }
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
    destroyPending_ = false;
    std::vector<SceneObject*> doomed;
    for (const auto& object : objects_)
        if (object->destroyed_) doomed.push_back(object.get());
    destroyNow(std::move(doomed));
}

void Engine::destroyNow(std::vector<SceneObject*> doomed) {
    if (doomed.empty()) return;
    std::unordered_set<SceneObject*> set(doomed.begin(), doomed.end());
    if (set.count(modal_)) modal_ = nullptr;
    for (SceneObject* object : doomed) {
        object->destroyed_ = true;
        for (const auto& component : object->components_) {
            Component* c = component.get();
            if (c->live_) {
                c->live_ = false;
                guarded(c, "onDisable", [c] { c->onDisable(); });
            }
            c->destroyed_ = true;
            if (c->awoken_) guarded(c, "onDestroy", [c] { c->onDestroy(); });
        }
    }
    for (SceneObject* object : doomed)
        for (const auto& component : object->components_) forgetComponent(component.get());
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
    for (auto it = dying.rbegin(); it != dying.rend(); ++it) it->reset();
}

void Engine::forgetComponent(Component* component) {
    eraseValue(components_, component);
    eraseValue(awaitingAwake_, component);
    eraseValue(awaitingStart_, component);
    if (auto* area = dynamic_cast<HitArea*>(component)) {
        eraseValue(hitAreas_, area);
        std::erase_if(contacts_, [area](const auto& pair) { return pair.first == area || pair.second == area; });
    }
    if (auto* camera = dynamic_cast<Camera*>(component)) eraseValue(cameras_, camera);
    if (auto* renderer = dynamic_cast<Renderer*>(component)) eraseValue(renderers_, renderer);
    for (auto& entry : routines_)
        if (entry.owner == component) {
            entry.owner = nullptr;
            entry.handle.destroy();
        }
    std::erase_if(routines_, [](const RoutineEntry& entry) { return entry.owner == nullptr; });
    for (auto& call : delayedCalls_)
        if (call.owner == component) call.owner = nullptr;
    std::erase_if(hooks_, [component](const Hook& hook) { return hook.owner == component; });
    std::erase_if(screenCollectors_, [component](const ScreenCollector& c) { return c.owner == component; });
}

void Engine::destroyAll() {
    std::vector<SceneObject*> everything;
    for (const auto& object : objects_) everything.push_back(object.get());
    destroyNow(std::move(everything));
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

// ---------------------------------------------------------------- scenes

bool Engine::loadScene(int index) {
    const SceneEntry* entry = scenes_.byIndex(index);
    if (!entry) {
        log("scene " + std::to_string(index) + " is not in the scene list");
        return false;
    }
    if (!requestedScene_) requestedScene_ = entry->index;
    return true;
}

bool Engine::loadScene(std::string_view name) {
    const SceneEntry* entry = scenes_.byName(name);
    if (!entry) {
        log("scene \"" + std::string(name) + "\" is not in the scene list");
        return false;
    }
    if (!requestedScene_) requestedScene_ = entry->index;
    return true;
}

void Engine::performSceneLoad() {
    if (!requestedScene_) return;
    const SceneEntry* entry = scenes_.byIndex(*requestedScene_);
    requestedScene_.reset();
    if (!entry) return;
    std::vector<SceneObject*> leaving;
    for (const auto& object : objects_)
        if (!object->survivesSceneLoad()) leaving.push_back(object.get());
    destroyNow(std::move(leaving));
    sceneIndex_ = entry->index;
    sceneName_ = entry->names.empty() ? std::string() : entry->names.front();
    record({{"type", "scene"}, {"index", sceneIndex_}, {"name", sceneName_}});
    if (!entry->title.empty()) platform().announce(entry->title);
    buildScene(*entry);
}

void Engine::buildScene(const SceneEntry& entry) {
    if (services_.assets) services_.assets->beginScene();
    const std::size_t firstBuilt = objects_.size();
    ++buildDepth_;
    try {
        entry.build(*this);
    } catch (const std::exception& error) {
        logError("scene \"" + sceneName_ + "\" could not be built: " + error.what());
    }
    --buildDepth_;
    dropCopiesOfKeptObjects(entry.index, firstBuilt);
    awakePending();
}

void Engine::dropCopiesOfKeptObjects(int sceneIndex, std::size_t firstBuilt) {
    std::vector<SceneObject*> kept;
    for (std::size_t i = 0; i < firstBuilt; ++i) {
        SceneObject* object = objects_[i].get();
        const bool keptRoot = !object->parent_ && object->keepOnLoad_ && !object->destroyed_;
        if (keptRoot && object->originScene_ == sceneIndex) kept.push_back(object);
    }
    std::vector<SceneObject*> copies;
    for (std::size_t i = firstBuilt; i < objects_.size(); ++i) {
        SceneObject* built = objects_[i].get();
        if (built->parent_) continue;
        built->originScene_ = sceneIndex;
        auto live = std::find_if(kept.begin(), kept.end(),
                                 [built](const SceneObject* each) { return each->name == built->name; });
        if (live == kept.end()) continue;
        kept.erase(live); // each kept object has one copy at most
        std::function<void(SceneObject*)> addTree = [&](SceneObject* object) {
            copies.push_back(object);
            for (SceneObject* child : object->children_) addTree(child);
        };
        addTree(built);
    }
    // The copies go before their awake, so the live object's Instance and state stay untouched.
    destroyNow(std::move(copies));
}

int Engine::sortingLayerIndex(const std::string& layer) const {
    const auto& layers = scenes_.sortingLayers;
    auto found = std::find(layers.begin(), layers.end(), layer);
    if (found != layers.end()) return static_cast<int>(found - layers.begin());
    auto fallback = std::find(layers.begin(), layers.end(), "Default");
    return fallback != layers.end() ? static_cast<int>(fallback - layers.begin()) : 0;
}

// ---------------------------------------------------------------- camera and picking

Camera* Engine::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* camera : cameras_) {
        if (!camera->isActiveAndEnabled() || camera->destroyed_) continue;
        if (camera->object().tag == "MainCamera") return camera;
        if (!first) first = camera;
    }
    return first;
}

Vec3 Engine::screenToWorld(Vec3 screenPoint) const {
    if (Camera* camera = mainCamera()) return camera->screenToWorld(screenPoint);
    return {(screenPoint.x / 800.0f * 2.0f - 1.0f) * 4.0f, (screenPoint.y / 1280.0f * 2.0f - 1.0f) * 6.4f,
            screenPoint.z - 10.0f};
}

Vec3 Engine::worldToScreen(Vec3 worldPoint) const {
    if (Camera* camera = mainCamera()) return camera->worldToScreen(worldPoint);
    return {(worldPoint.x / 4.0f + 1.0f) * 400.0f, (worldPoint.y / 6.4f + 1.0f) * 640.0f, worldPoint.z + 10.0f};
}

std::optional<PickHit> Engine::raycast(const Ray& ray, float maxDistance) const {
    std::optional<PickHit> nearest;
    for (HitArea* area : hitAreas_) {
        if (!area->awoken_ || area->destroyed_ || !area->isActiveAndEnabled()) continue;
        if (!pointerReaches(area->object())) continue;
        std::optional<float> distance = area->intersect(ray);
        if (!distance || *distance > maxDistance) continue;
        if (!nearest || *distance < nearest->distance) nearest = PickHit{area, *distance};
    }
    return nearest;
}

bool Engine::pointerReaches(const SceneObject& object) const {
    if (!modal_ || !modal_->activeInHierarchy()) return true;
    for (const SceneObject* at = &object; at; at = at->parent())
        if (at == modal_) return true;
    return false;
}

std::optional<PickHit> Engine::pick(Vec2 screenPoint, float maxDistance) const {
    Camera* camera = mainCamera();
    Ray ray = camera ? camera->screenPointToRay(screenPoint)
                     : Ray{screenToWorld({screenPoint.x, screenPoint.y, 0.0f}), {0.0f, 0.0f, 1.0f}};
    return raycast(ray, maxDistance);
}

// ---------------------------------------------------------------- services and events

std::int64_t Engine::clockTicks() const {
    if (config_.clock) return config_.clock();
    return static_cast<std::int64_t>(time() * 1000.0) + static_cast<std::int64_t>(config_.seed);
}

void Engine::record(nlohmann::ordered_json body) { events_.push_back({frame_, time(), std::move(body)}); }

void Engine::log(const std::string& line) {
    record({{"type", "log"}, {"text", line}});
    platform().writeLog(line);
}

void Engine::logError(const std::string& line) {
    record({{"type", "log"}, {"text", "error: " + line}});
    platform().writeError("error: " + line);
}

void Engine::playAtCamera(const SoundClip& clip, float volume) {
    record({{"type", "sound"}, {"clip", clip.id}, {"volume", jsonNumber(volume)}});
    if (clip.valid()) services_.audio->play(clip, volume);
    // A voice line's words reach those who read the screen rather than hear it.
    if (!clip.caption.empty()) platform().announce(clip.caption);
}

void Engine::openUrl(const std::string& url) {
    record({{"type", "url"}, {"url", url}});
    platform().openUrl(url);
}

void Engine::quit() {
    if (quitRequested_) return;
    if (!platform().canQuit()) {
        log("quit: there is no page to go back to; the game goes on");
        return;
    }
    quitRequested_ = true;
    record({{"type", "quit"}});
}

void Engine::guarded(const Component* component, const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        std::string where = component ? component->object().path() + " " + component->typeName() : "engine";
        logError(where + " " + what + ": " + error.what());
    } catch (...) {
        std::string where = component ? component->object().path() + " " + component->typeName() : "engine";
        logError(where + " " + what + ": unknown exception");
    }
}

// ---------------------------------------------------------------- drawing and dump

void Engine::collectDrawList(DrawList& list) const {
    list.clear();
    for (Renderer* renderer : renderers_)
        if (renderer->awoken_ && !renderer->destroyed_ && renderer->isActiveAndEnabled()) renderer->collect(list);
    list.sortWorld();
    if (const Camera* camera = mainCamera()) {
        list.cameraCentre = Vec2(camera->object().position());
        list.cameraHalfHeight = camera->orthographicSize;
        list.cameraHalfWidth = camera->orthographicSize * camera->aspect;
    }
    std::vector<std::pair<int, const ScreenCollector*>> shown;
    for (const auto& collector : screenCollectors_)
        if (collector.owner && collector.owner->isActiveAndEnabled())
            shown.emplace_back(collector.drawOrder ? collector.drawOrder() : 0, &collector);
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, collector] : shown) collector->collect(list);
}

std::uint64_t Engine::lookHash() const {
    ChangeHash hash;
    hash.add(objects_.size());
    for (const auto& owned : objects_) {
        const SceneObject& object = *owned;
        hash.add(&object).add(object.parent_).add(object.active_).add(object.destroyed_);
        hash.add(object.localPosition_).add(object.localEuler_).add(object.localScale_);
        hash.add(object.components_.size());
        for (const auto& component : object.components_) {
            hash.add(component->enabled_).add(component->awoken_).add(component->destroyed_);
            component->hashLook(hash);
        }
    }
    return hash.value();
}

void Engine::dumpObject(const SceneObject& object, nlohmann::ordered_json& objects) const {
    nlohmann::ordered_json entry;
    entry["path"] = object.path();
    entry["name"] = object.name;
    entry["tag"] = object.tag;
    entry["active"] = object.activeInHierarchy();
    entry["position"] = jsonVector(object.position());
    entry["scale"] = jsonVector(object.localScale());
    Vec3 euler = object.localEuler();
    entry["rotation"] = jsonNumber(euler.z);
    entry["euler"] = jsonVector(euler);
    for (const auto& component : object.components()) component->describe(entry);
    objects.push_back(std::move(entry));
    for (SceneObject* child : object.children()) dumpObject(*child, objects);
}

nlohmann::ordered_json Engine::dump() const {
    nlohmann::ordered_json out;
    out["frame"] = frame_;
    out["t"] = jsonNumber(time());
    out["scene"] = {{"index", sceneIndex_}, {"name", sceneName_}};
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (SceneObject* root : roots()) dumpObject(*root, objects);
    out["objects"] = std::move(objects);
    return out;
}
