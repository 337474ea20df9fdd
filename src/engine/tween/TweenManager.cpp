/*
 * Owns the top-level tweens of the current engine and advances them once per tween phase. Add
 * registers a tween under a new id, Find resolves ids for handles, and TakeForSequence gives a
 * tween away while its id stays registered. Killing only marks a tween; Sweep frees it after the
 * tick's loop, so callbacks can kill and create tweens while the lists are being walked.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSettings.h"

namespace vk {

namespace {
std::unique_ptr<TweenManager>& Slot() {
    // A local static exists from its first use, whatever the order in which other statics are set
    // up.
    static std::unique_ptr<TweenManager> slot;
    return slot;
}

// Tweens belong to one run: drop them (silently) and restore the default ease when a run starts or ends.
const bool g_resetHook = [] {
    Engine::AddResetHook([] {
        Slot().reset();
        TweenSettings::defaultEase = Ease::OutQuad;
    });
    return true;
}();
}  // namespace

TweenManager& TweenManager::Instance() {
    auto& slot = Slot();
    // A manager left from another engine is replaced, so its tweens do not carry over.
    if (!slot || slot->_engine != Engine::TryCurrent()) return Install(Engine::Current());
    return *slot;
}

TweenManager& TweenManager::Install(Engine& engine) {
    auto& slot = Slot();
    if (slot && slot->_engine == &engine) return *slot;
    slot = std::make_unique<TweenManager>(engine, Key{});
    return *slot;
}

TweenManager::TweenManager(Engine& engine, Key) : _engine(&engine) {
    (void)g_resetHook;
    _phaseHandler = engine.AddPhaseHandler(FramePhase::Tweens, [this] { Tick(); });
}

TweenManager::~TweenManager() {
    for (auto& t : _active)
        if (t) t->KillSilently();
    // The pointer is compared before it is used, and the handler is removed only while that engine
    // is still the current one.
    if (Engine::TryCurrent() == _engine) _engine->RemovePhaseHandler(_phaseHandler);
}

// During a tick new tweens wait in _pending, so one made by a callback first advances on the next
// tick.
std::uint64_t TweenManager::Add(std::unique_ptr<Tween> tween) {
    if (!tween) return 0;
    std::uint64_t id = _nextId++;
    tween->id = id;
    _byId[id] = tween.get();
    (_ticking ? _pending : _active).push_back(std::move(tween));
    return id;
}

Tween* TweenManager::Find(std::uint64_t id) const {
    auto it = _byId.find(id);
    if (it == _byId.end()) return nullptr;
    Tween* t = it->second;
    // A killed tween stays in the map until the sweep, so it has to be hidden here.
    return t->killed || !t->TargetsAlive() ? nullptr : t;
}

std::unique_ptr<Tween> TweenManager::TakeForSequence(std::uint64_t id) {
    for (auto* list : {&_active, &_pending}) {
        for (auto& slot : *list) {
            // A child of a sequence is in neither list, so asking for it again ends at the error
            // below.
            if (!slot || slot->id != id) continue;
            if (slot->killed || slot->started()) {
                Log::Error("A tween that has started or ended cannot join a sequence");
                return nullptr;
            }
            return std::move(slot);  // leaves an empty slot; the sweep drops it
        }
    }
    Log::Error("Only a fresh tween that is in no sequence can join a sequence");
    return nullptr;
}

std::vector<Tween*> TweenManager::LiveTopLevel() const {
    // A copy of the pointers, because the callbacks run by Kill may add tweens and grow the lists.
    // Killed tweens are not freed until Sweep, so the pointers outlast the loop.
    std::vector<Tween*> out;
    for (auto* list : {&_active, &_pending})
        for (auto& t : *list)
            if (t && !t->killed && t->TargetsAlive()) out.push_back(t.get());
    return out;
}

int TweenManager::Kill(const Object& target, bool complete) {
    int n = 0;
    for (Tween* t : LiveTopLevel()) {
        if (!t->IsBoundTo(target)) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

bool TweenManager::IsTweening(const Object& target) const {
    auto live = LiveTopLevel();
    return std::any_of(live.begin(), live.end(), [&](Tween* t) { return t->IsBoundTo(target); });
}

void TweenManager::KillAll(bool complete) {
    for (Tween* t : LiveTopLevel()) t->Kill(complete);
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(LiveTopLevel().size());
}

void TweenManager::Tick() {
    _ticking = true;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        Tween* t = _active[i].get();
        if (!t || t->killed) continue;
        if (!t->TargetsAlive()) {
            t->KillSilently();
            continue;
        }
        t->Advance(t->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    _ticking = false;
    Sweep();
    // Slots emptied by TakeForSequence are dropped here. A tween killed while pending still moves
    // over; the next tick skips it and sweeps it.
    for (auto& t : _pending)
        if (t) _active.push_back(std::move(t));
    _pending.clear();
}

void TweenManager::Sweep() {
    std::erase_if(_active, [&](std::unique_ptr<Tween>& t) {
        if (!t) return true;
        if (!t->killed) return false;
        // The whole tree is about to be freed, so the children's ids must go as well, or the map
        // would keep pointers to dead tweens.
        t->ForEachTween([&](Tween& x) { _byId.erase(x.id); });
        return true;
    });
}

}  // namespace vk
