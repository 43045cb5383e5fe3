// The engine: owns the scene objects, runs frames in a fixed order, loads scenes from the scene list,
// schedules routines and delayed calls, picks, and reaches the platform's services.
//
// One frame (runFrame), always in this order:
//   1. take the frame's input (a key or pad button becomes the press or back key it stands for,
//      focus/KeyFocus); input hooks run (the UI reads the pointer here)
//   2. start() of every component that has not started and is active and enabled
//   3. update() of every active, enabled component, in creation order
//   4. delayed calls that are due; then routines whose wait is over, in the order they were started
//   5. animate hooks run (animation controllers, particles)
//   6. trigger contacts that began this frame
//   7. objects marked for destruction are destroyed
//   8. a requested scene load: every object not kept on loads goes, the new scene is built (awake); a kept
//      object whose own scene loads again is not made twice: the new root of that name goes before its awake.
//      A load (the first scene's build too) waits while the language's own art and voices are still on their
//      way (Platform::languageAssets), the scene before it playing on, for a few seconds at most
//   9. the history and the stored preferences are saved if anything was written; the focus follows its
//      control; the frame's events are ready to drain
// Time: frame n lasts dt and its time is n * dt (kept in double). A wait of s seconds begun in frame f
// ends in the first later frame n with time(n) >= time(f) + s (core/FrameTime.h).
//
// The engine is this one front; its parts live beside it: the scheduler (core/Scheduler), the preference
// front (core/Preferences), cameras and picking (picking/Picking), the draw list (drawing/DrawCollector)
// and the change hash (drawing/LookHashes.cpp); object lifetime (EngineObjects.cpp), scene loading
// (EngineScenes.cpp) and the scene dump (EngineDump.cpp).
#pragma once

#include "engine/AssetLoader.h"
#include "engine/Audio.h"
#include "engine/DocumentStore.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/core/DocumentSaver.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/SceneList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/drawing/DrawCollector.h"
#include "engine/focus/KeyFocus.h"
#include "engine/picking/Picking.h"
#include "engine/text/Translator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TraceEvent;

