#pragma once
// The web client's transfers: one worker thread drives a libcurl multi handle; the main thread starts
// transfers, cancels them and collects their results, which the worker leaves in a locked queue. The worker
// never logs and never touches engine objects. TLS checks the certificate and the host name; redirects are
// never followed; replies are capped; plain http is refused unless it goes to this machine (tests).
// Main-thread interface; the engine's reset hook stops the worker and joins it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vk {

struct WebTransferRequest {
    std::string url;
    bool post = true;   // POST with a JSON body, or a plain GET
    bool head = false;  // a HEAD request (no body either way): only whether the address answers
    std::string body;
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
};

struct WebTransferResult {
    enum class Outcome { Completed, ConnectionError, Refused, TooLarge };
    Outcome outcome = Outcome::ConnectionError;
    long httpCode = 0;  // 0 when no response arrived
    std::string body;   // the reply text (Completed only)
    std::string error;  // what went wrong, for the log
    // A transfer that completed with the one status the client accepts.
    bool Succeeded() const { return outcome == Outcome::Completed && httpCode == 200; }
};

class WebTransport {
public:
    static constexpr std::size_t MaxReplyBytes = 4 * 1024 * 1024;

    static WebTransport& Instance();

    // Starts a transfer and returns its id (never 0). An address the client may not use (not https, or
    // plain http to another machine) is not started: its result is Refused and ready at once.
    std::uint64_t Start(WebTransferRequest request);
    // The result once the transfer has ended; nullopt while it runs. A taken result is gone.
    std::optional<WebTransferResult> Take(std::uint64_t id);
    // Stops the transfer; its result is never delivered.
    void Cancel(std::uint64_t id);
    // Transfers started and not yet taken or cancelled.
    std::size_t InFlight();
    // Stops the worker, dropping every transfer; the next Start starts a new one.
    void Shutdown();

    // Whether the client may send to this address at all.
    static bool IsAllowedAddress(const std::string& url);

    ~WebTransport();

private:
    WebTransport();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// The transfers one component waits for: started through it, and cancelled together when the component goes.
class WebTransferSet {
public:
    std::uint64_t Start(WebTransferRequest request);
    // The result once the transfer has ended (then it is no longer in the set); nullopt while it runs.
    std::optional<WebTransferResult> Take(std::uint64_t id);
    void CancelAll();

private:
    std::vector<std::uint64_t> _ids;
};

}  // namespace vk
