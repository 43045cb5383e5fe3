// Scene loading: a load is requested during a frame and performed at its end (step 8): every object not
// kept on loads goes, the new scene is built and its components awake. A kept object whose own scene
// loads again is not made twice: the new root of that name goes before its awake.
#include "engine/Engine.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {
/// The longest a scene waits for its language's own art and voices before the English ones stand in.
constexpr double kLanguageWaitSeconds = 10.0;
} // namespace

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

void Engine::checkScene(const SceneEntry& entry, EngineServices services) {
    SceneList none;
    // In the loader's language, which a check in the middle of a game (the web page's, in idle time) must
    // leave as it was, for the loader and for the platform.
    EngineConfig config;
    if (services.assets && !services.assets->language().empty()) config.language = services.assets->language();
    Engine scratch(config, services, none);
    ++scratch.buildDepth_;
    entry.build(scratch); // throws what the scene's content lacks (a missing asset)
    --scratch.buildDepth_;
    scratch.awaitingAwake_.clear();
}

bool Engine::languageAssetsAtHand() {
    const std::string& language = translator_.catalogueLanguage();
    const LanguageAssets state = platform().languageAssets(language);
    if (state == LanguageAssets::ready) {
        languageWaits_ = 0;
        return true;
    }
    // Once a language's assets failed to come, later loads go on at once rather than wait again.
    const bool waitedEnough = static_cast<double>(languageWaits_) * config_.frameSeconds >= kLanguageWaitSeconds;
    if (state == LanguageAssets::coming && languageGivenUp_ != language && !waitedEnough) {
        ++languageWaits_;
        return false;
    }
    languageWaits_ = 0;
    if (languageGivenUp_ != language) {
        languageGivenUp_ = language;
        log("language " + language + ": its own art and voices are not at hand; the English ones stand in");
    }
    return true;
}

void Engine::performSceneLoad() {
    if (firstSceneHeld_) {
        firstSceneHeld_ = !languageAssetsAtHand();
        if (!firstSceneHeld_) buildFirstScene();
        return;
    }
    if (!requestedScene_ || !languageAssetsAtHand()) return;
    const SceneEntry* entry = scenes_.byIndex(*requestedScene_);
    requestedScene_.reset();
    if (!entry) return;
    std::vector<SceneObject*> leaving;
    for (const auto& object : objects_)
        if (!object->survivesSceneLoad()) leaving.push_back(object.get());
    destroyNow(std::move(leaving));
    focus_.sceneLoaded();
    sceneIndex_ = entry->index;
    sceneName_ = entry->names.empty() ? std::string() : entry->names.front();
    record({{"type", "scene"}, {"index", sceneIndex_}, {"name", sceneName_}});
    if (!entry->title.empty()) platform().announce(tr(entry->title));
    buildScene(*entry);
}

void Engine::buildScene(const SceneEntry& entry) {
    services_.assets->beginScene();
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
    // The copies go before their awake, so the live object stays the one found and its state stays untouched.
    destroyNow(std::move(copies));
}

int Engine::sortingLayerIndex(const std::string& layer) const {
    const auto& layers = scenes_.sortingLayers;
    auto found = std::find(layers.begin(), layers.end(), layer);
    if (found != layers.end()) return static_cast<int>(found - layers.begin());
    auto fallback = std::find(layers.begin(), layers.end(), "Default");
    return fallback != layers.end() ? static_cast<int>(fallback - layers.begin()) : 0;
}
