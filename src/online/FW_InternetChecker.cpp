/*
 * Probes one address with a HEAD request and reports whether it answered. Each check runs as its
 * own routine, which starts a transfer in _transfers, polls for its result once per frame and then
 * calls the callback.
 */
#include "online/FW_InternetChecker.h"

#include <optional>
#include <utility>

#include "engine/reflect/TypeRegistry.h"
#include "online/WebTransport.h"

namespace vk {

VK_TYPE(FW_InternetChecker, Component, _urlToCheck);

void FW_InternetChecker::CheckInternetConnection(ResultAction syncResult) {
    StartRoutine(IECheckInternetConnection(std::move(syncResult)));
}

Routine FW_InternetChecker::IECheckInternetConnection(ResultAction syncResult) {
    WebTransferRequest request;
    request.url = _urlToCheck;
    request.head = true;
    request.connectTimeoutMs = static_cast<long>(TimeoutSeconds * 1000);
    // Both limits are 5000 ms, so connecting and answering share the same 5 s.
    request.totalTimeoutMs = request.connectTimeoutMs;
    const std::uint64_t id = _transfers.Start(std::move(request));
    std::optional<WebTransferResult> result;
    // The answer always comes on a later frame, also for an address that is refused at once.
    do {
        co_await NextFrame();
    } while (!(result = _transfers.Take(id)));
    // A status of 200 or 301 counts as reachable, 404 or 500 does not, and neither does a
    // completed transfer without a status (0).
    const bool reachable = result->outcome == WebTransferResult::Outcome::Completed && result->httpCode > 0 &&
                           result->httpCode < 400;
    if (syncResult) syncResult(reachable);
}

void FW_InternetChecker::OnDestroy() {
    _transfers.CancelAll();
}

}  // namespace vk
