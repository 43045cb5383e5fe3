// Rasterises the game's art at the window sizes a new player most likely starts at, at build time, into
// a folder of kept art that is installed beside the assets: the very first start then reads its
// pictures back as every later start does, instead of rasterising them before its first frames.
//
// The pictures are the ones each scene hands its window before its first frame (the scenes are played
// headless through the game's own loop, the menu also with the rate-us window due), at the sizes the
// window asks for, through the same code and keys as the game's own kept art, and with them each
// language's own copy of such a picture (assets/lang/CODE/..., the words drawn in the art), so that a
// first start in any language finds its pictures kept. Pictures already in the folder are kept; files
// of art no scene asks for any more are removed.
//   bake_art ASSETS FOLDER WIDTHxHEIGHT...
#include "app/FrameDriver.h"
#include "engine/AssetLoader.h"
#include "engine/PreferenceStore.h"
#include "engine/RegularFile.h"
#include "game/common/GameSettings.h"
#include "game/scenes/SceneTable.h"
#include "platform/common/ArtCache.h"
#include "platform/common/ArtDensity.h"
#include "platform/common/Letterbox.h"
#include "platform/common/Sha256.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SvgPixels.h"

#include <SDL.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

namespace {

/// A window that draws nothing and only notes the pictures each scene asks to have ready.
class PictureListWindow final : public Window {
  public:
    std::set<const Image*> images;

    bool draws() const override { return true; }
    bool readInput(InputFrame& input) override {
        input = InputFrame{};
        return true;
    }
    void prepareScene(const std::vector<const Image*>& scene, const std::vector<std::string>&,
                      const DrawList&) override {
        images.insert(scene.begin(), scene.end());
    }
    bool needsRedraw() override { return false; }
    Presented present(const DrawList&) override { return Presented::Drawn; }
    void waitForNextFrame(double) override {}
    bool saveScreenshot(const std::string&, std::string& error) override {
        error = "nothing is drawn while the art is baked";
        return false;
    }
};

/// Every picture the scenes ask for, each scene loaded in turn after the intro; `store` is the run's
/// preferences (the rate-us window due or not).
void listScenePictures(const SceneList& scenes, AssetLoader& assets, PreferenceStore& store, Window& window) {
    HeadlessPlatform platform(false);
    SilentAudio silence;
    EngineServices services{&platform, &silence, &store, &assets};
    FrameDriver driver(window, [&] { return std::make_unique<Engine>(EngineConfig{}, services, scenes); });
    driver.boot(); // the intro
    for (const SceneEntry& entry : scenes.entries()) {
        if (entry.index == 0) continue;
        driver.engine().loadScene(entry.index);
        driver.step(InputFrame{});
    }
    resetRunState();
}

struct Ask {
    std::string file;
    int width = 0;
    int height = 0;
    bool operator<(const Ask& other) const {
        return std::tie(file, width, height) < std::tie(other.file, other.width, other.height);
    }
};

bool parseSize(const std::string& text, int& width, int& height) {
    char extra = 0;
    return std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &extra) == 2 && width >= 100 && height >= 100 &&
           width <= 8192 && height <= 8192;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

/// Removes the kept pictures in `folder` that are none of `wanted` (file names).
void removeOthers(const std::string& folder, const std::set<std::string>& wanted) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (endsWith(name, ".art") && !wanted.count(name)) ::unlinkat(::dirfd(dir), name.c_str(), 0);
    }
    ::closedir(dir);
}

