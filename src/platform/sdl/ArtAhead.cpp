#include "platform/sdl/ArtAhead.h"

#include "platform/common/ArtCache.h"
#include "platform/sdl/SvgPixels.h"

#include <SDL.h>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

ArtAhead::~ArtAhead() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ArtAhead::plan(std::vector<Picture> pictures) {
    std::lock_guard<std::mutex> lock(mutex_);
    pictures_ = std::move(pictures);
    next_ = 0;
}

void ArtAhead::pause() {
    std::lock_guard<std::mutex> lock(mutex_);
    paused_ = true;
}

void ArtAhead::resume() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!paused_ || next_ >= pictures_.size()) return;
        paused_ = false;
        if (!thread_.joinable()) {
            try {
                thread_ = std::thread([this] { work(); });
            } catch (const std::exception&) {
                pictures_.clear(); // no thread to be had: each scene rasterises its own art as before
                return;
            }
        }
    }
    changed_.notify_all();
}

bool ArtAhead::pending() {
    std::lock_guard<std::mutex> lock(mutex_);
    return busy_ || next_ < pictures_.size();
}

void ArtAhead::finish() {
    resume();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !busy_ && next_ >= pictures_.size(); });
}

void ArtAhead::work() {
#ifdef __linux__
    // Below the game's own threads: the frames on screen and the scene's own art come first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || (!paused_ && next_ < pictures_.size()); });
        if (stopping_) break;
        if (cache_.unwritable()) { // nothing made here could be kept
            next_ = pictures_.size();
            changed_.notify_all();
            continue;
        }
        const Picture picture = pictures_[next_++];
        busy_ = true;
        lock.unlock();
        keepSvgPixels(picture.file, picture.width, picture.height, cache_);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
    lock.unlock();
    SDL_TLSCleanup(); // SDL's own data of this thread (an error text): SDL frees it only for its threads
}