/// A recipe for an object (and its children) that code copies at run time, as a scene defines it.
struct Template {
    std::function<SceneObject&(Engine&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

/// The services an engine runs against; the backend owns them and they outlive the engine.
struct EngineServices {
    Platform* platform = nullptr;
    AudioOutput* audio = nullptr;
    PreferenceStore* preferences = nullptr;
    AssetLoader* assets = nullptr;
    /// The history of finished rounds; none: one in memory, the engine's own.
    DocumentStore* history = nullptr;
};

struct EngineConfig {
    double frameSeconds = 1.0 / 60.0;
    std::uint64_t seed = 0;
    /// The language the texts read in ("en", "ru-RU"): the system's, or the one the run was given.
    std::string language = "en";
    /// The run was given its language (--lang): the game keeps to it whatever the player chose before.
    bool languageGiven = false;
    std::string appIdentifier; ///< the app's own store identifier, from its settings
    /// Milliseconds of a clock that code seeds generators from; empty: the run's time offset by the seed.
    std::function<std::int64_t()> clock;
};

class Engine {
public:
    Engine(EngineConfig config, EngineServices services, SceneList scenes);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- running
    /// Builds scene 0; its components start in the first frame (or, while the language's own assets
    /// are on their way, in the frame after the one that builds it).
    void boot();
    void runFrame(const InputFrame& input);
    /// Destroys every object, the kept ones too (a restart or the end of the game).
    void destroyAll();

    // --- time
    long long frame() const { return frame_; }
    double time() const { return static_cast<double>(frame_) * config_.frameSeconds; }
    float deltaTime() const { return static_cast<float>(config_.frameSeconds); }
    double frameSeconds() const { return config_.frameSeconds; }
    /// How many of the coming frames (the next one first, at most `limit`) run no start, delayed call,
    /// routine, destruction or scene load: 0 when the next frame runs one. Updates and animation hooks
    /// run in every frame whatever this says.
    long long framesUntilDue(long long limit) const;

    // --- objects
    SceneObject& createObject(std::string name = "object", SceneObject* parent = nullptr);
    /// A copy of `recipe` at a world position, under `parent`; its components awake once it is whole.
    SceneObject& instantiate(const Template& recipe, Vec3 worldPosition, SceneObject* parent = nullptr);
    /// Roots in hierarchy order: the kept ones first, then the scene's, each in creation order.
    std::vector<SceneObject*> roots() const;
    /// Every object depth-first in hierarchy order.
    std::vector<SceneObject*> allObjects() const;
    /// A path ("RateUs/3") names one object exactly; a bare name the first active object of that name.
    SceneObject* find(std::string_view nameOrPath) const;
    std::vector<SceneObject*> findWithTag(std::string_view tag) const;
    /// The first made component of type T that is left, on an active object or not (one whose object is
    /// marked for destruction is gone already); nullptr when there is none. Components find each other
    /// through this, so no reference outlives the scene (or the kept object) that holds its target.
    template <class T> T* findComponent() const;
    std::size_t objectCount() const { return objects_.size(); }

    // --- scenes
    const SceneList& scenes() const { return scenes_; }
    /// Requests a load at the end of the frame; false (with a log line) if the scene is not in the list.
    bool loadScene(int index);
    bool loadScene(std::string_view name);
    int sceneIndex() const { return sceneIndex_; }
    const std::string& sceneName() const { return sceneName_; }
    int sortingLayerIndex(const std::string& layer) const;
    /// Builds a scene on its own, without awake, to check its content loads (assets present).
    static void checkScene(const SceneEntry& entry, EngineServices services);

    // --- input and picking
    const InputFrame& input() const { return input_; }
    Camera* mainCamera() const { return picking_.mainCamera(); }
    Vec3 screenToWorld(Vec3 screenPoint) const { return picking_.screenToWorld(screenPoint); }
    Vec3 worldToScreen(Vec3 worldPoint) const { return picking_.worldToScreen(worldPoint); }
    /// The nearest enabled hit area of an active object on the ray, within `maxDistance`.
    std::optional<PickHit> raycast(const Ray& ray, float maxDistance) const {
        return picking_.raycast(ray, maxDistance);
    }
    /// raycast from the main camera through a screen point.
    std::optional<PickHit> pick(Vec2 screenPoint, float maxDistance) const {
        return picking_.pick(screenPoint, maxDistance);
    }
    /// While `object` is active, it alone takes the pointer: picks see only its own hit areas (its
    /// children's too) and only canvases inside it read presses, so a window over the scene keeps every
    /// press from what lies beneath, wherever it stands. nullptr (or the object gone) lets presses
    /// through again.
    void setModal(SceneObject* object) { picking_.setModal(object); }
    SceneObject* modal() const { return picking_.modal(); }
    /// Whether a press may reach `object`: no modal object is up, or `object` is inside it.
    bool pointerReaches(const SceneObject& object) const { return picking_.pointerReaches(object); }
    const Picking& picking() const { return picking_; }
    /// The focus that keys and game pads move and press (focus/KeyFocus.h).
    KeyFocus& keyFocus() { return focus_; }
    const KeyFocus& keyFocus() const { return focus_; }

    // --- services
    Random& random() { return random_; }
    AssetLoader& assets() { return *services_.assets; }
    Preferences& prefs() { return prefs_; }
    PreferenceStore& preferenceStore() { return *services_.preferences; }
    DocumentStore& historyStore() { return *services_.history; }
    Platform& platform() { return *services_.platform; }
    const EngineConfig& config() const { return config_; }
    /// Milliseconds of the clock that seeds generators (see EngineConfig::clock).
    std::int64_t clockTicks() const;
    void setClock(std::function<std::int64_t()> clock) { config_.clock = std::move(clock); }

    // --- language
    /// The language the player reads: the config's at first, then the one setLanguage was given.
    const std::string& language() const { return translator_.language(); }
    /// Every text looked up from now on reads in `code`'s language (English where its catalogue is
    /// missing; a damaged one is logged). What shows keeps its words until it is written again.
    void setLanguage(const std::string& code);
    const Translator& translator() const { return translator_; }
    /// `text` in the player's language.
    std::string tr(const std::string& text) const { return translator_.messages().translate(text); }
    /// The form for `n` of a text that counts (`singular` for English's 1), with n filled in for its %d.
    std::string trn(const std::string& singular, const std::string& plural, long n) const {
        return translator_.messages().trn(singular, plural, n);
    }
    /// The player's texts, for code that is handed them rather than the engine.
    const MessageCatalogue& texts() const { return translator_.messages(); }

    void log(const std::string& line);
    void logError(const std::string& line);
    /// Plays a clip once from the main camera's position.
    void playAtCamera(const SoundClip& clip, float volume = 1.0f);
    void openUrl(const std::string& url);
    void quit();
    bool quitRequested() const { return quitRequested_; }

    // --- events
    void record(nlohmann::ordered_json body);
    /// The events since the last drain, in order.
    std::vector<TraceEvent> drainEvents();
    const std::vector<TraceEvent>& pendingEvents() const { return events_; }

    // --- drawing
    /// The frame's draw list: the world, the screen UI, and the focus ring over them when it shows.
    void collectDrawList(DrawList& list) const;
    /// A hash of everything the draw list is made from (transforms, activation, what each component
    /// draws), found without making the list: while it stays the same, so does the list.
    std::uint64_t lookHash() const;
    /// Screen-space drawing (the UI canvas) registers here; called after the world renderers, by
    /// ascending `drawOrder` (none: 0), equal orders in registration order.
    void addScreenCollector(Component* owner, std::function<void(DrawList&)> collect,
                            std::function<int()> drawOrder = {}) {
        drawing_.addScreenCollector(owner, std::move(collect), std::move(drawOrder));
    }

    // --- hooks for engine systems (UI input, animation, particles); dropped with their owner
    void addFrameHook(FramePhase phase, Component* owner, std::function<void()> hook) {
        scheduler_.addHook(phase, owner, std::move(hook));
    }

    // --- dump
    nlohmann::ordered_json dump() const;

    // --- used by components and objects
    void startRoutine(Component& owner, Routine routine) { scheduler_.startRoutine(owner, std::move(routine)); }
    void scheduleCall(Component& owner, std::function<void()> call, float delaySeconds) {
        scheduler_.scheduleCall(owner, std::move(call), delaySeconds);
    }
    void registerComponent(Component& component);
    void markDestroyed(SceneObject& object);
    void activeChanged(SceneObject& object);
    /// Runs `step`, logging an exception thrown by it with the object's and component's names.
    void guarded(const Component* component, const char* what, const std::function<void()>& step);

private:
    struct DefaultServices;
    static EngineServices withDefaults(EngineServices services, DefaultServices* defaults);

    void runStarts();
    void runUpdates();
    void destroyMarked();
    void performSceneLoad();
    void buildFirstScene();
    /// Whether a scene may be built now in the player's language: its own assets are at hand, cannot
    /// come, or were waited for long enough (then the English ones stand in, said once in the log).
    bool languageAssetsAtHand();
    void buildScene(const SceneEntry& entry);
    void dropCopiesOfKeptObjects(int sceneIndex, std::size_t firstBuilt);
    void awakePending();
    void destroyNow(std::vector<SceneObject*> doomed);
    void forgetComponent(Component* component);

    EngineConfig config_;
    /// Services the caller left out (a bench, a scratch engine) are this engine's own.
    std::unique_ptr<DefaultServices> defaults_;
    EngineServices services_;
    SceneList scenes_;
    Preferences prefs_;
    DocumentSaver history_;
    Random random_;
    Translator translator_;
    long long frame_ = 0;
    InputFrame input_;

    std::vector<std::unique_ptr<SceneObject>> objects_; ///< roots and children, creation order
    std::vector<Component*> components_;                ///< creation order
    std::vector<Component*> awaitingAwake_;
    std::vector<Component*> awaitingStart_;
    Scheduler scheduler_;
    Picking picking_;
    DrawCollector drawing_;
    KeyFocus focus_{*this};
    int buildDepth_ = 0;
    bool destroyPending_ = false;
    std::optional<int> requestedScene_;
    bool firstSceneHeld_ = false;   ///< boot waits for the language's assets
    long long languageWaits_ = 0;   ///< frames the load in hand has waited for them
    std::string languageGivenUp_;   ///< the language whose assets did not come (its English stand-ins said)
    int sceneIndex_ = -1;
    std::string sceneName_;
    bool quitRequested_ = false;
    std::vector<TraceEvent> events_;
};

template <class T> T* Engine::findComponent() const {
    for (Component* each : components_)
        if (T* found = dynamic_cast<T*>(each); found && !found->object().destroyed()) return found;
    return nullptr;
}
