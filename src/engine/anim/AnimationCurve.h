#pragma once
// A designer curve: keyframes with tangents, evaluated as cubic Hermite segments. Before the first key and
// after the last the curve holds the end value.

#include <vector>

namespace vk {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

struct AnimationCurve {
    std::vector<Keyframe> keys;

    float Evaluate(float time) const;

    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);
};

}  // namespace vk
