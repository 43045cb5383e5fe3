// Reads the game's assets from the assets folder: images (SVG or PNG, logical size from the file's
// header) and sound clips (Ogg Opus, length and words from the comment header). Everything loaded stays cached for the run.
// A missing or unreadable asset throws AssetError naming the file.
// A language may have its own copy of an asset (art with words drawn in it, spoken clips) under
// lang/<code>/ with the same path: while that language is in use, its copy is the one read.
#pragma once

#include "engine/Audio.h"
#include "engine/drawing/Image.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a sound clip's header tells: how long the game waits on it, and the words of a voice clip.
struct ClipHeader {
    float length = 0.0f;  ///< seconds
    std::string caption;  ///< empty for an effect
};

class AssetLoader {
public:
    explicit AssetLoader(std::string root);
    const std::string& root() const { return root_; }

    /// From now on an asset is read from lang/<code>/ where that language has its own copy ("ru"); "en"
    /// or "" reads the plain tree. What was already read stays cached for when the language comes back.
    void setLanguage(const std::string& code);
    const std::string& language() const { return language_; }

    /// The image at `path` under the assets folder, without extension ("art/ui/panel"): .svg or .png.
    const Image& image(const std::string& path);
    SpritePtr sprite(const std::string& path) { return wholeSprite(image(path)); }
    /// `image` as the language in use has it (its own copy where it has one), not counted as asked for by
    /// the scene being built; `image` itself when that copy cannot be read.
    const Image& inLanguage(const Image& image);
    /// Every image in the folder `path` ("Numbers"), in the numeric order of their file names.
    std::vector<SpritePtr> spritesIn(const std::string& path);
    /// The Ogg Opus clip at `path` under the assets folder, without extension (.opus), carrying the id `id`.
    SoundClip clip(const std::string& path, const std::string& id);
    /// A file under the assets folder that must exist (fonts, settings); returns its full path.
    std::string file(const std::string& relativePath) const;

    /// Starts the list of what a scene asks for (the engine calls it before it builds a scene): the
    /// images and clips asked for from then on, cached or not, are the scene's, so a backend can have
    /// them ready before the scene's first frame rather than load them in the middle of its play.
    void beginScene();
    const std::vector<const Image*>& sceneImages() const { return sceneImages_; }
    /// The sound files of the scene's clips.
    const std::vector<std::string>& sceneClipFiles() const { return sceneClipFiles_; }

private:
    void noteSceneImage(const Image& image);
    /// The file of `path` + one of `extensions` in the language's folder if it has one, else in the plain
    /// tree; empty when neither has it.
    std::string chooseFile(const std::string& path, std::initializer_list<const char*> extensions) const;
    const Image& loadImage(const std::string& path);

    std::string root_;
    std::string language_;  ///< empty for English, the plain tree
    std::map<std::string, std::unique_ptr<Image>> images_;  ///< by file
    std::map<std::string, const Image*> lookups_;           ///< by language and asked-for path
    std::map<std::string, ClipHeader> clipHeaders_;
    std::vector<const Image*> sceneImages_;
    std::unordered_set<const Image*> sceneImageSet_;
    std::vector<std::string> sceneClipFiles_;
    std::unordered_set<std::string> sceneClipSet_;
};

/// Logical size of an SVG (its width and height attributes) or PNG (its header); throws AssetError.
void readImageSize(const std::string& file, int& width, int& height);
/// The header of an Ogg Opus clip: its length from the comment LENGTH=<samples>/<rate> (the clip as it
/// was made, exact to the sample, where the stream's own end is rounded to 48 kHz frames) and its words
/// from CAPTION=...; throws AssetError naming the file.
ClipHeader readClipHeader(const std::string& file);
