/*
 * Shares a list of images between a few worker threads and the caller, with each job's state,
 * guarded by one mutex, deciding who handles it. Workers claim queued jobs in order and store
 * their pixels; take() and takeFinished() hand those out, and take() also claims a job no worker
 * has begun. cancel() ends a batch, and start() calls it first, so two batches never overlap.
 */
#include "platform/sdl/ArtRasteriser.h"

#include <SDL.h>

#include <algorithm>

namespace {
/// Workers beside the renderer's thread, which rasterises too while it waits for the first frame's art.
int workerCount() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // Leaves one core for the renderer's thread: 4 cores give 3 workers, 2 give 1, and an unknown
    // count, reported as 0, still gives 1.
    return std::clamp(cores - 1, 1, 3);
}
} // namespace

ArtRasteriser::~ArtRasteriser() {
    cancel();
}

void ArtRasteriser::start(const std::vector<const Image*>& images, Rasterise rasterise) {
    cancel();
    if (images.empty()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        rasterise_ = std::move(rasterise);
        for (const Image* image : images) jobs_.push_back({image, State::Queued, {}});
    }
    const int workers = std::min<int>(workerCount(), static_cast<int>(images.size()));
    for (int i = 0; i < workers; ++i)
        workers_.emplace_back([this] {
            work();
            SDL_TLSCleanup(); // SDL's own data of this thread (an error text): SDL frees it only for its threads
        });
}

void ArtRasteriser::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        auto job = std::find_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.state == State::Queued; });
        if (job == jobs_.end()) return;
        job->state = State::Working;
        const Image& image = *job->image;
        // An index finds the job again after the unlocked stretch; jobs_ keeps its size until the
        // workers are joined.
        const std::size_t index = static_cast<std::size_t>(job - jobs_.begin());
        lock.unlock();
        Pixels pixels = rasterise_(image);
        lock.lock();
        jobs_[index].pixels = pixels;
        jobs_[index].state = State::Finished;
        finished_.notify_all();
    }
}

bool ArtRasteriser::take(const Image& image, Pixels& pixels) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto job = std::find_if(jobs_.begin(), jobs_.end(),
                            [&](const Job& j) { return j.image == &image && j.state != State::Taken; });
    if (job == jobs_.end()) return false;
    const std::size_t index = static_cast<std::size_t>(job - jobs_.begin());
    if (job->state == State::Queued) {
        // Marked before unlocking, so no worker claims the same image; these pixels go straight to
        // the caller and never into the job.
        job->state = State::Taken; // rasterised here rather than waited for
        lock.unlock();
        pixels = rasterise_(image);
        return true;
    }
    finished_.wait(lock, [&] { return jobs_[index].state == State::Finished; });
    pixels = jobs_[index].pixels;
    jobs_[index].state = State::Taken;
    return true;
}

bool ArtRasteriser::takeFinished(const Image*& image, Pixels& pixels) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Job& job : jobs_)
        if (job.state == State::Finished) {
            image = job.image;
            pixels = job.pixels;
            job.state = State::Taken;
            return true;
        }
    return false;
}

bool ArtRasteriser::busy() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.state != State::Taken; });
}

void ArtRasteriser::cancel() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Job& job : jobs_)
            if (job.state == State::Queued) job.state = State::Taken;
    }
    // Joined without the mutex, which a worker needs to store its result: holding it here would
    // deadlock.
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    // No job is Working after the joins, so surfaces left in Finished jobs have no other owner.
    for (Job& job : jobs_)
        if (job.state == State::Finished && job.pixels.surface) SDL_FreeSurface(job.pixels.surface);
    jobs_.clear();
}
