// Art rasterised ahead of later scenes: nothing is done before it is asked to go on; then every planned
// picture is kept on disk as a fresh rasterisation makes it, a picture kept already is neither made nor
// written again, and a file that is no SVG to be read is passed by.
#include "platform/common/ArtCache.h"
#include "platform/sdl/ArtAhead.h"
#include "platform/sdl/SvgPixels.h"
#include "support/ScratchFolder.h"

#include "engine/RegularFile.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

std::string art(const std::string& name) {
    return std::string(TEST_ASSETS) + "/art/" + name + ".svg";
}

std::string keyOf(const ArtAhead::Picture& picture) {
    std::string reason;
    return ArtCache::keyFor(*readRegularFile(picture.file, reason), picture.width, picture.height,
                            svgRasteriserName());
}

/// Whether the cache holds exactly the pixels a fresh rasterisation of `picture` gives.
bool keptAsRasterised(const ArtCache& cache, const ArtAhead::Picture& picture) {
    SDL_Surface* fresh = svgPixels(picture.file, picture.width, picture.height, nullptr);
    if (!fresh) return false;
    std::vector<std::uint32_t> kept;
    int width = 0, height = 0;
    const bool found = cache.find(keyOf(picture), [&](int w, int h) {
        width = w;
        height = h;
        kept.resize(std::size_t(w) * h);
        return static_cast<void*>(kept.data());
    });
    const bool same = found && width == fresh->w && height == fresh->h &&
                      std::memcmp(kept.data(), fresh->pixels, kept.size() * 4) == 0;
    SDL_FreeSurface(fresh);
    return same;
}

std::size_t filesIn(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) return 0;
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

} // namespace

TEST(ArtAhead, KeepsWhatLaterScenesAskForAndOnlyWhatIsNotKeptYet) {
    ScratchFolder scratch("art-ahead");
    const std::string folder = scratch / "art";
    ArtCache cache(folder, nullptr);
    const std::vector<ArtAhead::Picture> pictures = {
        {art("intro/background"), 90, 144},
        {art("menu/button_rate"), 40, 40},
        {art("pairs/background"), 180, 288},
    };
    // One is kept already (an earlier start made it): it must not be made again.
    SDL_FreeSurface(svgPixels(pictures[1].file, pictures[1].width, pictures[1].height, &cache));
    cache.flush();
    ASSERT_EQ(filesIn(folder), 1u);
    const std::string keptFile = folder + "/" + std::filesystem::directory_iterator(folder)->path().filename().string();
    struct stat before {};
    ASSERT_EQ(::stat(keptFile.c_str(), &before), 0);

    ArtAhead ahead(cache);
    std::vector<ArtAhead::Picture> planned = pictures;
    planned.push_back({scratch / "no such art.svg", 10, 10});
    ahead.plan(planned);
    EXPECT_TRUE(ahead.pending());
    EXPECT_EQ(filesIn(folder), 1u) << "work began before it was asked to go on";

    ahead.finish();
    cache.flush();
    EXPECT_FALSE(ahead.pending());
    for (const ArtAhead::Picture& picture : pictures) EXPECT_TRUE(keptAsRasterised(cache, picture)) << picture.file;
    EXPECT_EQ(filesIn(folder), pictures.size()) << "only the planned pictures are kept";
    struct stat after {};
    ASSERT_EQ(::stat(keptFile.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "a picture kept already was written again";
}
