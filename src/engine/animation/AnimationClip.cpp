/*
 * Builds animation clips by chained calls: the builder methods append tracks or events and return
 * the clip itself. Vector and colour keys are split into one track per component, and numeric keys
 * pass through keys() and linearCurve to become curves that run straight between points. Sprite
 * keys are kept as a list on their track instead of a curve. Nothing merges tracks, so two calls
 * for the same path and property leave two tracks.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

AnimationCurve linearCurve(const std::vector<std::pair<float, float>>& points) {
    std::vector<std::pair<float, float>> sorted = points;
    // slope() needs neighbours in time order. The stable sort keeps points of equal time in the
    // order given, so a jump written as two values at one time keeps its direction.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto slope = [&](std::size_t from) {
        float span = sorted[from + 1].first - sorted[from].first;
        // Two points at the same time have no finite slope; 0 avoids dividing by zero.
        return span > 0.0f ? (sorted[from + 1].second - sorted[from].second) / span : 0.0f;
    };
    // Hermite segments whose tangents equal the chord's slope are straight lines.
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        Keyframe key{sorted[i].first, sorted[i].second, 0.0f, 0.0f};
        // Each key takes the slope of the chord before it and of the chord after it; the outer
        // sides of the first and last keys stay 0. Points (0, 0) and (2, 1) give slope 0.5 as the
        // first key's outTangent and the second key's inTangent.
        if (i > 0) key.inTangent = slope(i - 1);
        if (i + 1 < sorted.size()) key.outTangent = slope(i);
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

float AnimationClip::duration() const {
    // A positive length wins even when keys or events lie beyond it. Otherwise the end is the
    // latest time found: a curve ending at 1.0 with an event at 1.5 gives 1.5, and an empty clip
    // gives 0.
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (const AnimationTrack& track : tracks) {
        // Only the last key of a curve is looked at, so its keys must be in time order; sprite
        // keys and events are scanned in full.
        if (!track.curve.keys().empty()) end = std::max(end, track.curve.keys().back().time);
        for (const SpriteKey& key : track.sprites) end = std::max(end, key.time);
    }
    for (const AnimationEvent& event : events) end = std::max(end, event.time);
    return end;
}

AnimationClip& AnimationClip::curve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    tracks.push_back({std::move(path), property, std::move(curve), {}});
    return *this;
}

AnimationClip& AnimationClip::keys(std::string path, AnimatedProperty property,
                                   const std::vector<std::pair<float, float>>& points) {
    return curve(std::move(path), property, linearCurve(points));
}

namespace {
// Picks one component out of vector or colour keys, keeping the times; index must be valid for the
// value type, 0 to 2 for Vec3 and 0 to 3 for Color.
std::vector<std::pair<float, float>> component(const auto& keys, int index) {
    std::vector<std::pair<float, float>> out;
    for (const auto& [time, value] : keys) out.emplace_back(time, value[index]);
    return out;
}
} // namespace

AnimationClip& AnimationClip::position(std::string path, const std::vector<std::pair<float, Vec3>>& points) {
    // The path is copied for the first tracks and moved only into the last one, since a moved
    // string would be empty for the calls after it.
    keys(path, AnimatedProperty::PositionX, component(points, 0));
    keys(path, AnimatedProperty::PositionY, component(points, 1));
    return keys(std::move(path), AnimatedProperty::PositionZ, component(points, 2));
}

AnimationClip& AnimationClip::scale(std::string path, const std::vector<std::pair<float, Vec3>>& points) {
    keys(path, AnimatedProperty::ScaleX, component(points, 0));
    keys(path, AnimatedProperty::ScaleY, component(points, 1));
    return keys(std::move(path), AnimatedProperty::ScaleZ, component(points, 2));
}

AnimationClip& AnimationClip::rotationZ(std::string path, const std::vector<std::pair<float, float>>& points) {
    return keys(std::move(path), AnimatedProperty::RotationZ, points);
}

AnimationClip& AnimationClip::color(std::string path, const std::vector<std::pair<float, Color>>& points) {
    keys(path, AnimatedProperty::ColorR, component(points, 0));
    keys(path, AnimatedProperty::ColorG, component(points, 1));
    keys(path, AnimatedProperty::ColorB, component(points, 2));
    return keys(std::move(path), AnimatedProperty::ColorA, component(points, 3));
}

AnimationClip& AnimationClip::alpha(std::string path, const std::vector<std::pair<float, float>>& points) {
    // Adds the same ColorA track that color() adds as its fourth, leaving red, green and blue
    // without tracks.
    return keys(std::move(path), AnimatedProperty::ColorA, points);
}

AnimationClip& AnimationClip::active(std::string path, const std::vector<std::pair<float, bool>>& points) {
    std::vector<Keyframe> steps;
    // Skips linearCurve: on is 1 and off is 0 with flat tangents, and the points are not sorted
    // here, so pass them in time order.
    for (const auto& [time, on] : points) steps.push_back({time, on ? 1.0f : 0.0f, 0.0f, 0.0f});
    return curve(std::move(path), AnimatedProperty::Active, AnimationCurve(std::move(steps)));
}

AnimationClip& AnimationClip::sprites(std::string path, std::vector<SpriteKey> points) {
    std::stable_sort(points.begin(), points.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    tracks.push_back({std::move(path), AnimatedProperty::Sprite, {}, std::move(points)});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string operation) {
    events.push_back({time, std::move(operation), {}, 0, 0.0f});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string operation, std::string argument) {
    events.push_back({time, std::move(operation), std::move(argument), 0, 0.0f});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string operation, const char* argument) {
    // A null argument becomes an empty string, because building a std::string from a null pointer
    // is undefined.
    return event(time, std::move(operation), std::string(argument ? argument : ""));
}

AnimationClip& AnimationClip::event(float time, std::string operation, int argument) {
    events.push_back({time, std::move(operation), {}, argument, 0.0f});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string operation, float argument) {
    events.push_back({time, std::move(operation), {}, 0, argument});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string operation, double argument) {
    // Lets a literal such as 0.5 compile: without this overload a double converts equally well to
    // int and float, and the call would be ambiguous.
    return event(time, std::move(operation), static_cast<float>(argument));
}
