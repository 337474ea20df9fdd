#pragma once
// A typed multicast callback owned by the class that raises it. Connect returns a token; a Connection
// disconnects when it is destroyed, so a component that connects cannot be called after it is gone.
// Handlers added during a raise are called in the same raise; removed ones are not called again.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vk {

class Connection;

namespace detail {
struct SignalCore {
    virtual ~SignalCore() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
};
}  // namespace detail

class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalCore> core, std::uint64_t id) : _core(std::move(core)), _id(id) {}
    Connection(Connection&& o) noexcept : _core(std::move(o._core)), _id(std::exchange(o._id, 0)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            _core = std::move(o._core);
            _id = std::exchange(o._id, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto core = _core.lock(); core && _id) core->Disconnect(_id);
        _core.reset();
        _id = 0;
    }
    bool Connected() const { return _id != 0 && !_core.expired(); }
    std::uint64_t Id() const { return _id; }
    // Keeps the handler connected for the signal's whole life.
    void Release() {
        _core.reset();
        _id = 0;
    }

private:
    std::weak_ptr<detail::SignalCore> _core;
    std::uint64_t _id = 0;
};

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() : _core(std::make_shared<Core>()) {}
    // A copied owner (an instantiated component) starts with no handlers of its own.
    Signal(const Signal&) : _core(std::make_shared<Core>()) {}
    Signal& operator=(const Signal&) { return *this; }

    [[nodiscard]] Connection Connect(Handler handler) {
        std::uint64_t id = ++_core->nextId;
        _core->slots.push_back({id, std::move(handler)});
        return Connection(_core, id);
    }
    void Disconnect(std::uint64_t id) { _core->Disconnect(id); }
    void DisconnectAll() { _core->slots.clear(); }
    std::size_t Count() const { return _core->slots.size(); }

    void Raise(Args... args) {
        // Keep the core alive even if the owner is destroyed by a handler.
        auto core = _core;
        // Slots stay sorted by id (appended, erased in place), so "the next one" is the first id above the
        // last called one: removals during the raise never skip a handler, additions are reached in the same
        // raise.
        std::uint64_t last = 0;
        for (;;) {
            auto next = std::upper_bound(core->slots.begin(), core->slots.end(), last,
                                         [](std::uint64_t v, const Slot& slot) { return v < slot.id; });
            if (next == core->slots.end()) break;
            last = next->id;
            Handler h = next->handler;  // copy: the list may change inside the call
            h(args...);
        }
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
    };
    struct Core : detail::SignalCore {
        std::vector<Slot> slots;
        std::uint64_t nextId = 0;
        void Disconnect(std::uint64_t id) override {
            for (auto it = slots.begin(); it != slots.end(); ++it)
                if (it->id == id) {
                    slots.erase(it);
                    return;
                }
        }
    };
    std::shared_ptr<Core> _core;
};

}  // namespace vk
