/*
 * Carries out what handles ask for by looking the id up in the manager each time. Sequence edits
 * pass through WithSequence, which admits only a live sequence that has not started; those that
 * add a tween also pass through WithChild, which moves ownership from the manager to the sequence.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/base/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace vk {

namespace detail {
Tween* FindTween(std::uint64_t id) {
    // A default handle has id 0 and is answered without touching the manager.
    return id ? TweenManager::Instance().Find(id) : nullptr;
}

void KillTween(std::uint64_t id, bool complete) {
    Tween* t = FindTween(id);
    if (!t) return;
    if (t->inSequence) {
        Log::Warning("A tween inside a sequence is killed with its sequence");
        return;
    }
    t->Kill(complete);
}
}  // namespace detail

namespace {
template <typename F>
void WithSequence(std::uint64_t id, F&& f) {
    // An ended tween and one that is not a sequence both give null here and are ignored without a
    // log.
    auto* seq = dynamic_cast<Sequence*>(detail::FindTween(id));
    if (!seq) return;
    if (seq->started()) {
        Log::Error("A sequence cannot change once it has started");
        return;
    }
    f(*seq);
}

template <typename F>
void WithChild(std::uint64_t seqId, const TweenHandle& child, F&& f) {
    WithSequence(seqId, [&](Sequence& seq) {
        // Tested before the take, which would otherwise pull the sequence out of the manager and
        // hand it to itself.
        if (child.id() == seqId) {
            Log::Error("A sequence cannot hold itself");
            return;
        }
        // On refusal the manager logs the reason and returns null, and the sequence stays as it
        // was.
        if (auto owned = TweenManager::Instance().TakeForSequence(child.id())) f(seq, std::move(owned));
    });
}
}  // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    WithChild(_id, tween, [](Sequence& s, std::unique_ptr<Tween> t) { s.Append(std::move(t)); });
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    WithChild(_id, tween, [](Sequence& s, std::unique_ptr<Tween> t) { s.Join(std::move(t)); });
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
    WithChild(_id, tween, [at](Sequence& s, std::unique_ptr<Tween> t) { s.Insert(at, std::move(t)); });
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    WithSequence(_id, [&](Sequence& s) { s.AppendInterval(seconds); });
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    WithSequence(_id, [&](Sequence& s) { s.PrependInterval(seconds); });
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    WithSequence(_id, [&](Sequence& s) { s.AppendCallback(std::move(fn)); });
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> fn) {
    WithSequence(_id, [&](Sequence& s) { s.InsertCallback(at, std::move(fn)); });
    return *this;
}

}  // namespace vk
