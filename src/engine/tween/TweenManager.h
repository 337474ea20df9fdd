#pragma once
// Owns the running tweens of one engine run and steps them in the frame's tween phase. It installs itself on
// the current engine on first use and is dropped when a run starts or ends.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/Tween.h"

namespace vk {

class Engine;
class TweenHandle;

class TweenManager {
public:
    // The current engine's manager, installed on first use.
    static TweenManager& Instance();
    static TweenManager& Install(Engine& engine);

    struct Key {  // only the manager makes managers
    private:
        friend class TweenManager;
        Key() = default;
    };
    TweenManager(Engine& engine, Key);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes a new tween; it plays from the next tween phase (this frame's when added before it).
    std::uint64_t Add(std::unique_ptr<Tween> tween);
    // A live tween (top level or inside a sequence), or null when it has ended or its target is gone.
    Tween* Find(std::uint64_t id) const;
    // Hands a fresh top-level tween over to a sequence; null (with an error) when it cannot be.
    std::unique_ptr<Tween> TakeForSequence(std::uint64_t id);

    int Kill(const Object& target, bool complete);
    bool IsTweening(const Object& target) const;
    void KillAll(bool complete);
    int ActiveCount() const;

    void Tick();

private:
    void Sweep();
    std::vector<Tween*> LiveTopLevel() const;

    Engine* _engine;
    std::uint64_t _phaseHandler = 0;
    std::uint64_t _nextId = 1;
    bool _ticking = false;
    std::vector<std::unique_ptr<Tween>> _active;
    std::vector<std::unique_ptr<Tween>> _pending;  // added during the tween phase: they start next frame
    std::unordered_map<std::uint64_t, Tween*> _byId;
};

}  // namespace vk
