// A curve of keyframes (time in seconds, value, in and out tangents), evaluated by cubic Hermite
// segments and clamped to the first and last key outside their range.
#pragma once

#include <vector>

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// An ease from (t0, v0) to (t1, v1) that starts and ends flat.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve linear(float t0, float v0, float t1, float v1);

    float evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_; ///< sorted by time
};
