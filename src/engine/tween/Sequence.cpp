/*
 * Lays tweens, gaps and callbacks on one timeline and plays them as a single tween. Place stores
 * each child sorted by start and stretches the duration to hold it. During play the base class
 * calls Apply, which turns the timeline position into a time for each child and shows it with
 * Goto, so children never count down their own delay; Apply subtracts it.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/Guard.h"

namespace vk {

namespace {
// A child with delay 0.5, duration 2 and 3 loops takes 6.5 seconds.
double Span(const Tween& t) {
    // An endless child would make the timeline endless; it plays one pass in a sequence.
    return t.delay + (t.loops < 0 ? t.duration : t.LoopedDuration());
}
}  // namespace

void Sequence::Place(double at, std::unique_ptr<Tween> tween) {
    if (!tween) return;
    if (tween->loops < 0) {
        Log::Warning("An endless tween in a sequence plays one loop");
        tween->loops = 1;
    }
    tween->inSequence = true;
    // Join places at this time: after a 2-second tween and an appended second one, a joined third
    // also starts at 2.
    _lastStart = at;
    duration = std::max(duration, at + Span(*tween));
    _items.push_back({std::move(tween), at, -1});
    // Stable, so children with the same start keep the order they were added in; on a forward pass
    // the later one writes last.
    std::stable_sort(_items.begin(), _items.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

void Sequence::Append(std::unique_ptr<Tween> tween) {
    Place(duration, std::move(tween));
}
void Sequence::Join(std::unique_ptr<Tween> tween) {
    Place(_lastStart, std::move(tween));
}
void Sequence::Insert(double at, std::unique_ptr<Tween> tween) {
    Place(std::max(0.0, at), std::move(tween));
}
void Sequence::AppendInterval(double seconds) {
    duration += std::max(0.0, seconds);
}

void Sequence::PrependInterval(double seconds) {
    seconds = std::max(0.0, seconds);
    // Everything moves by the same amount, _lastStart too, so a following Join still lines up with
    // its partner.
    for (auto& item : _items) item.start += seconds;
    for (auto& cb : _callbacks) cb.at += seconds;
    _lastStart += seconds;
    duration += seconds;
}

void Sequence::InsertCallback(double at, std::function<void()> fn) {
    _callbacks.push_back({std::max(0.0, at), std::move(fn), -1});
    duration = std::max(duration, at);
}

bool Sequence::TargetsAlive() const {
    if (!Tween::TargetsAlive()) return false;
    // One lost child target ends the whole sequence.
    return std::all_of(_items.begin(), _items.end(), [](const Item& i) { return i.tween->TargetsAlive(); });
}

bool Sequence::IsBoundTo(const Object& obj) const {
    if (Tween::IsBoundTo(obj)) return true;
    return std::any_of(_items.begin(), _items.end(), [&](const Item& i) { return i.tween->IsBoundTo(obj); });
}

void Sequence::VisitChildren(const std::function<void(Tween&)>& f) {
    for (auto& item : _items) f(*item.tween);
}

void Sequence::Apply(float eased, double localTime, int loop, bool reversed) {
    // A linear timeline keeps its exact time, so steps meet their ends on the frame they are due.
    const double pos = EffectiveEase() == Ease::Linear ? localTime : static_cast<double>(eased) * duration;
    auto show = [&](Item& item) {
        double childTime = pos - item.start - item.tween->delay;
        // Goto would start the child and read its start values too early. A child that has started
        // goes on and is clamped to 0, which rewinds it.
        if (childTime < 0 && !item.tween->started()) return;  // not reached yet
        childTime = std::clamp(childTime, 0.0, std::max(0.0, item.tween->LoopedDuration()));
        if (childTime == item.shown) return;
        item.shown = childTime;
        item.tween->Goto(childTime);
    };
    // Going back (a yoyo pass or a restarted loop), later children rewind first so the earliest writes last.
    const bool backwards = pos < _lastPos;
    _lastPos = pos;
    if (backwards) {
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) show(*it);
    } else {
        for (auto& item : _items) show(item);
    }
    if (reversed) return;  // callbacks fire on forward passes only
    for (std::size_t i = 0; i < _callbacks.size(); ++i) {
        auto& cb = _callbacks[i];
        // Once per loop; the small margin absorbs rounding in the position.
        if (cb.firedLoop == loop || cb.at > pos + 1e-9) continue;
        cb.firedLoop = loop;
        auto fn = cb.fn;
        if (fn) Guarded(BoundObject(), "sequence callback", fn);
        // The callback may have killed this sequence, and then the remaining ones must not run.
        if (killed) return;
    }
}

}  // namespace vk
