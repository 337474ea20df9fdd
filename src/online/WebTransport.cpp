/*
 * Carries out web requests on one worker thread, so callers poll for a reply instead of blocking.
 * Start checks the address, gives out an id and queues the request; the worker drives the
 * transfers through one curl multi handle and stores each outcome until Take removes it. The
 * queues, results and live ids are shared under one mutex. The worker begins with the first
 * accepted request and ends in Shutdown, after which Start can begin a new one. WebTransferSet
 * groups ids so they can be cancelled together.
 */
#include "online/WebTransport.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "online/CurlLibrary.h"

namespace vk {

namespace {

// Transfers of an earlier engine end here, so their replies cannot reach the next one.
const bool kResetHook = (Engine::AddResetHook([] { WebTransport::Instance().Shutdown(); }), true);

// The web library; only called once CurlLibrary::Get() has answered (Start and IsAllowedAddress ask first).
const CurlLibrary& Curl() {
    return *CurlLibrary::Get();
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values other than EOF, so each byte is passed as unsigned
    // char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// One transfer as the worker holds it.
struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // curl keeps only a pointer to the posted bytes, so they must live here until the easy handle
    // is cleaned up.
    std::string body;
    std::string reply;
    bool tooLarge = false;
    // curl writes here through a pointer. An empty first byte tells ResultOf to use the general
    // text for the code instead.
    char error[CURL_ERROR_SIZE] = {};
};

std::size_t WriteReply(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // The sum runs over all chunks, so a reply that announces no length is stopped too. A total
    // equal to MaxReplyBytes is kept; one byte more is not.
    if (transfer->reply.size() + bytes > WebTransport::MaxReplyBytes) {
        transfer->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    transfer->reply.append(data, bytes);
    return bytes;
}

}  // namespace

struct WebTransport::Impl {
    std::mutex mutex;
    // Guarded by mutex: what the main thread hands over and what the worker hands back.
    std::vector<std::pair<std::uint64_t, WebTransferRequest>> toStart;
    std::vector<std::uint64_t> toCancel;
    std::map<std::uint64_t, WebTransferResult> results;
    std::set<std::uint64_t> live;  // started, neither taken nor cancelled

    std::uint64_t nextId = 1;  // main thread only
    // Created before the worker starts and cleaned up after it is joined, so it is valid for the
    // worker's whole life.
    CURLM* multi = nullptr;
    std::thread worker;
    std::atomic<bool> stop{false};

    // A thread joined by Shutdown is no longer joinable, so the next call makes a new handle and
    // worker. stop must be false before the thread starts, or its loop could end at once.
    void EnsureWorker() {
        if (worker.joinable()) return;
        multi = Curl().multi_init();
        stop = false;
        worker = std::thread([this] { Run(); });
    }

    // curl allows this call from another thread while the worker waits in multi_poll. A wake-up
    // sent between two polls makes the next one return at once, so it is not lost.
    void Wake() {
        if (multi) Curl().multi_wakeup(multi);
    }

    // The join comes first because the worker detaches its easy handles on the way out, which must
    // happen before multi_cleanup. nextId is not reset, so an old id cannot match a later
    // transfer. A repeated call finds nothing to end.
    void Shutdown() {
        if (worker.joinable()) {
            stop = true;
            Wake();
            worker.join();
        }
        if (multi) {
            Curl().multi_cleanup(multi);
            multi = nullptr;
        }
        std::lock_guard lock(mutex);
        toStart.clear();
        toCancel.clear();
        results.clear();
        live.clear();
    }

    static CURL* MakeEasy(Transfer& t, const WebTransferRequest& request) {
        CURL* easy = Curl().easy_init();
        if (!easy) return nullptr;
        Curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are not followed, so no address is requested that IsAllowedAddress has not
        // checked. A 302 reply comes back as Completed with httpCode 302.
        Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for its timeouts, which act on the whole process and do
        // not suit a worker thread.
        Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
        Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
        // Ends a transfer early when the announced length is over the limit; WriteReply counts
        // what really arrives.
        Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxReplyBytes));
        Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteReply);
        Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
        Curl().easy_setopt(easy, CURLOPT_USERAGENT, "Varkona");
        // Lets Run get from a finished easy handle back to its Transfer.
        Curl().easy_setopt(easy, CURLOPT_PRIVATE, &t);
        if (request.head) {
            Curl().easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (request.post) {
            t.body = request.body;
            t.headers = Curl().slist_append(t.headers, "Content-Type: application/json");
            t.headers = Curl().slist_append(t.headers, "Accept: application/json");
            Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, t.body.c_str());
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        } else {
            Curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        return easy;
    }

