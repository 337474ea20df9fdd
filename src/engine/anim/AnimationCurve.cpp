/*
 * Evaluates keyframed curves and builds simple two-key ones. Evaluate expects keys in ascending
 * time order.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace vk {

// The early returns leave a key on both sides of time. Tangents are slopes per unit of time, so
// they are scaled by the span. EaseInOut(0, 0, 1, 1) at 0.25 gives 0.15625.
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return {{{t0, v0, 0, 0}, {t1, v1, 0, 0}}};
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope is then 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return {{{t0, v0, slope, slope}, {t1, v1, slope, slope}}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return {{{t0, value, 0, 0}, {t1, value, 0, 0}}};
}

}  // namespace vk
