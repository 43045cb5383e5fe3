// Art that later scenes will ask for, rasterised ahead into the art kept on disk while the player is
// still in an earlier scene (the intro, a menu), so that on a first start at a window size whose art
// was not rasterised when the game was built, the next scene reads its pictures back instead of
// rasterising them before its first frame. One thread at a low priority, working only while the scene
// on screen has all of its own art; what is kept on disk already is passed by, and no pixels stay in
// memory.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ArtCache;

class ArtAhead {
  public:
    struct Picture {
        std::string file; ///< an SVG file
        int width = 0;    ///< the size it will be asked for, in pixels
        int height = 0;
    };

    explicit ArtAhead(ArtCache& cache) : cache_(cache) {}
    /// Stops after the picture in hand.
    ~ArtAhead();
    ArtAhead(const ArtAhead&) = delete;
    ArtAhead& operator=(const ArtAhead&) = delete;

    /// What to rasterise, in this order (replacing what was left); the work begins at the next resume.
    void plan(std::vector<Picture> pictures);
    /// Holds the work after the picture in hand (a scene is loading: its own art comes first).
    void pause();
    /// Goes on with the work.
    void resume();
    /// Whether pictures are left to do (for tests).
    bool pending();
    /// Waits until every planned picture is done, for tests.
    void finish();

  private:
    void work();

    ArtCache& cache_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Picture> pictures_;
    std::size_t next_ = 0;
    bool paused_ = true;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
