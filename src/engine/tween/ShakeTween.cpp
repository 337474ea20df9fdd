/*
 * Shakes a value by moving it along straight lines between random offsets. Startup reads the
 * origin and builds the offsets once; Apply picks the segment for the eased fraction and writes
 * origin plus offset.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Random.h"

namespace vk {

void ShakeTween::Startup() {
    _origin = _get ? _get() : Vector3{};
    // At least 2, so the fade below never divides by 0. Vibrato 10 over 0.5 seconds gives 5
    // points, with fades 1, 0.75, 0.5, 0.25 and then the closing zero.
    int count = std::max(2, static_cast<int>(std::lround(_settings.vibrato * duration)));
    _points.clear();
    float angle = Random::Range(0.f, 360.f);
    const Vector3 s = _settings.strength;
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) angle += 180.f + Random::Range(-_settings.randomness, _settings.randomness);
        float rad = angle * std::numbers::pi_v<float> / 180.f;
        float depth = s.z != 0 ? Random::Range(-1.f, 1.f) : 0.f;
        float fade = _settings.fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.f;
        Vector3 p{std::cos(rad) * s.x * fade, std::sin(rad) * s.y * fade, depth * s.z * fade};
        if (_settings.snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        _points.push_back(p);
    }
    _points.push_back({});
}

void ShakeTween::Apply(float eased, double, int, bool) {
    if (!_set || _points.empty()) return;
    const int n = static_cast<int>(_points.size());
    float u = std::clamp(eased, 0.f, 1.f) * static_cast<float>(n);
    // With 5 points, 0.5 gives u = 2.5: halfway from point 1 to point 2. At 1, u is 5 and the
    // limit keeps k on the last point.
    int k = std::min(static_cast<int>(u), n - 1);
    float f = u - static_cast<float>(k);
    Vector3 from = k == 0 ? Vector3{} : _points[static_cast<std::size_t>(k - 1)];
    Vector3 offset = Vector3::Lerp(from, _points[static_cast<std::size_t>(k)], f);
    if (k == n - 1 && f >= 1.f) offset = {};
    _set(_origin + offset);
}

}  // namespace vk
