#include "app/desktop/App.h"

#include "app/desktop/CommandLine.h"
#include "app/desktop/DesktopStartup.h"
#include "app/FrameDriver.h"
#include "app/desktop/Monkey.h"
#include "app/desktop/SceneChecks.h"
#include "app/desktop/SceneRequest.h"
#include "app/desktop/Script.h"
#include "app/desktop/ScriptRunner.h"
#include "app/desktop/TerminalText.h"
#include "app/desktop/WindowOpener.h"
#include "platform/common/FileDocumentStore.h"
#include "platform/common/FilePreferenceStore.h"
#include "platform/common/LanguageCode.h"
#include "engine/RegularFile.h"
#include "game/common/GameSettings.h"
#include "game/common/StoredValues.h"
#include "game/scenes/SceneTable.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessWindow.h"

#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#ifndef BRAINWHEEL_VERSION
#define BRAINWHEEL_VERSION "0"
#endif

namespace fs = std::filesystem;

namespace app {
namespace {

/// The assets folder beside the binary or a folder above it (the build copies it there), or where the
/// install put them (share/brainwheel/assets beside bin), else ./assets.
std::string findAssets(const char* argv0) {
    std::error_code error;
    // The link to the running binary is resolved first, so a start through a symbolic link or the
    // search path still finds the real folder. If that fails, argv0 is taken relative to the
    // current folder.
    fs::path exe = fs::canonical("/proc/self/exe", error);
    if (error) exe = fs::absolute(argv0, error);
    fs::path folder = exe.parent_path();
#ifdef BRAINWHEEL_INSTALLED_ASSETS
    // Worked out before the loop, which moves `folder` upward and would leave this path relative
    // to the wrong place.
    const fs::path installed = (folder / BRAINWHEEL_INSTALLED_ASSETS).lexically_normal();
#endif
    // Tries three folders at most: for /a/build/bin/brainwheel these are /a/build/bin, /a/build
    // and /a. A folder counts only if it holds settings.json, and the error_code form makes an
    // unreadable one a miss instead of an exception.
    for (int up = 0; up < 3 && !folder.empty(); ++up, folder = folder.parent_path())
        if (fs::is_regular_file(folder / "assets" / "settings.json", error)) return (folder / "assets").string();
#ifdef BRAINWHEEL_INSTALLED_ASSETS
    if (fs::is_regular_file(installed / "settings.json", error)) return installed.string();
#endif
    return "assets";
}

std::int64_t wallClockMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Returns the code it is given, so a caller can report and leave in one statement.
int fail(const std::string& message, int code = 1) {
    std::cerr << "brainwheel: " << printable(message) << '\n';
    return code;
}

} // namespace

std::string historyFileFor(const std::string& prefsFile) {
    const std::string suffix = ".json";
    const std::size_t slash = prefsFile.rfind('/');
    // Lengths are compared from the start of the file name, so dots and suffixes in folder names
    // play no part. In "x/prefs.json" the name starts at 2 and 12 > 2 + 5, so ".json" goes and
    // "x/prefs.history.json" results; "x/.json" has 7, which is not above 7.
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string stem = prefsFile;
    // "x/.json" keeps its name whole: only a name with something before ".json" loses it.
    if (stem.size() > nameStart + suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0)
        stem.resize(stem.size() - suffix.size());
    return stem + ".history.json";
}

int main(int argc, char** argv) { return run(argc, argv, SceneSource{makeSceneList, resetRunState}); }

int run(int argc, char** argv, const SceneSource& source) {
    std::string error;
    std::optional<Options> parsed = parseCommandLine(argc, argv, error);
    if (!parsed) {
        std::cerr << "brainwheel: " << printable(error) << "\n" << usageText();
        return 2;
    }
    const Options& options = *parsed;
    if (options.help) {
        std::cout << "Brain Wheel " << BRAINWHEEL_VERSION << ": six brain-training games on a wheel.\n"
                  << usageText();
        return 0;
    }
    if (options.version) {
        std::cout << "brainwheel " << BRAINWHEEL_VERSION << '\n';
        return 0;
    }

    const std::string assetsRoot = findAssets(argv[0]);
    GameSettings settings;
    try {
        settings = loadGameSettings(options.settings.empty() ? assetsRoot + "/settings.json" : options.settings);
    } catch (const SettingsError& bad) {
        return fail(bad.what());
    }

    std::vector<ScriptCommand> script;
    if (!options.script.empty()) {
        std::string reason;
        std::optional<std::string> text = readRegularFile(options.script, reason);
        if (!text) return fail("the script " + options.script + " cannot be read: " + reason, 2);
        std::optional<std::vector<ScriptCommand>> commands = parseScript(*text, error, options.dt);
        if (!commands) {
            std::cerr << printable(error) << '\n';
            return 2;
        }
        script = std::move(*commands);
    }

    SceneList scenes = source.makeScenes(settings);
    if (scenes.empty()) return fail("no game scenes are built into this version yet; nothing to show");

    // Services: a window (with sound and the system's services) unless headless. The window is made
    // first, so that its platform takes the lines of the files read while it opens.
    OpenedWindow opened;
    HeadlessWindow headlessWindow;
    HeadlessPlatform headlessPlatform(options.verbose);
    SilentAudio silence;
    Platform* platform = &headlessPlatform;
    AudioOutput* audio = &silence;
    std::string language = options.lang.empty() ? "en" : options.lang;
    std::ofstream frameStatsFile;
    if (!options.frameStats.empty()) {
        frameStatsFile.open(options.frameStats);
        if (!frameStatsFile) return fail("cannot write the frame stats " + options.frameStats);
    }
    std::optional<DesktopStartup> startup;
    if (!options.headless) {
        startup.emplace(); // before the window and the game's own threads
        if (!makeWindow(opened, error)) return fail(error);
        platform = opened.platform;
        audio = opened.audio;
    }
    platform->fixedDate = options.date; // records, the history and today's set read this day
    const bool windowed = opened.window != nullptr;
    Window& window = windowed ? *opened.window : headlessWindow;

    // Preferences: the file given, the player's own file in a window, memory only in headless runs.
    std::string prefsFile = options.prefs;
    if (prefsFile.empty() && windowed) prefsFile = opened.preferenceFolder(settings.appStoreId) + "prefs.json";
    std::unique_ptr<PreferenceStore> store;
    if (prefsFile.empty()) {
        store = std::make_unique<PreferenceStore>();
    } else {
        auto fileStore = std::make_unique<FilePreferenceStore>(
            prefsFile, [platform](const std::string& line) { platform->writeError(line); });
        if (!fileStore->refusal().empty())
            return fail("cannot keep the preferences in " + prefsFile + ": " + fileStore->refusal() +
                            "; it is left as it is (give the path of a file, or of none yet)",
                        2);
        store = std::move(fileStore);
    }
    stored_values::dropOddValues(*store, settings.rateKey, [platform](const std::string& line) {
        platform->writeError(line);
    });

    // The history of rounds: its own file beside the preference file (see historyFileFor).
    std::unique_ptr<DocumentStore> history;
    if (!prefsFile.empty())
        history = std::make_unique<FileDocumentStore>(historyFileFor(prefsFile), "history",
                                                      [platform](const std::string& line) { platform->writeError(line); });

    AssetLoader assets(assetsRoot);
    EngineServices services{platform, audio, store.get(), &assets, history.get()};
    // The scenes are checked while the system opens the window; a missing asset stops the game before
    // the window shows.
    SceneChecks checks(scenes, services, windowed);
    if (windowed) {
        WindowOptions windowOptions;
        windowOptions.width = options.windowWidth ? options.windowWidth : settings.windowWidth;
        windowOptions.height = options.windowHeight ? options.windowHeight : settings.windowHeight;
        windowOptions.renderer = options.renderer;
        windowOptions.assetsRoot = assetsRoot;
        windowOptions.storeWebHost = settings.storeWebHost;
        windowOptions.appIdentifier = settings.appStoreId;
        windowOptions.verbose = options.verbose;
        windowOptions.artCache = options.artCache;
        windowOptions.beforeShowing = [&checks, platform](std::string& missing) {
            missing = checks.finish(*platform);
            return missing.empty();
        };
        windowOptions.videoStarted = [&startup] { startup->videoStarted(); };
        if (!openWindow(windowOptions, opened, error)) return fail(error);
        if (frameStatsFile.is_open()) frameStatsFile << "# window_unix_ms " << wallClockMilliseconds() << '\n';
    } else if (std::string missing = checks.finish(*platform); !missing.empty()) {
        return fail(missing);
    }

    // The language: the one given, else the environment's as gettext reads it, else the system's own
    // (a phone's settings, where no locale variable is set).
    if (options.lang.empty()) {
        std::vector<std::string> wanted = environmentLanguages([](const char* name) { return std::getenv(name); });
        if (wanted.empty() && windowed) wanted = {opened.language};
        language = preferredLanguage(
            wanted, [&assetsRoot](const std::string& code) { return Translator::hasCatalogue(code, assetsRoot); });
    }

    EngineConfig config;
    config.frameSeconds = options.dt;
    config.language = language;
    config.languageGiven = !options.lang.empty();
    config.appIdentifier = settings.appStoreId;
    if (options.seed) {
        config.seed = *options.seed;
    } else if (windowed && options.script.empty()) {
        config.seed = static_cast<std::uint64_t>(wallClockMilliseconds());
        config.clock = wallClockMilliseconds;
    }

    std::ofstream traceFile;
    FrameDriver::TraceWriter trace;
    std::string traceFailure;
    if (!options.trace.empty()) {
        traceFile.open(options.trace);
        if (!traceFile) return fail("cannot write the trace " + options.trace);
        trace = [&traceFile, &traceFailure](const std::string& line) {
            // Each line reaches the file at once, so a run that is killed keeps every line up to its end.
            errno = 0;
            traceFile << line << '\n';
            traceFile.flush();
            if (traceFile) return true;
            traceFailure = errno ? std::strerror(errno) : "a write failed";
            return false;
        };
    }

    auto makeEngine = [&] { return std::make_unique<Engine>(config, services, scenes); };
    if (options.monkeyEvents) {
        std::optional<int> heldScene;
        if (!options.scene.empty()) {
            const SceneEntry* entry = sceneNamed(scenes, options.scene);
            if (!entry) return fail("no scene " + echoed(options.scene) + " in the scene list", 2);
            heldScene = entry->index;
        }
        MonkeyReport report =
            runMonkey(*options.monkeyEvents, config.seed, makeEngine, source.resetRunState, heldScene, trace);
        if (!traceFailure.empty()) return fail("cannot write the trace " + options.trace + ": " + traceFailure);
        std::cout << "monkey: " << report.events << " events, " << report.frames << " frames, " << report.sceneLoads
                  << " scene loads, " << report.restarts << " restarts, seed " << config.seed << '\n'
                  << "monkey: frames by scene: " << sceneShares(report) << '\n';
        return 0;
    }
    FrameDriver driver(window, makeEngine, trace);
    if (frameStatsFile.is_open()) driver.setFrameStats(&frameStatsFile);
    driver.boot();
    if (!options.date.empty()) driver.engine().record({{"type", "date"}, {"day", options.date}});
    // For a window size whose art was not made at build time: the later scenes' art, in the language
    // the game now speaks (the checks read the plain tree before it was known).
    std::vector<const Image*> ahead;
    for (const Image* image : checks.laterSceneImages()) ahead.push_back(&assets.inLanguage(*image));
    window.rasteriseAhead(ahead);
    if (!options.scene.empty() && !requestScene(driver.engine(), options.scene))
        return fail("no scene " + echoed(options.scene) + " in the scene list", 2);

    int code = 0;
    if (!driver.traceFailed()) {
        if (!options.script.empty()) code = runScript(driver, script);
        else driver.play(); // until the game quits or the window closes
    }
    if (store->dirty()) store->save(); // what a failed save left pending gets a last try
    if (driver.traceFailed()) return fail("cannot write the trace " + options.trace + ": " + traceFailure);
    return code;
}

} // namespace app