    // A handle added to the multi handle must be removed from it first. The header list is freed
    // after the easy handle that points to it.
    static void Release(Transfer& t) {
        if (t.easy) Curl().easy_cleanup(t.easy);
        if (t.headers) Curl().slist_free_all(t.headers);
        t.easy = nullptr;
        t.headers = nullptr;
    }

    // Completed means only that the exchange finished: a 404 or 500 also arrives with CURLE_OK and
    // keeps its code and body. httpCode stays 0 when no response was received.
    static WebTransferResult ResultOf(Transfer& t, CURLcode code) {
        WebTransferResult r;
        long http = 0;
        Curl().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &http);
        r.httpCode = http;
        if (code == CURLE_OK) {
            r.outcome = WebTransferResult::Outcome::Completed;
            r.body = std::move(t.reply);
        } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            r.outcome = WebTransferResult::Outcome::TooLarge;
            r.error = "the reply is larger than the client accepts";
        } else {
            r.outcome = WebTransferResult::Outcome::ConnectionError;
            r.error = t.error[0] ? std::string(t.error) : std::string(Curl().easy_strerror(code));
        }
        return r;
    }

    // The worker: owns every easy handle; shares only the guarded queues with the main thread.
    void Run() {
        // curl holds pointers into each Transfer, so each is allocated on its own and keeps its
        // address when it moves into the map.
        std::map<std::uint64_t, std::unique_ptr<Transfer>> running;
        auto finish = [&](std::uint64_t id) {
            auto it = running.find(id);
            if (it == running.end()) return;
            Curl().multi_remove_handle(multi, it->second->easy);
            Release(*it->second);
            running.erase(it);
        };
        while (!stop) {
            std::vector<std::pair<std::uint64_t, WebTransferRequest>> starts;
            std::vector<std::uint64_t> cancels;
            {
                // The queues are swapped out under the lock, so the main thread does not wait
                // while curl works on them.
                std::lock_guard lock(mutex);
                starts.swap(toStart);
                cancels.swap(toCancel);
            }
            for (std::uint64_t id : cancels) finish(id);
            for (auto& [id, request] : starts) {
                auto t = std::make_unique<Transfer>();
                t->id = id;
                t->easy = MakeEasy(*t, request);
                if (!t->easy || Curl().multi_add_handle(multi, t->easy) != CURLM_OK) {
                    WebTransferResult r;
                    r.error = "the transfer could not be set up";
                    Release(*t);
                    Deliver(id, std::move(r));
                    continue;
                }
                running.emplace(id, std::move(t));
            }
            int stillRunning = 0;
            Curl().multi_perform(multi, &stillRunning);
            int queued = 0;
            while (CURLMsg* msg = Curl().multi_info_read(multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* t = nullptr;
                Curl().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
                if (!t) continue;
                std::uint64_t id = t->id;
                // The order matters: removing the easy handle makes msg invalid, and ResultOf
                // still needs the handle and the error text, so finish comes last.
                Deliver(id, ResultOf(*t, msg->data.result));
                finish(id);
            }
            // Waits at most 200 ms for network activity or a wake-up, then looks at stop and the
            // queues again.
            Curl().multi_poll(multi, nullptr, 0, 200, nullptr);
        }
        for (auto& [id, t] : running) {
            Curl().multi_remove_handle(multi, t->easy);
            Release(*t);
        }
    }

    // A cancelled id is no longer live, so its late result is dropped instead of staying in the
    // map untaken.
    void Deliver(std::uint64_t id, WebTransferResult result) {
        std::lock_guard lock(mutex);
        if (live.count(id)) results[id] = std::move(result);
    }
};

WebTransport::WebTransport() : _impl(std::make_unique<Impl>()) {}

