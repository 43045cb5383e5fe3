/*
 * Runs the game: boot opens scene 0, then each runFrame carries input through starts, updates,
 * delayed calls and routines to the scene change and the saves. Sounds, links, log lines and quits
 * asked for by the game are recorded as events, stamped with the frame and time, before they go on
 * to the services. Events pile up until drainEvents takes them. Component steps run inside
 * guarded, so an exception becomes a log line and the frame goes on.
 */
#include "engine/Engine.h"

#include "engine/core/JsonNumbers.h"
#include "engine/core/Trace.h"

// Made as a whole when even one service is not given, and owned by the engine, so the pointers
// into it last as long as the engine does.
struct Engine::DefaultServices {
    Platform platform;
    SilentAudio audio;
    MemoryPreferenceStore preferences;
    AssetLoader assets{"assets"};
    DocumentStore history;
};

// Fills only the empty places; a service the caller gave is kept. Null `defaults` means the set
// was already complete.
EngineServices Engine::withDefaults(EngineServices services, DefaultServices* defaults) {
    if (!defaults) return services;
    if (!services.platform) services.platform = &defaults->platform;
    if (!services.audio) services.audio = &defaults->audio;
    if (!services.preferences) services.preferences = &defaults->preferences;
    if (!services.assets) services.assets = &defaults->assets;
    if (!services.history) services.history = &defaults->history;
    return services;
}

namespace {
bool complete(const EngineServices& services) {
    return services.platform && services.audio && services.preferences && services.assets && services.history;
}
} // namespace

// ---------------------------------------------------------------- set-up

Engine::Engine(EngineConfig config, EngineServices services, SceneList scenes)
    : config_(std::move(config)),
      defaults_(complete(services) ? nullptr : std::make_unique<DefaultServices>()),
      services_(withDefaults(services, defaults_.get())), scenes_(std::move(scenes)),
      prefs_(*this, *services_.preferences),
      history_(*this, *services_.history, "history"), random_(config_.seed), scheduler_(*this) {
    focus_.ringColor = scenes_.focusRingColor;
    // Done in the body because it uses the services and the translator and may log, which needs
    // the members to be built.
    setLanguage(config_.language);
}

// Objects go here, while the engine's members still exist for them to use.
Engine::~Engine() { destroyAll(); }

void Engine::boot() {
    const SceneEntry* first = scenes_.byIndex(0);
    if (!first) {
        logError("the scene list has no scene 0");
        return;
    }
    if (scenes_.beforeFirstScene) scenes_.beforeFirstScene(*this);
    // When the language's assets are not at hand the scene is held back, not built with what there
    // is.
    firstSceneHeld_ = !languageAssetsAtHand();
    if (!firstSceneHeld_) buildFirstScene();
}

void Engine::buildFirstScene() {
    const SceneEntry* first = scenes_.byIndex(0);
    sceneIndex_ = first->index;
    sceneName_ = first->names.empty() ? std::string() : first->names.front();
    // Recorded before the build, so events from the scene's own construction follow it.
    record({{"type", "scene"}, {"index", sceneIndex_}, {"name", sceneName_}});
    buildScene(*first);
}

// ---------------------------------------------------------------- the frame

void Engine::runFrame(const InputFrame& input) {
    // The order below is part of the behaviour. Starts come before updates, so a component has
    // started by its first update; marked objects go only after all steps have run; the saves
    // follow the scene load, so they include what it wrote; and the frame number rises last, so
    // the whole frame's events carry the same one.
    input_ = focus_.apply(input);
    scheduler_.runHooks(FramePhase::Input);
    runStarts();
    runUpdates();
    scheduler_.runDelayedCalls();
    scheduler_.runRoutines();
    scheduler_.runHooks(FramePhase::Animate);
    picking_.runTriggerContacts(*this);
    destroyMarked();
    performSceneLoad();
    history_.saveWritten(time());
    prefs_.saveWritten(time());
    focus_.refresh();
    ++frame_;
}

void Engine::runStarts() {
    // The list is taken out first, so a component that joins it during a start() waits for the
    // next frame and does not disturb this loop.
    std::vector<Component*> waiting = std::move(awaitingStart_);
    awaitingStart_.clear();
    for (Component* component : waiting) {
        if (component->destroyed_) continue;
        if (!component->awoken_ || !component->isActiveAndEnabled()) {
            awaitingStart_.push_back(component); // starts in the first frame it is active
            continue;
        }
        // Set before the call, so a start() that throws is not run again and the component still
        // gets its updates.
        component->started_ = true;
        guarded(component, "start", [component] { component->start(); });
    }
}

void Engine::runUpdates() {
    // The count is fixed beforehand, so components added during an update are left for the next
    // frame. Indexing, unlike an iterator, survives the vector growing.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (!component->started_ || !component->enabled_ || !component->object_->activeInHierarchy()) continue;
        guarded(component, "update", [component] { component->update(); });
    }
}

void Engine::collectDrawList(DrawList& list) const {
    drawing_.collect(list, mainCamera());
    focus_.collect(list);
}

// ---------------------------------------------------------------- services and events

std::int64_t Engine::clockTicks() const {
    if (config_.clock) return config_.clock();
    // Without a clock the ticks follow game time and the seed, so a run can be repeated: time 2.5
    // with seed 7 gives 2507.
    return static_cast<std::int64_t>(time() * 1000.0) + static_cast<std::int64_t>(config_.seed);
}

void Engine::record(nlohmann::ordered_json body) { events_.push_back({frame_, time(), std::move(body)}); }

std::vector<TraceEvent> Engine::drainEvents() { return std::exchange(events_, {}); }

void Engine::log(const std::string& line) {
    record({{"type", "log"}, {"text", line}});
    platform().writeLog(line);
}

void Engine::setLanguage(const std::string& code) {
    if (std::string trouble = translator_.use(code, services_.assets->root()); !trouble.empty())
        logError(trouble + "; the texts stay in English");
    // Takes the language the translator really has, not `code`, so art and clips match the texts
    // when a catalogue cannot be used.
    services_.assets->setLanguage(translator_.catalogueLanguage());
    platform().languageChanged(translator_.catalogueLanguage());
}

void Engine::logError(const std::string& line) {
    record({{"type", "log"}, {"text", "error: " + line}});
    platform().writeError("error: " + line);
}

void Engine::playAtCamera(const SoundClip& clip, float volume) {
    // Recorded even for a clip without a file, which is then not played.
    record({{"type", "sound"}, {"clip", clip.id}, {"volume", jsonNumber(volume)}});
    if (clip.valid()) services_.audio->play(clip, volume);
    // A voice line's words reach those who read the screen rather than hear it.
    if (!clip.caption.empty()) platform().announce(tr(clip.caption));
}

void Engine::openUrl(const std::string& url) {
    record({{"type", "url"}, {"url", url}});
    platform().openUrl(url);
}

void Engine::quit() {
    // Later requests are ignored, so a quit is recorded once.
    if (quitRequested_) return;
    if (!platform().canQuit()) {
        log("quit: there is no page to go back to; the game goes on");
        return;
    }
    quitRequested_ = true;
    record({{"type", "quit"}});
}

// Null `component` stands for the engine itself in the log line.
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
