/*
 * Collects which parts of the UI need a new layout and rebuilds them together. Changes arrive
 * directly through MarkChanged and MarkMoved, or are found by CompareWatched, which hashes the
 * inputs of watched components. Each change climbs to the topmost rect whose layout it can affect
 * and is queued once; RunPending then empties the queue. All of this shares one static state,
 * including the flag that ignores marks while a layout is running.
 */
#include "engine/ui/LayoutChangeTracker.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/ComponentCast.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace vk {

namespace {
// The raw inputs pointer is used only after the Ref still yields its component, so it must point
// to something that lives as long as that component.
struct Watched {
    Ref<Component> component;
    const ILayoutInputs* inputs = nullptr;
    std::uint64_t seen = 0;
};

struct TrackerState {
    std::vector<Watched> watched;
    std::unordered_map<const Component*, std::size_t> watchedIndex;
    std::vector<Ref<RectTransform>> pending;
    // Where each queued rect sits in `pending` (checked against the Ref: an address can be reused).
    std::unordered_map<const RectTransform*, std::size_t> pendingIndex;
    bool laying = false;
    LayoutChangeTracker::Counts counts;
};

TrackerState& State() {
    static TrackerState state;
    return state;
}

// Static initialisation registers the hook; an engine reset then drops the watched list, queue,
// flag and counts together.
const bool g_resetHook = (Engine::AddResetHook([] { State() = TrackerState{}; }), true);

// Only the direct parent matters, and a group that is disabled or being destroyed does not count.
bool PlacedByGroup(const RectTransform& rect) {
    const Transform* parent = rect.transform().parent();
    if (!parent) return false;
    for (const auto& c : parent->gameObject().components())
        if (!c->IsDestroyRequested() && c->enabled() && ComponentAs<LayoutGroup>(c.get())) return true;
    return false;
}

// A child's size can alter its group's size, and so the group above. With a text in a row in a
// column, both of them layout groups, the climb ends at the column's rect.
RectTransform& LayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    while (PlacedByGroup(*root)) {
        RectTransform* parent = root->parentRect();
        if (!parent) break;
        root = parent;
    }
    return *root;
}

void Queue(RectTransform& root) {
    TrackerState& s = State();
    if (auto it = s.pendingIndex.find(&root);
        it != s.pendingIndex.end() && s.pending[it->second].Get() == &root)
        return;
    s.pendingIndex[&root] = s.pending.size();
    s.pending.emplace_back(&root);
}

RectTransform* RectOf(Component& c) {
    return c.gameObject().GetComponent<RectTransform>();
}

void CompareWatched() {
    for (Watched& w : State().watched) {
        Component* c = w.component.Get();
        if (!c) continue;
        const std::uint64_t now = w.inputs->LayoutInputsHash();
        if (now == w.seen) continue;
        // Stored before marking, so one change queues one layout and the next comparison starts
        // from the new value.
        w.seen = now;
        if (RectTransform* rect = RectOf(*c)) LayoutChangeTracker::MarkChanged(*rect);
    }
}
}  // namespace

void LayoutChangeTracker::Watch(Component& component, const ILayoutInputs& inputs) {
    TrackerState& s = State();
    Watched entry{Ref<Component>(&component), &inputs, inputs.LayoutInputsHash()};
    if (auto it = s.watchedIndex.find(&component); it != s.watchedIndex.end())
        s.watched[it->second] = std::move(entry);  // also an entry left by a component at this address
    else {
        s.watchedIndex[&component] = s.watched.size();
        s.watched.push_back(std::move(entry));
    }
    // Starting to watch also asks for a first layout, as the hash just taken would otherwise show
    // no change.
    if (RectTransform* rect = RectOf(component)) MarkChanged(*rect);
}

void LayoutChangeTracker::Unwatch(Component& component) {
    TrackerState& s = State();
    auto it = s.watchedIndex.find(&component);
    if (it == s.watchedIndex.end()) return;
    const std::size_t i = it->second;
    s.watchedIndex.erase(it);
    // The last entry fills the gap, so removing index 1 of five moves entry 4 there. The list's
    // order is not kept.
    if (i + 1 != s.watched.size()) {
        s.watched[i] = std::move(s.watched.back());
        if (const Component* moved = s.watched[i].component.Get()) s.watchedIndex[moved] = i;
    }
    s.watched.pop_back();
    if (RectTransform* rect = RectOf(component)) MarkChanged(*rect);
}

// Marks during a layout are dropped: the layout's own resizing would otherwise queue another run
// each time.
void LayoutChangeTracker::MarkChanged(RectTransform& rect) {
    if (State().laying) return;
    Queue(LayoutRoot(rect));
}

// Moving a rect matters only if a group decides its place.
void LayoutChangeTracker::MarkMoved(RectTransform& rect) {
    if (!State().laying && PlacedByGroup(rect)) MarkChanged(rect);
}

void LayoutChangeTracker::RunPending() {
    CompareWatched();
    TrackerState& s = State();
    if (s.pending.empty()) return;
    // The queue is taken out before any rebuild, so marks made meanwhile land in a fresh queue for
    // the next run and cannot disturb this loop.
    std::vector<Ref<RectTransform>> pending = std::move(s.pending);
    s.pending.clear();
    s.pendingIndex.clear();
    // Holds every queued rect's transform for the ancestor test: if a panel and a list inside it
    // are both queued, only the panel is rebuilt.
    std::unordered_set<const Transform*> queued;
    for (const auto& r : pending)
        if (const RectTransform* rt = r.Get()) queued.insert(&rt->transform());
    for (const auto& r : pending) {
        // Resolved again for each entry, since an earlier rebuild may have destroyed this one.
        RectTransform* rt = r.Get();
        if (!rt || rt->IsDestroyRequested()) continue;
        bool inside = false;
        for (const Transform* p = rt->transform().parent(); p && !inside; p = p->parent())
            inside = queued.contains(p);
        // A root inside another queued root is laid out with it.
        if (!inside) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    }
}

bool LayoutChangeTracker::laying() {
    return State().laying;
}

// A plain flag, not a depth count: one false ends the laying state however many times true was
// set.
void LayoutChangeTracker::SetLaying(bool laying) {
    State().laying = laying;
}

const LayoutChangeTracker::Counts& LayoutChangeTracker::counts() {
    return State().counts;
}

void LayoutChangeTracker::ResetCounts() {
    State().counts = {};
}

// Totals grow until ResetCounts or an engine reset.
void LayoutChangeTracker::CountRebuild(int objects) {
    ++State().counts.rebuilds;
    State().counts.objectsLaidOut += objects;
}

}  // namespace vk
