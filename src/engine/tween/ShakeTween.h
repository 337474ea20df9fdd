#pragma once
// A shake of a Vector3 value: it jumps between random points around its start, each roughly opposite the
// last, and ends exactly where it started.

#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace vk {

struct ShakeSettings {
    Vector3 strength{1, 1, 0};
    int vibrato = 10;       // points per second
    float randomness = 90;  // degrees of spread around "opposite the last point"
    bool snapping = false;  // whole-number offsets
    bool fadeOut = true;    // later points come closer to the start
};

class ShakeTween : public Tween {
public:
    ShakeTween(std::function<Vector3()> get, std::function<void(Vector3)> set, ShakeSettings settings)
        : _get(std::move(get)), _set(std::move(set)), _settings(settings) {}

protected:
    void Startup() override;
    void Apply(float eased, double localTime, int loop, bool reversed) override;
    Ease DefaultEase() const override { return Ease::Linear; }

private:
    std::function<Vector3()> _get;
    std::function<void(Vector3)> _set;
    ShakeSettings _settings;
    Vector3 _origin;
    std::vector<Vector3> _points;  // offsets from the origin; the last is zero
};

}  // namespace vk
