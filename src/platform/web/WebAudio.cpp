/*
 * Loads each clip file on its first request and keeps the number returned, so preparing and
 * playing share one load per name.
 */
#include "platform/web/WebAudio.h"

#include "platform/web/JsBridge.h"

void WebAudio::prepare(const std::vector<std::string>& files) {
    for (const std::string& file : files)
        clipId(file);
}

int WebAudio::clipId(const std::string& file) {
    auto found = ids_.find(file);
    if (found != ids_.end()) return found->second;
    return ids_.emplace(file, bw_audio_load(file.c_str())).first->second;
}

void WebAudio::play(const SoundClip& clip, float volume) {
    // Stops here so an invalid clip's file is never loaded or remembered.
    if (!clip.valid()) return;
    bw_audio_play(clipId(clip.file), volume);
}
