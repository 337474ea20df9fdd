#pragma once
// A tween of one value read and written through a getter and a setter (float, Vector2, Vector3, Color).

#include <functional>
#include <optional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace vk {

namespace detail {
inline float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) {
    return Vector2::Lerp(a, b, t);
}
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) {
    return Vector3::Lerp(a, b, t);
}
inline Color LerpValue(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
inline Color AddValue(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
template <typename T>
T AddValue(T a, T b) {
    return a + b;
}
}  // namespace detail

template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // `from` set: the tween starts there instead of reading the getter when it starts.
    ValueTween(Getter get, Setter set, T end, std::optional<T> from = std::nullopt)
        : _get(std::move(get)), _set(std::move(set)), _end(end), _from(from) {}

protected:
    void Startup() override {
        _start = _from ? *_from : (_get ? _get() : T{});
        _target = relative ? detail::AddValue(_start, _end) : _end;
        Adjust(_start, _target);
    }
    void Apply(float eased, double, int, bool) override {
        if (!_set) return;
        // The ends are written exactly, so a finished tween leaves no rounding behind.
        if (eased == 1.f)
            _set(_target);
        else if (eased == 0.f)
            _set(_start);
        else
            _set(detail::LerpValue(_start, _target, eased));
    }
    // Lets a subclass reshape the path once the start is known (rotations take the short way round).
    virtual void Adjust(const T&, T&) {}

private:
    Getter _get;
    Setter _set;
    T _end;
    std::optional<T> _from;
    T _start{};
    T _target{};
};

}  // namespace vk
