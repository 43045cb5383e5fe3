// An animation clip: keyframed tracks on properties of an object or of its children (by a path relative
// to the object that plays it), and events at clip times that call named operations. A clip loops or
// holds its last frame. Times are seconds of clip time.
//
//   AnimationClip turnUp;
//   turnUp.keys("", AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.15f, 0.0f}, {0.3f, 1.0f}})
//         .active("Face", {{0.0f, false}, {0.15f, true}})
//         .event(0.3f, "f_SetBoxColAn", "false");
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/drawing/Image.h"

#include <string>
#include <utility>
#include <vector>

/// What a track writes. Position is a Panel's anchored position on UI objects, the local position
/// elsewhere; scale is the local scale; rotation the local Euler z (degrees); colour that of a SpriteView,
/// a UI graphic or a WorldText; sprite that of a SpriteView or a UiImage; active the object's flag.
enum class AnimatedProperty {
    PositionX, PositionY, PositionZ,
    ScaleX, ScaleY, ScaleZ,
    RotationZ,
    ColorR, ColorG, ColorB, ColorA,
    Active, ///< on while the last key at or before the clip time is >= 0.5
    Sprite, ///< each key's sprite holds until the next key
};

struct SpriteKey {
    float time = 0.0f;
    SpritePtr sprite;
};

struct AnimationTrack {
    std::string path; ///< relative to the playing object ("" = itself, "Face/Back" = a grandchild)
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;           ///< every property but Sprite
    std::vector<SpriteKey> sprites; ///< Sprite, sorted by time
};

/// A call at a clip time of a named operation, with one argument (the field its operation takes).
struct AnimationEvent {
    float time = 0.0f;
    std::string operation;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
};

struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    bool loop = false;
    /// Seconds; 0: the time of the last key or event.
    float length = 0.0f;

    /// The clip's length in seconds (see `length`).
    float duration() const;

    // --- building, each returns the clip
    AnimationClip& curve(std::string path, AnimatedProperty property, AnimationCurve curve);
    /// Straight lines between (time, value) keys.
    AnimationClip& keys(std::string path, AnimatedProperty property, const std::vector<std::pair<float, float>>& keys);
    AnimationClip& position(std::string path, const std::vector<std::pair<float, Vec3>>& keys);
    AnimationClip& scale(std::string path, const std::vector<std::pair<float, Vec3>>& keys);
    AnimationClip& rotationZ(std::string path, const std::vector<std::pair<float, float>>& keys);
    AnimationClip& color(std::string path, const std::vector<std::pair<float, Color>>& keys);
    AnimationClip& alpha(std::string path, const std::vector<std::pair<float, float>>& keys);
    AnimationClip& active(std::string path, const std::vector<std::pair<float, bool>>& keys);
    AnimationClip& sprites(std::string path, std::vector<SpriteKey> keys);
    AnimationClip& event(float time, std::string operation);
    AnimationClip& event(float time, std::string operation, std::string argument);
    AnimationClip& event(float time, std::string operation, const char* argument);
    AnimationClip& event(float time, std::string operation, int argument);
    AnimationClip& event(float time, std::string operation, float argument);
    AnimationClip& event(float time, std::string operation, double argument);
};

/// A curve of straight lines between (time, value) keys.
AnimationCurve linearCurve(const std::vector<std::pair<float, float>>& keys);
