#pragma once
// The tween calls game code makes. Every tween is bound to an object and dies, silently, when that object is
// destroyed; callbacks run under the dispatch guard.

#include <functional>
#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace vk {

class Transform;

namespace Tweens {

TweenHandle Add(const Object& target, std::unique_ptr<Tween> tween, float duration);

// A value of `target` read and written through functions; they are called only while `target` lives.
template <typename T>
TweenHandle To(const Object& target, std::function<T()> get, std::function<void(T)> set, T end,
               float duration) {
    return Add(target, std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end), duration);
}
// From `from` to `to`, handing each step's value to `onValue` (bars, camera sizes, counters).
template <typename T>
TweenHandle Value(const Object& target, T from, T to, float duration, std::function<void(T)> onValue) {
    return Add(target, std::make_unique<ValueTween<T>>(nullptr, std::move(onValue), to, from), duration);
}

// World position (all axes or one); the other axes stay free for other tweens.
TweenHandle Move(Transform& t, Vector3 to, float duration);
TweenHandle MoveX(Transform& t, float x, float duration);
TweenHandle MoveY(Transform& t, float y, float duration);
TweenHandle MoveZ(Transform& t, float z, float duration);
TweenHandle LocalMove(Transform& t, Vector3 to, float duration);
TweenHandle LocalMoveX(Transform& t, float x, float duration);
TweenHandle LocalMoveY(Transform& t, float y, float duration);
TweenHandle LocalMoveZ(Transform& t, float z, float duration);
TweenHandle Scale(Transform& t, Vector3 to, float duration);
TweenHandle Scale(Transform& t, float uniform, float duration);
// Euler angles in degrees, the short way round on each axis.
TweenHandle Rotate(Transform& t, Vector3 euler, float duration);
TweenHandle LocalRotate(Transform& t, Vector3 euler, float duration);

// Shakes of the local position, local rotation (degrees) or local scale; they end where they started.
TweenHandle ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
TweenHandle ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
// A shake of any Vector3 value of `target` (an anchored position, ...).
TweenHandle Shake(const Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                  float duration, const ShakeSettings& settings);

// Anything with color()/SetColor(Color): sprites, images, labels.
template <typename T>
TweenHandle Fade(T& obj, float alpha, float duration) {
    Ref<T> ref(&obj);
    return To<float>(
        obj, [ref] { return ref ? ref->color().a : 0.f; },
        [ref](float a) {
            if (!ref) return;
            Color c = ref->color();
            c.a = a;
            ref->SetColor(c);
        },
        alpha, duration);
}
template <typename T>
TweenHandle ColorTo(T& obj, Color to, float duration) {
    Ref<T> ref(&obj);
    return To<Color>(
        obj, [ref] { return ref ? ref->color() : Color{}; },
        [ref](Color c) {
            if (ref) ref->SetColor(c);
        },
        to, duration);
}
// Anything with volume()/SetVolume(float): sound sources, music players.
template <typename T>
TweenHandle Volume(T& obj, float to, float duration) {
    Ref<T> ref(&obj);
    return To<float>(
        obj, [ref] { return ref ? ref->volume() : 0.f; },
        [ref](float v) {
            if (ref) ref->SetVolume(v);
        },
        to, duration);
}

// An empty timeline bound to nothing (its children bind it); `target` binds it to an object as well.
SequenceHandle Sequence();
SequenceHandle Sequence(const Object& target);

// Every tween bound to `target` (for a scene object also those of its components). Returns how many.
int Kill(const Object& target, bool complete = false);
bool IsTweening(const Object& target);
void KillAll(bool complete = false);

// The ease of tweens that set none; OutQuad at the start of every run.
void SetDefaultEase(Ease ease);
Ease DefaultEase();

}  // namespace Tweens
}  // namespace vk