WebTransport::~WebTransport() {
    _impl->Shutdown();
}

WebTransport& WebTransport::Instance() {
    static WebTransport instance;
    return instance;
}

bool WebTransport::IsAllowedAddress(const std::string& url) {
    if (!CurlLibrary::Get()) return false;
    CURLU* parsed = Curl().url();
    if (!parsed) return false;
    bool allowed = false;
    if (Curl().url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        Curl().url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
        Curl().url_get(parsed, CURLUPART_HOST, &host, 0);
        std::string s = scheme ? Lower(scheme) : "";
        std::string h = host ? Lower(host) : "";
        // https needs only a host. Plain http is for this machine: localhost passes with any port,
        // since the host part leaves the port out, and the IPv6 form keeps its brackets.
        if (s == "https")
            allowed = !h.empty();
        else if (s == "http")
            allowed = h == "127.0.0.1" || h == "localhost" || h == "[::1]";
        // curl allocated these strings, so curl must free them; a part that was not found is null,
        // which its free accepts.
        Curl().free(scheme);
        Curl().free(host);
    }
    Curl().url_cleanup(parsed);
    return allowed;
}

std::uint64_t WebTransport::Start(WebTransferRequest request) {
    std::uint64_t id = _impl->nextId++;
    // A transfer that never starts has its result at once.
    auto endAtOnce = [&](WebTransferResult::Outcome outcome, const char* error) {
        WebTransferResult r;
        r.outcome = outcome;
        r.error = error;
        std::lock_guard lock(_impl->mutex);
        // Entered as live too, so InFlight counts it and Cancel can drop it like any other.
        _impl->live.insert(id);
        _impl->results[id] = std::move(r);
        return id;
    };
    if (!CurlLibrary::Get())
        return endAtOnce(WebTransferResult::Outcome::ConnectionError, "the web library cannot be loaded");
    if (!IsAllowedAddress(request.url))
        return endAtOnce(WebTransferResult::Outcome::Refused,
                         "the address is not an https address of the service");
    _impl->EnsureWorker();
    {
        // The id becomes live under the same lock that queues the request; otherwise a quick
        // result could reach Deliver first and be dropped.
        std::lock_guard lock(_impl->mutex);
        _impl->live.insert(id);
        _impl->toStart.emplace_back(id, std::move(request));
    }
    _impl->Wake();
    return id;
}

// Gives each result out once. nullopt means that the transfer is still going, or that the id is
// unknown, cancelled or already taken.
std::optional<WebTransferResult> WebTransport::Take(std::uint64_t id) {
    std::lock_guard lock(_impl->mutex);
    auto it = _impl->results.find(id);
    if (it == _impl->results.end()) return std::nullopt;
    WebTransferResult r = std::move(it->second);
    _impl->results.erase(it);
    _impl->live.erase(id);
    return r;
}

void WebTransport::Cancel(std::uint64_t id) {
    {
        std::lock_guard lock(_impl->mutex);
        // Nothing erased means an unknown, taken or already cancelled id, so the worker is not
        // troubled. A result that waits untaken is discarded below.
        if (!_impl->live.erase(id)) return;
        _impl->results.erase(id);
        _impl->toCancel.push_back(id);
    }
    _impl->Wake();
}

std::size_t WebTransport::InFlight() {
    std::lock_guard lock(_impl->mutex);
    return _impl->live.size();
}

void WebTransport::Shutdown() {
    _impl->Shutdown();
}

std::uint64_t WebTransferSet::Start(WebTransferRequest request) {
    const std::uint64_t id = WebTransport::Instance().Start(std::move(request));
    _ids.push_back(id);
    return id;
}

std::optional<WebTransferResult> WebTransferSet::Take(std::uint64_t id) {
    std::optional<WebTransferResult> result = WebTransport::Instance().Take(id);
    // The id stays in the set while the transfer is going, so CancelAll can still reach it.
    if (result) std::erase(_ids, id);
    return result;
}

void WebTransferSet::CancelAll() {
    for (std::uint64_t id : _ids) WebTransport::Instance().Cancel(id);
    _ids.clear();
}

}  // namespace vk
