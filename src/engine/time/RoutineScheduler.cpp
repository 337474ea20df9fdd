/*
 * Owns the coroutines and drives them from start to destruction. StartEntry registers a routine
 * and runs its first step; later RunPass asks Ready about each entry and hands those whose wait is
 * over to Step. Ending happens in two stages: Kill marks an entry dead and Compact later frees it,
 * so Entry references held further up the call stack stay valid. Awaited children are entries of
 * their own, linked to the parent by ids in both directions.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guard.h"
#include "engine/time/Time.h"

namespace vk {
namespace {
// Not owned; the scheduler's destructor leaves it untouched.
RoutineScheduler* g_current = nullptr;
// Clock comparisons allow for the rounding of summed fixed steps (60 steps of 1/60 s make one second).
constexpr double kClockEpsilon = 1e-7;
}  // namespace

RoutineScheduler* RoutineScheduler::Current() {
    return g_current;
}
void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) {
    g_current = scheduler;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& e : _entries)
        if (e->coro) {
            e->coro.destroy();
            e->coro = {};
        }
    _entries.clear();
    _byId.clear();
    _byHost.clear();
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
}

// Means not ended: a routine suspended in a wait counts too, unlike Entry::running, which is set
// only during a step.
bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    auto* e = Find(id);
    return e && !e->dead;
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t n = 0;
    for (auto& e : _entries) n += !e->dead;
    return n;
}

// The returned handle may already be finished, since the first step can run to the end. When the
// start is refused, the routine's destructor frees its coroutine unrun.
RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine) return {};
    if (!host.gameObject().activeInHierarchy()) {
        Log::Warning("Routine could not be started on '{}': its object is inactive", host.DebugName());
        return {};
    }
    return {StartEntry(host, std::move(routine), 0)};
}

// Takes over the coroutine frame from the Routine. All three containers are filled before Step,
// because the first step may already start, await or stop routines and look this one up. Ids count
// up from 1 and are not reused, so 0 means none and a stale id finds nothing.
std::uint64_t RoutineScheduler::StartEntry(Component& host, Routine routine, std::uint64_t parent) {
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    entry->coro = routine.Release();
    entry->host = &host;
    entry->hostHandle = host.Handle();
    entry->parent = parent;
    Entry& e = *entry;
    _byId[e.id] = &e;
    _byHost[&host].push_back(&e);
    _entries.push_back(std::move(entry));
    Step(e);  // the first step runs inside the start call
    return e.id;
}

// Steps nest when a routine starts or awaits another, and the top of _runningStack is the one
// executing. Entries are allocated separately, so e survives _entries growing during resume().
void RoutineScheduler::Step(Entry& e) {
    if (e.dead || !e.coro) return;
    e.running = true;
    _runningStack.push_back(&e);
    e.coro.resume();
    _runningStack.pop_back();
    e.running = false;
    e.suspendFrame = Time::FrameCount();
    if (e.coro.promise().error) {
        auto error = e.coro.promise().error;
        // The step may have destroyed its own host, hence the check before the pointer is passed
        // on.
        Guarded(e.hostHandle.Alive() ? e.host : nullptr, "routine", [&] { std::rethrow_exception(error); });
        // A failed child takes its parents down with it, as one nested routine would.
        for (Entry* p = Find(e.parent); p; p = Find(p->parent)) Kill(*p);
        Kill(e);
        return;
    }
    if (e.coro.done() || e.dead) Kill(e);
}

bool RoutineScheduler::Ready(const Entry& e, bool endOfFrame) const {
    const WaitState& w = e.coro.promise().wait;
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (w.kind == WaitKind::EndOfFrame) return false;
    const bool laterFrame = Time::FrameCount() > e.suspendFrame;
    switch (w.kind) {
        case WaitKind::NextFrame:
            return laterFrame;
        case WaitKind::Seconds:
            return laterFrame && Time::GameTime() + kClockEpsilon >= w.until;
        case WaitKind::RealSeconds:
            return laterFrame && Time::UnscaledTime() + kClockEpsilon >= w.until;
        case WaitKind::Frames:
            // Suspended in frame 10 with a count of 3, it is ready in frame 13.
            return Time::FrameCount() >= e.suspendFrame + w.frames;
        case WaitKind::Until: {
            // Starts as false, so a predicate that throws does not count as met; an empty one is
            // never met.
            bool r = false;
            Guarded(e.host, "routine condition", [&] { r = w.predicate && w.predicate(); });
            return laterFrame && r;
        }
        case WaitKind::While: {
            // Starts as true for the same reason, but an empty predicate reads as false and ends
            // the wait.
            bool r = true;
            Guarded(e.host, "routine condition", [&] { r = w.predicate && w.predicate(); });
            return laterFrame && !r;
        }
        case WaitKind::Child:
            // A child sits behind its parent in _entries, so its finishing in a pass is normally
            // noticed in the next ordinary pass.
            return !IsRunning(w.child);
        case WaitKind::Async:
            return !w.operation || w.operation->IsDone();
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::RunPass(bool endOfFrame) {
    // Taken once, so entries appended by this pass's steps lie beyond the bound.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        Entry& e = *_entries[i];
        if (e.dead || e.running) continue;
        // An inactive host ends its routines for good rather than pausing them. The handle is
        // tested first because the host pointer may dangle.
        if (!e.hostHandle.Alive() || !e.host->gameObject().activeInHierarchy()) {
            Kill(e);
            continue;
        }
        if (e.coro && Ready(e, endOfFrame)) Step(e);
    }
    Compact();
}

// Ends the chain of awaited children below e as well. The dead flag is set before anything else,
// so a repeated or nested call returns at once.
void RoutineScheduler::Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    _needsCompact = true;
    if (Entry* child = Find(e.child)) Kill(*child);
    // A running routine is destroyed when its step returns (Compact), never under its own feet.
    if (!e.running && e.coro) {
        e.coro.destroy();
        e.coro = {};
    }
}

void RoutineScheduler::Stop(RoutineHandle handle, const Component* host) {
    Entry* e = Find(handle.id);
    if (!e || e->dead) return;
    if (host && e->host != host) return;
    // Stopping a child awaited by a parent ends the parent's chain too: stop the outermost.
    Kill(*e);
}

void RoutineScheduler::StopAll(const Component& host) {
    // Asked for every component an object's teardown or switch-off meets, most of them hosting nothing.
    if (_byHost.empty()) return;
    auto it = _byHost.find(&host);
    if (it == _byHost.end()) return;
    // A copy: a routine's frame may start another routine as it is destroyed.
    std::vector<Entry*> entries = it->second;
    for (Entry* e : entries)
        if (!e->dead) Kill(*e);
}

// Waits until no step is on the stack, since steps hold references to entries. Survivors keep
// their order.
void RoutineScheduler::Compact() {
    if (!_needsCompact || !_runningStack.empty()) return;
    _needsCompact = false;
    auto it = std::remove_if(_entries.begin(), _entries.end(), [&](const std::unique_ptr<Entry>& e) {
        if (!e->dead || e->running) return false;
        if (e->coro) e->coro.destroy();
        _byId.erase(e->id);
        // The host pointer serves only as a map key here, so the component may already be gone.
        if (auto host = _byHost.find(e->host); host != _byHost.end()) {
            std::erase(host->second, e.get());
            if (host->second.empty()) _byHost.erase(host);
        }
        return true;
    });
    _entries.erase(it, _entries.end());
}

// Runs the child's first step right here, nested in the parent's. Returning true means no
// suspension: the parent goes straight on if the child is empty, ends in that step, or no routine
// is being stepped. Otherwise the id is stored so that Kill can reach the child.
bool Routine::ChildAwaiter::await_ready() {
    auto* s = RoutineScheduler::Current();
    if (!s || s->_runningStack.empty() || !child) return true;
    auto* parent = s->_runningStack.back();
    childId = s->StartEntry(*parent->host, std::move(child), parent->id);
    if (!s->IsRunning(childId)) return true;
    parent->child = childId;
    return false;
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    WaitState w;
    w.kind = WaitKind::Child;
    w.child = childId;
    parent.promise().wait = std::move(w);
}

}  // namespace vk
