#pragma once
// Runs the engine's routines: each belongs to a host component; a pass resumes every routine whose wait is
// over. Routines started during a pass wait for the next one (their first step already ran inside
// StartRoutine).

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"
#include "engine/time/Routine.h"

namespace vk {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& host, Routine routine);
    // Stops the routine if `host` started it (any host when null).
    void Stop(RoutineHandle handle, const Component* host = nullptr);
    void StopAll(const Component& host);
    bool IsRunning(std::uint64_t id) const;
    std::size_t RunningCount() const;

    // Resumes the routines whose waits are over; the end-of-frame pass resumes only WaitEndOfFrame.
    void RunPass(bool endOfFrame);
    void Clear();

    // The scheduler of the running engine (null when none).
    static RoutineScheduler* Current();
    static void SetCurrent(RoutineScheduler* scheduler);

private:
    friend struct Routine::ChildAwaiter;
    struct Entry {
        std::uint64_t id = 0;
        Routine::Handle coro;
        Component* host = nullptr;
        ObjectHandle hostHandle;
        std::uint64_t parent = 0;
        std::uint64_t child = 0;
        std::int64_t suspendFrame = 0;
        bool running = false;
        bool dead = false;
    };

    std::uint64_t StartEntry(Component& host, Routine routine, std::uint64_t parent);
    void Step(Entry& e);
    bool Ready(const Entry& e, bool endOfFrame) const;
    void Kill(Entry& e);
    void Compact();
    Entry* Find(std::uint64_t id) const;

    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<std::uint64_t, Entry*> _byId;
    // Each host's entries, so stopping a component's routines (every object destroyed does) does not walk
    // the routines of the whole run.
    std::unordered_map<const Component*, std::vector<Entry*>> _byHost;
    std::vector<Entry*> _runningStack;
    std::uint64_t _nextId = 1;
    bool _needsCompact = false;
};

}  // namespace vk
