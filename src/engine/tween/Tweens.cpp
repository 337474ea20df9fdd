/*
 * Builds tweens and sequences and hands them to the current TweenManager, which owns them from
 * then on. The transform calls wrap a getter and a setter around a Ref and pass them to To, Shake
 * or an EulerTween; these paths meet in Add, which binds the target and sets the duration before
 * giving the tween away. The sequence calls go to the manager directly. Value tweens read their
 * start value when they start playing, not when they are built here. Kill and query calls forward
 * to the same manager, while the default ease is a static setting shared by the run's tweens.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSettings.h"

namespace vk::Tweens {

namespace {

// A value of a transform, written only while the transform lives.
template <typename T, typename Get, typename Set>
TweenHandle TransformTween(Transform& t, T end, float duration, Get get, Set set) {
    // Both lambdas keep their own copy of the Ref, because they outlive this call and the plain
    // reference could dangle once the transform is destroyed.
    Ref<Transform> ref(&t);
    return To<T>(
        t, [ref, get] { return ref ? get(*ref) : T{}; },
        [ref, set](T v) {
            if (ref) set(*ref, v);
        },
        end, duration);
}

// One axis of a position, so moves of other axes can run beside it.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
TweenHandle AxisTween(Transform& t, float value, float duration, float Vector3::*axis) {
    // The tween holds a single float, and the setter reads the whole vector again at each step
    // before replacing one component. A MoveY running beside a MoveX therefore keeps what the
    // other wrote; a vector remembered from the start would undo it.
    return TransformTween<float>(
        t, value, duration, [axis](Transform& tr) { return (tr.*Get)().*axis; },
        [axis](Transform& tr, float v) {
            Vector3 p = (tr.*Get)();
            p.*axis = v;
            (tr.*Set)(p);
        });
}

// Brings an angle difference into -180 to 180. fmod keeps the sign and leaves a magnitude below
// 360, so one correction is enough: -340 becomes 20 and 270 becomes -90, while exactly 180 or -180
// stays as it is.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

class EulerTween : public ValueTween<Vector3> {
public:
    using ValueTween::ValueTween;

protected:
    // Runs from Startup, after the start is read and a relative end is resolved. The end is
    // rebuilt from the start, so no axis turns by more than 180 degrees. From 350 to 10 the
    // difference -340 wraps to 20 and the end becomes 370; the tween then finishes by writing 370,
    // the same direction as 10.
    void Adjust(const Vector3& start, Vector3& end) override {
        end = start + Vector3{WrapDegrees(end.x - start.x), WrapDegrees(end.y - start.y),
                              WrapDegrees(end.z - start.z)};
    }
};

// Creates the EulerTween itself, since To would make a plain ValueTween that interpolates straight
// between the raw angles. The accessors are template arguments, so one body serves world and local
// rotation.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
TweenHandle EulerTo(Transform& t, Vector3 euler, float duration) {
    Ref<Transform> ref(&t);
    return Add(t,
               std::make_unique<EulerTween>([ref] { return ref ? (ref.Get()->*Get)() : Vector3{}; },
                                            [ref](Vector3 v) {
                                                if (ref) (ref.Get()->*Set)(v);
                                            },
                                            euler),
               duration);
}

template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
TweenHandle ShakeOf(Transform& t, float duration, const ShakeSettings& settings) {
    // Guards the accessors in the same way as the other transform tweens: a dead transform reads
    // as a zero vector and is not written.
    Ref<Transform> ref(&t);
    return Shake(
        t, [ref] { return ref ? (ref.Get()->*Get)() : Vector3{}; },
        [ref](Vector3 v) {
            if (ref) (ref.Get()->*Set)(v);
        },
        duration, settings);
}

}  // namespace

// Every tween built here except a sequence passes through this call. A negative duration is raised
// to 0.
TweenHandle Add(const Object& target, std::unique_ptr<Tween> tween, float duration) {
    // Target and duration must be set first, because the move below gives the tween away and
    // leaves the local pointer null.
    tween->target = target.Handle();
    tween->duration = std::max(0.f, duration);
    return TweenHandle(TweenManager::Instance().Add(std::move(tween)));
}

// Writes all three axes at each step, so a single-axis move of the same transform running beside
// it would have its axis overwritten; use the per-axis calls to combine moves.
TweenHandle Move(Transform& t, Vector3 to, float duration) {
    return TransformTween<Vector3>(
        t, to, duration, [](Transform& tr) { return tr.position(); },
        [](Transform& tr, Vector3 v) { tr.SetPosition(v); });
}
TweenHandle MoveX(Transform& t, float x, float d) {
    return AxisTween<&Transform::position, &Transform::SetPosition>(t, x, d, &Vector3::x);
}
TweenHandle MoveY(Transform& t, float y, float d) {
    return AxisTween<&Transform::position, &Transform::SetPosition>(t, y, d, &Vector3::y);
}
TweenHandle MoveZ(Transform& t, float z, float d) {
    return AxisTween<&Transform::position, &Transform::SetPosition>(t, z, d, &Vector3::z);
}
TweenHandle LocalMove(Transform& t, Vector3 to, float duration) {
    return TransformTween<Vector3>(
        t, to, duration, [](Transform& tr) { return tr.localPosition(); },
        [](Transform& tr, Vector3 v) { tr.SetLocalPosition(v); });
}
TweenHandle LocalMoveX(Transform& t, float x, float d) {
    return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(t, x, d, &Vector3::x);
}
TweenHandle LocalMoveY(Transform& t, float y, float d) {
    return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(t, y, d, &Vector3::y);
}
TweenHandle LocalMoveZ(Transform& t, float z, float d) {
    return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(t, z, d, &Vector3::z);
}
TweenHandle Scale(Transform& t, Vector3 to, float duration) {
    return TransformTween<Vector3>(
        t, to, duration, [](Transform& tr) { return tr.localScale(); },
        [](Transform& tr, Vector3 v) { tr.SetLocalScale(v); });
}
TweenHandle Scale(Transform& t, float uniform, float duration) {
    return Scale(t, Vector3{uniform, uniform, uniform}, duration);
}
TweenHandle Rotate(Transform& t, Vector3 euler, float duration) {
    return EulerTo<&Transform::eulerAngles, &Transform::SetEulerAngles>(t, euler, duration);
}
TweenHandle LocalRotate(Transform& t, Vector3 euler, float duration) {
    return EulerTo<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(t, euler, duration);
}

TweenHandle ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    // The braces fill ShakeSettings by position, so this list must follow the order of its fields.
    return ShakeOf<&Transform::localPosition, &Transform::SetLocalPosition>(
        t, duration, {strength, vibrato, randomness, snapping, fadeOut});
}
TweenHandle ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                          bool fadeOut) {
    // The fixed false is the snapping flag, which only ShakePosition offers to its callers.
    return ShakeOf<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(
        t, duration, {strength, vibrato, randomness, false, fadeOut});
}
TweenHandle ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                       bool fadeOut) {
    return ShakeOf<&Transform::localScale, &Transform::SetLocalScale>(
        t, duration, {strength, vibrato, randomness, false, fadeOut});
}
TweenHandle Shake(const Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                  float duration, const ShakeSettings& settings) {
    return Add(target, std::make_unique<ShakeTween>(std::move(get), std::move(set), settings), duration);
}

SequenceHandle Sequence() {
    // The vk:: prefix is needed, because inside this namespace the plain name Sequence finds these
    // functions and not the class.
    return SequenceHandle(TweenManager::Instance().Add(std::make_unique<vk::Sequence>()));
}
SequenceHandle Sequence(const Object& target) {
    auto seq = std::make_unique<vk::Sequence>();
    // Bound by hand because Add is bypassed: a sequence is given no duration here, and the caller
    // needs a SequenceHandle rather than a TweenHandle.
    seq->target = target.Handle();
    return SequenceHandle(TweenManager::Instance().Add(std::move(seq)));
}

int Kill(const Object& target, bool complete) {
    return TweenManager::Instance().Kill(target, complete);
}
bool IsTweening(const Object& target) {
    return TweenManager::Instance().IsTweening(target);
}
void KillAll(bool complete) {
    TweenManager::Instance().KillAll(complete);
}
void SetDefaultEase(Ease ease) {
    // Unset stands for a tween with no ease of its own, so it can't serve as the default too;
    // passing it restores OutQuad.
    TweenSettings::defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
}
Ease DefaultEase() {
    return TweenSettings::defaultEase;
}

}  // namespace vk::Tweens
