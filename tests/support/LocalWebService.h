#pragma once
// A stand-in web service on 127.0.0.1 (an ephemeral port) for the web client's tests: cpp-httplib answers
// the routes a test registers and records every request; a bare socket listener beside it drops
// connections before or in the middle of a reply. Waits are bounded by the wall clock, never fixed sleeps.

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"

namespace vk::test {

struct RecordedRequest {
    std::string method, path, body, contentType, accept, query;
};

class LocalWebService {
public:
    LocalWebService() {
        // One request per connection, so stopping never waits out a kept-alive connection.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop before the listening loop has begun would be missed, and the loop would then run for
        // ever: the service is handed out only once it listens.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!_server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalWebService() {
        ReleaseHeld();
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }
    LocalWebService(const LocalWebService&) = delete;
    LocalWebService& operator=(const LocalWebService&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(_port); }
    httplib::Server& Server() { return _server; }

    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    // Records the request, then answers with the handler.
    void Post(const std::string& path, Handler handler) {
        _server.Post(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            handler(req, res);
        });
    }
    void Get(const std::string& path, Handler handler) {
        _server.Get(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            handler(req, res);
        });
    }
    // A reply held until ReleaseHeld (or at most 10 s), for time-outs and cancels.
    void PostHeld(const std::string& path) { Post(path, Held()); }
    void GetHeld(const std::string& path) { Get(path, Held()); }
    void ReleaseHeld() {
        {
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _cv.notify_all();
    }

    std::vector<RecordedRequest> Requests() {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    std::size_t RequestCount() {
        std::lock_guard lock(_mutex);
        return _requests.size();
    }

private:
    Handler Held() {
        return [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(_mutex);
            _cv.wait_for(lock, std::chrono::seconds(10), [this] { return _released; });
            res.set_content("{\"success\":true}", "application/json");
        };
    }
    void Record(const httplib::Request& req) {
        RecordedRequest r{req.method,
                          req.path,
                          req.body,
                          req.get_header_value("Content-Type"),
                          req.get_header_value("Accept"),
                          req.get_param_value("version")};
        std::lock_guard lock(_mutex);
        _requests.push_back(std::move(r));
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _released = false;
    std::vector<RecordedRequest> _requests;
};

// A listening socket on 127.0.0.1 at an ephemeral port, which it writes to `port`.
inline int ListenOnLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd, 8);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// Accepts connections on 127.0.0.1 and, after reading the request, closes them: at once, or after the start
// of a reply that promises more than it sends.
class DroppingListener {
public:
    explicit DroppingListener(bool midReply) : _midReply(midReply) {
        _fd = ListenOnLoopback(_port);
        _thread = std::thread([this] { Run(); });
    }
    ~DroppingListener() {
        _stop = true;
        ::shutdown(_fd, SHUT_RDWR);
        ::close(_fd);
        if (_thread.joinable()) _thread.join();
    }
    DroppingListener(const DroppingListener&) = delete;
    DroppingListener& operator=(const DroppingListener&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(_port); }
    int Accepted() const { return _accepted; }

private:
    void Run() {
        while (!_stop) {
            int client = ::accept(_fd, nullptr, nullptr);
            if (client < 0) return;
            ++_accepted;
            char buffer[4096];
            (void)::recv(client, buffer, sizeof buffer, 0);
            if (_midReply) {
                const char part[] = "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n{\"success\":tr";
                (void)::send(client, part, sizeof part - 1, MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }

    bool _midReply;
    int _fd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _accepted{0};
    std::thread _thread;
};

// Steps the engine until `done` holds or the wall-clock limit passes; each frame gives the worker a moment.
inline bool StepUntil(Engine& engine, const std::function<bool()>& done, double wallSeconds = 15) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        engine.Step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace vk::test
