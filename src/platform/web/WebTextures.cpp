/*
 * Each image has an entry with two slots: the texture being drawn and one still loading, where -1
 * means none. prepare, readyFor and texture start loads; poll, called repeatedly, moves a finished
 * load into the drawn slot and frees the one it replaces. Until then the old texture goes on being
 * drawn. Entries are keyed by the Image's address, so an Image must outlive its entry's load.
 */
#include "platform/web/WebTextures.h"

#include "platform/common/ArtDensity.h"
#include "platform/web/JsBridge.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {
enum TextureState { kLoading = 0, kReady = 1, kFailed = 2 };

} // namespace

WebTextures::~WebTextures() {
    for (auto& [image, entry] : entries_) {
        if (entry.id > 0) bw_texture_free(entry.id);
        if (entry.pendingId > 0) bw_texture_free(entry.pendingId);
    }
}

void WebTextures::setDensity(float density) {
    if (density > 0.0f) density_ = density;
}

void WebTextures::start(const Image& image, Entry& entry) {
    if (maxSize_ == 0) maxSize_ = std::max(256, bw_max_texture_size());
    // The longer side is capped at the largest texture size and the shape kept: 4096 x 1024 at
    // density 2 asks for 8192 x 2048, which a limit of 4096 halves to 4096 x 1024.
    float width = std::max(1.0f, image.width * density_), height = std::max(1.0f, image.height * density_);
    float shrink = std::min(1.0f, maxSize_ / std::max(width, height));
    entry.pendingId =
        bw_texture_load(image.file.c_str(), std::max(1, static_cast<int>(std::ceil(width * shrink))),
                        std::max(1, static_cast<int>(std::ceil(height * shrink))));
    // The density asked for is recorded, not the shrunken one, so a capped image does not look too
    // coarse and load again.
    entry.pendingDensity = density_;
}

void WebTextures::prepare(const std::vector<const Image*>& images) {
    for (const Image* image : images) {
        Entry& entry = entries_[image];
        // A load under way is left to finish even if the density has changed since; its own
        // density is compared again later.
        if (entry.failed || entry.pendingId >= 0 || !artNeedsRasterising(entry.density, density_)) continue;
        start(*image, entry);
    }
}

void WebTextures::keepOnly(const std::vector<const Image*>& images) {
    std::unordered_set<const Image*> kept(images.begin(), images.end());
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (kept.count(it->first)) {
            ++it;
            continue;
        }
        if (it->second.id > 0) bw_texture_free(it->second.id);
        if (it->second.pendingId > 0) bw_texture_free(it->second.pendingId);
        // Erasing also forgets a failure, so an image that comes back later is tried afresh.
        it = entries_.erase(it);
    }
}

bool WebTextures::poll() {
    bool replaced = false;
    for (auto& [image, entry] : entries_) {
        if (entry.pendingId < 0) continue;
        int state = bw_texture_state(entry.pendingId);
        if (state == kLoading) continue;
        if (state == kReady) {
            // Only a swap counts as replaced; an image's first texture does not.
            replaced = replaced || entry.id > 0;
            if (entry.id > 0) bw_texture_free(entry.id);
            entry.id = entry.pendingId;
            entry.density = entry.pendingDensity;
        } else {
            bw_texture_free(entry.pendingId);
            // A failed reload leaves the older texture in use. Only an image with nothing to show
            // is marked failed and logged.
            if (entry.id < 0) {
                entry.failed = true;
                if (log_) log_("cannot draw the image " + image->file);
            }
        }
        entry.pendingId = -1;
    }
    return replaced;
}

bool WebTextures::readyFor(const std::vector<const Image*>& images) {
    bool ready = true;
    for (const Image* image : images) {
        Entry& entry = entries_[image];
        // A failed image counts as ready, or it would hold the scene back for good. A texture of
        // another density is enough too.
        if (entry.failed || entry.id >= 0) continue;
        if (entry.pendingId < 0) start(*image, entry);
        ready = false;
    }
    return ready;
}

int WebTextures::texture(const Image& image) {
    Entry& entry = entries_[&image];
    entry.lastUsed = frame_;
    if (entry.failed) return -1;
    // An image the scene's preparation missed (made at run time): started now, drawn once it is there.
    if (entry.pendingId < 0 && artNeedsRasterising(entry.density, density_)) start(image, entry);
    return entry.id;
}

void WebTextures::releaseUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        // markUsedFrame moves frame_ on and texture stamps what is drawn after it, so with frame_
        // at 5 an image last stamped 4 goes. Loading entries stay, because only the entry knows
        // the pending id.
        if (entry.lastUsed != frame_ && entry.pendingId < 0) {
            if (entry.id > 0) bw_texture_free(entry.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}
