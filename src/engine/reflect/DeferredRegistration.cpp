#include "engine/reflect/DeferredRegistration.h"

namespace vk::detail {

// Constant-initialised, so every file's static initialisation may queue onto them, whatever its order.
constinit DeferredRegistration* DeferredRegistration::s_first = nullptr;
constinit DeferredRegistration** DeferredRegistration::s_last = &DeferredRegistration::s_first;

DeferredRegistration::DeferredRegistration(void (*run)()) noexcept : _run(run) {
    *s_last = this;
    s_last = &_next;
}

void DeferredRegistration::RunQueuedNow() {
    while (s_first) {
        // Taken off the queue before they run: a registration asks its registry, which must not start again.
        DeferredRegistration* r = s_first;
        s_first = nullptr;
        s_last = &s_first;
        for (; r; r = r->_next) r->_run();
    }
}

}  // namespace vk::detail
