#pragma once
// A registration written next to its type (VK_TYPE, VK_METHODS, VK_ENUM...) that runs when a registry is
// first asked. Static initialisation only queues it, so a start that looks no type up (a short headless run,
// a tool) builds no registry, and the records are built together, in static initialisation's order, by the
// first lookup. The registries are the main thread's, as before.

namespace vk::detail {

class DeferredRegistration {
public:
    explicit DeferredRegistration(void (*run)()) noexcept;
    DeferredRegistration(const DeferredRegistration&) = delete;
    DeferredRegistration& operator=(const DeferredRegistration&) = delete;

    // Runs every queued registration, oldest first (one queued while they run, by a later file's static
    // initialisation, runs too). A registration that asks a registry while they run sees those run so far.
    static void RunQueued() {
        if (s_first) RunQueuedNow();
    }

private:
    static void RunQueuedNow();

    void (*_run)();
    DeferredRegistration* _next = nullptr;
    static DeferredRegistration* s_first;
    static DeferredRegistration** s_last;
};

}  // namespace vk::detail
