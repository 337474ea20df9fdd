#pragma once
// Positions in a list by a text key, in one open-addressed table. The keys stay in the list (the table holds
// a key's hash and its position, eight bytes a slot), so filling it allocates only when it grows, and a
// lookup compares text only where the hashes agree. Built for lists that are filled once and then read.

#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace vk {

class TextKeyTable {
public:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    // Room for `count` keys without growing.
    void Reserve(std::size_t count) {
        std::size_t want = 16;
        while (want < count * 2) want *= 2;
        if (want > _slots.size()) Rehash(want);
    }

    // The position stored under `key`, or kNone. `keyOf(position)` gives the key of a stored position.
    template <typename KeyOf>
    std::uint32_t Find(std::string_view key, const KeyOf& keyOf) const {
        if (_slots.empty()) return kNone;
        const std::uint32_t hash = Hash(key);
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& s = _slots[i];
            if (s.position == kNone) return kNone;
            if (s.hash == hash && keyOf(s.position) == key) return s.position;
        }
    }

    // Stores `position` under `key` unless the key is there already; returns the position the key names
    // afterwards (the earlier one when it was there).
    template <typename KeyOf>
    std::uint32_t Insert(std::string_view key, std::uint32_t position, const KeyOf& keyOf) {
        if ((_used + 1) * 2 > _slots.size()) Rehash(_slots.empty() ? 16 : _slots.size() * 2);
        const std::uint32_t hash = Hash(key);
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            Slot& s = _slots[i];
            if (s.position == kNone) {
                s = {hash, position};
                ++_used;
                return position;
            }
            if (s.hash == hash && keyOf(s.position) == key) return s.position;
        }
    }

    // Points the key's slot at another position (the key must be stored).
    template <typename KeyOf>
    void Replace(std::string_view key, std::uint32_t position, const KeyOf& keyOf) {
        const std::uint32_t hash = Hash(key);
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            Slot& s = _slots[i];
            if (s.position == kNone) return;
            if (s.hash == hash && keyOf(s.position) == key) {
                s.position = position;
                return;
            }
        }
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = kNone;
    };
    static std::uint32_t Hash(std::string_view key) {
        const std::size_t h = std::hash<std::string_view>{}(key);
        return static_cast<std::uint32_t>(h ^ (h >> 32));
    }
    std::size_t Mask() const { return _slots.size() - 1; }
    void Rehash(std::size_t size) {
        std::vector<Slot> old(size);
        old.swap(_slots);
        for (const Slot& s : old) {
            if (s.position == kNone) continue;
            std::size_t i = s.hash & Mask();
            while (_slots[i].position != kNone) i = (i + 1) & Mask();
            _slots[i] = s;
        }
    }

    std::vector<Slot> _slots;
    std::size_t _used = 0;
};

}  // namespace vk
