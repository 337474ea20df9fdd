/*
 * Answers point, box, collider and ray queries by testing the enabled colliders one after another,
 * and turns overlaps with triggers into enter and exit calls. Colliders join and leave one
 * process-wide list through Register and Unregister, and a registration under a new engine hooks
 * the trigger pass into that engine's frame. Queries filter the list by layer and pending
 * destruction, test what remains and put the best match first. The trigger pass compares the pairs
 * touching now with those it kept from the previous pass, and listeners hear only the difference.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guard.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerListener2D.h"

namespace vk {
namespace {

using PairKey = std::pair<std::uint64_t, std::uint64_t>;
// Held as Refs because a collider can go away between two passes or inside a handler; Get() then
// gives null and the pair is passed over.
struct TouchingPair {
    Ref<Collider2D> a, b;
};

// The state shared by the queries and the trigger pass. The raw pointers in `colliders` hold only
// while each collider unregisters before it dies.
struct World {
    std::vector<Collider2D*> colliders;  // enabled, in enabling order
    std::uint64_t nextOrder = 1;
    Engine* engine = nullptr;  // the engine whose frame runs the trigger pass
    std::map<PairKey, TouchingPair> touching;
};

World& TheWorld() {
    static World world;
    return world;
}

// Registered during static initialization; the comma expression only gives the constant a value. A
// reset also clears `engine`, so the next Register hooks the trigger pass in again.
const bool g_resetHook = (Engine::AddResetHook([] { TheWorld() = World{}; }), true);

// Adds the handler once per engine: a repeated call with the same engine returns early, otherwise
// triggers would be checked several times a frame. Without a current engine nothing is recorded,
// and the next Register tries again.
void EnsureTriggerPass() {
    World& w = TheWorld();
    Engine* engine = Engine::TryCurrent();
    if (!engine || w.engine == engine) return;
    w.engine = engine;
    engine->AddPhaseHandler(FramePhase::Input, [] { Physics2D::UpdateTriggers(); });
}

// Destruction is requested first and carried out later, so a listed collider may already be on its
// way out; it must not turn up in results or reach a listener.
bool Usable(const Collider2D* c) {
    return c && !c->IsDestroyRequested() && !c->gameObject().IsDestroyRequested();
}

// Lowest z first (nearest the camera), then the most recently enabled.
bool OnTop(const Collider2D* a, const Collider2D* b) {
    if (a->depth() != b->depth()) return a->depth() < b->depth();
    return a->enableOrder() > b->enableOrder();
}

// Returns a copy in enabling order, so the caller's loop does not depend on the shared list
// staying unchanged.
std::vector<Collider2D*> Candidates(int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : TheWorld().colliders)
        if (Usable(c) && LayerMask::Contains(layerMask, c->gameObject().layer())) out.push_back(c);
    return out;
}

// Common path of the point, box and collider queries: `test` runs once per candidate, and the
// matches are then ordered by OnTop, so front() is the answer of the single-result versions.
template <typename Test>
std::vector<Collider2D*> Overlapping(int layerMask, Test&& test) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Candidates(layerMask))
        if (test(*c)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), OnTop);
    return out;
}

// Nearest along the ray first, then the one on top.
bool HitBefore(const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return OnTop(a.collider, b.collider);
}

void SortHits(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(), HitBefore);
}

// Turns the four half-size corners about the centre, counterclockwise for a positive angle with y
// up. Size (2, 4) at 90 degrees: corner (-1, -2) has c = 0 and s = 1 and lands at (2, -1) from the
// centre.
Shape2D BoxShape(Vector2 center, Vector2 size, float angle) {
    float r = angle * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    Vector2 h = size * 0.5f;
    std::vector<Vector2> points;
    for (Vector2 k : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}})
        points.push_back(center + Vector2{k.x * c - k.y * s, k.x * s + k.y * c});
    return Shape2D::Polygon(std::move(points));
}

// Tells the listeners on self's object about `other`. They are collected as Refs first, because a
// handler may add or remove components and so upset a loop over the live component list.
void Notify(Collider2D& self, Collider2D& other, bool enter) {
    std::vector<Ref<Component>> listeners;
    for (auto& c : self.gameObject().components())
        if (dynamic_cast<TriggerListener2D*>(c.get())) listeners.emplace_back(c.get());
    for (auto& ref : listeners) {
        Component* c = ref.Get();
        // Checked again before each call, since an earlier listener may have destroyed or disabled
        // this one, or asked for the other collider's destruction.
        if (!c || c->IsDestroyRequested() || !c->isActiveAndEnabled() || !Usable(&other)) continue;
        auto* listener = dynamic_cast<TriggerListener2D*>(c);
        Guarded(c, enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", [&] {
            if (enter)
                listener->OnTriggerEnter2D(other);
            else
                listener->OnTriggerExit2D(other);
        });
    }
}

void NotifyPair(const TouchingPair& pair, bool enter) {
    if (Collider2D* a = pair.a.Get())
        if (Collider2D* b = pair.b.Get()) {
            Notify(*a, *b, enter);
            Notify(*b, *a, enter);
        }
}

}  // namespace

Transform* RaycastHit2D::transform() const {
    return collider ? &collider->transform() : nullptr;
}

// Registering a listed collider again does not add a second entry, but it still takes a new
// number. Numbers only grow until a reset, and OnTop relies on this to place the latest enabled
// first.
std::uint64_t Physics2D::Register(Collider2D& collider) {
    EnsureTriggerPass();
    World& w = TheWorld();
    if (std::find(w.colliders.begin(), w.colliders.end(), &collider) == w.colliders.end())
        w.colliders.push_back(&collider);
    return w.nextOrder++;
}

void Physics2D::Unregister(Collider2D& collider, bool notify) {
    World& w = TheWorld();
    std::erase(w.colliders, &collider);
    // A collider that goes away ends its contacts now, while both sides can still be named.
    std::vector<TouchingPair> ended;
    for (auto it = w.touching.begin(); it != w.touching.end();) {
        if (it->second.a.Get() == &collider || it->second.b.Get() == &collider) {
            ended.push_back(it->second);
            it = w.touching.erase(it);
        } else {
            ++it;
        }
    }
    // Handlers run only after the loop above is done: they may enable or disable colliders, which
    // would change `touching` under its iterator.
    if (notify)
        for (auto& pair : ended) NotifyPair(pair, false);
}

// Works in three steps: find the pairs touching now, compare them with the stored pairs, then
// notify. No handler runs before the last step, so the raw pointers in `all` stay usable while
// shapes are tested.
void Physics2D::UpdateTriggers() {
    World& w = TheWorld();
    std::vector<Collider2D*> all = Candidates(LayerMask::Everything);
    // Only pairs with a trigger are tested: a shape is made when a pair first needs it (most colliders are
    // solid, and most frames have few triggers or none).
    std::vector<std::optional<Shape2D>> shapes(all.size());
    auto shape = [&](std::size_t i) -> const Shape2D& {
        if (!shapes[i]) shapes[i] = all[i]->WorldShape();
        return *shapes[i];
    };

    std::vector<std::size_t> triggers;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->isTrigger()) triggers.push_back(i);

    std::map<PairKey, TouchingPair> now;
    for (std::size_t t : triggers)
        for (std::size_t k = 0; k < all.size(); ++k) {
            // A pair of two triggers is tested once, from the earlier one.
            if (k == t || (k < t && all[k]->isTrigger())) continue;
            // Example with triggers at 1 and 3 and a solid at 0: t = 1 tests 0 and 3, t = 3 tests
            // 0 and skips 1. Two solids are never paired.
            const std::size_t i = std::min(t, k), j = std::max(t, k);
            Collider2D *a = all[i], *b = all[j];
            if (&a->gameObject() == &b->gameObject()) continue;
            if (!shape(i).Overlaps(shape(j))) continue;
            // The lower instance id goes first, so a pair has the same key in each pass even when
            // its colliders were enabled again in another order. Otherwise a lasting contact would
            // look like an exit and an enter.
            if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
            now.emplace(PairKey{a->GetInstanceID(), b->GetInstanceID()}, TouchingPair{a, b});
        }
    std::vector<TouchingPair> entered, exited;
    for (auto& [key, pair] : now)
        if (!w.touching.count(key)) entered.push_back(pair);
    for (auto& [key, pair] : w.touching)
        if (!now.count(key)) exited.push_back(pair);
    // Stored before any handler runs, so that an Unregister made from a handler finds and ends the
    // current contacts.
    w.touching = std::move(now);
    // Exits come before enters, so a listener moving from one trigger straight into another hears
    // that it left the first before it entered the second.
    for (auto& pair : exited) NotifyPair(pair, false);
    for (auto& pair : entered) NotifyPair(pair, true);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return Overlapping(layerMask, [&](const Collider2D& c) { return c.OverlapPoint(point); });
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    auto all = OverlapBoxAll(center, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
}

// The box is built once and shared by the tests, while each candidate supplies its own world
// shape.
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    Shape2D box = BoxShape(center, size, angle);
    return Overlapping(layerMask, [&](const Collider2D& c) { return c.WorldShape().Overlaps(box); });
}

// Only the collider itself is left out; others on the same object are reported, unlike in the
// trigger pass.
std::vector<Collider2D*> Physics2D::OverlapCollider(const Collider2D& collider, int layerMask) {
    Shape2D shape = collider.WorldShape();
    return Overlapping(
        layerMask, [&](const Collider2D& c) { return &c != &collider && c.WorldShape().Overlaps(shape); });
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    Vector2 dir = direction.Normalized();
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : Candidates(layerMask)) {
        Shape2D shape = c->WorldShape();
        // Tested first because FirstCrossing does not count a start inside. The hit has no
        // surface, so its normal points back along the ray. With a zero direction only this branch
        // can add hits.
        if (shape.Contains(origin)) {
            hits.push_back({c, origin, -dir, 0});
        } else if (auto crossing = shape.FirstCrossing(origin, dir, distance)) {
            hits.push_back({c, crossing->point, crossing->normal, crossing->distance});
        }
    }
    SortHits(hits);
    return hits;
}

// The first of GetRayIntersectionAll's hits, found in one pass: the pointer asks this every frame, and most
// colliders cannot come before the best hit so far, so their shapes are not tested.
RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    RaycastHit2D best;
    if (std::fabs(ray.direction.z) < 1e-6f) return best;
    for (Collider2D* c : TheWorld().colliders) {
        if (!Usable(c) || !LayerMask::Contains(layerMask, c->gameObject().layer())) continue;
        // Ray parameter at which z equals the collider's depth: from z = -10 with direction z 0.8,
        // a collider at depth 6 gives t = 16 / 0.8 = 20. A negative t lies behind the origin.
        float t = (c->depth() - ray.origin.z) / ray.direction.z;
        if (t < 0 || t > distance) continue;
        RaycastHit2D hit{c, {}, {0, 0}, t};
        // The cheap order test comes before the shape test. On a full tie the earlier collider
        // stays, as the stable sort in GetRayIntersectionAll would have it.
        if (best.collider && !HitBefore(hit, best)) continue;
        Vector3 p = ray.GetPoint(t);
        hit.point = {p.x, p.y};
        if (c->OverlapPoint(hit.point)) best = hit;
    }
    return best;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (std::fabs(ray.direction.z) < 1e-6f) return hits;  // parallel to every collider's plane
    for (Collider2D* c : Candidates(layerMask)) {
        float t = (c->depth() - ray.origin.z) / ray.direction.z;
        if (t < 0 || t > distance) continue;
        Vector3 p = ray.GetPoint(t);
        // The hit lies in the collider's plane, not on its outline, so the normal stays zero.
        if (c->OverlapPoint({p.x, p.y})) hits.push_back({c, {p.x, p.y}, {0, 0}, t});
    }
    SortHits(hits);
    return hits;
}

}  // namespace vk