/// `file` (a picture of the plain tree under `root`) and the copies of it that languages draw instead,
/// root/lang/CODE/<its path under root>.
std::vector<std::string> withLanguageCopies(const std::string& root, const std::string& file) {
    namespace fs = std::filesystem;
    std::vector<std::string> files{file};
    const fs::path relative = fs::path(file).lexically_relative(root);
    std::error_code error;
    if (relative.empty() || *relative.begin() == ".." || *relative.begin() == "lang") return files;
    for (const auto& language : fs::directory_iterator(fs::path(root) / "lang", error)) {
        const fs::path copy = language.path() / relative;
        if (fs::is_regular_file(copy, error)) files.push_back(copy.string());
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: bake_art ASSETS FOLDER WIDTHxHEIGHT...\n";
        return 2;
    }
    const std::string assetsRoot = argv[1], folder = argv[2];
    std::vector<std::pair<int, int>> sizes;
    for (int i = 3; i < argc; ++i) {
        int width = 0, height = 0;
        if (!parseSize(argv[i], width, height)) {
            std::cerr << "bake_art: a window size is WIDTHxHEIGHT between 100 and 8192, not \"" << argv[i] << "\"\n";
            return 2;
        }
        sizes.emplace_back(width, height);
    }

    std::set<Ask> asks; // each picture at each size, once
    try {
        const GameSettings settings = loadGameSettings(assetsRoot + "/settings.json");
        const SceneList scenes = makeSceneList(settings);
        AssetLoader assets(assetsRoot);
        PictureListWindow window;
        PreferenceStore fresh, rateDue; // a first start, and one at which the rate-us window shows
        rateDue.setInt(settings.rateKey, 9);
        listScenePictures(scenes, assets, fresh, window);
        listScenePictures(scenes, assets, rateDue, window);
        for (auto [width, height] : sizes) {
            const float density = fitDesignFrame(width, height).scale;
            for (const Image* image : window.images)
                if (endsWith(image->file, ".svg"))
                    for (const std::string& file : withLanguageCopies(assetsRoot, image->file))
                        asks.insert({file, artPixels(image->width, density), artPixels(image->height, density)});
        }
    } catch (const std::exception& error) {
        std::cerr << "bake_art: " << error.what() << '\n';
        return 1;
    }

    std::string failure;
    ArtCache cache(folder, [&failure](const std::string& line) { failure = line; });
    const std::vector<Ask> list(asks.begin(), asks.end());
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::set<std::string> wanted;
    std::vector<std::string> refused;
    auto work = [&] {
        for (std::size_t i; (i = next++) < list.size();) {
            const Ask& ask = list[i];
            SDL_Surface* pixels = svgPixels(ask.file, ask.width, ask.height, &cache);
            std::string reason;
            const std::optional<std::string> bytes = readRegularFile(ask.file, reason);
            std::lock_guard<std::mutex> lock(mutex);
            if (!pixels || !bytes) {
                refused.push_back(ask.file + ": " + (pixels ? reason : SDL_GetError()));
            } else {
                wanted.insert(sha256Hex(ArtCache::keyFor(*bytes, ask.width, ask.height, svgRasteriserName())) +
                              ".art");
            }
            SDL_FreeSurface(pixels);
        }
        SDL_TLSCleanup();
    };
    std::vector<std::thread> threads;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (unsigned i = 0; i < count; ++i) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
    cache.flush();
    // The cache drops a picture when its writes in hand are already many: those go again, one by one.
    for (const Ask& ask : list) {
        std::string reason;
        const std::optional<std::string> bytes = readRegularFile(ask.file, reason);
        if (!bytes) continue; // said above
        std::vector<std::uint32_t> room;
        const auto take = [&room](int width, int height) {
            room.resize(std::size_t(width) * std::size_t(height));
            return static_cast<void*>(room.data());
        };
        if (cache.find(ArtCache::keyFor(*bytes, ask.width, ask.height, svgRasteriserName()), take)) continue;
        SDL_FreeSurface(svgPixels(ask.file, ask.width, ask.height, &cache));
        cache.flush();
    }
    for (const std::string& line : refused) std::cerr << "bake_art: " << line << '\n';
    if (!failure.empty()) std::cerr << "bake_art: " << failure << '\n';
    if (!refused.empty() || !failure.empty()) return 1;
    removeOthers(folder, wanted);
    std::cout << "bake_art: " << list.size() << " pictures for " << sizes.size() << " window sizes in " << folder
              << '\n';
    return 0;
}
