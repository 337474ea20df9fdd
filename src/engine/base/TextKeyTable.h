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
        return _slots.empty() ? kNone : _slots[Probe(key, Hash(key), keyOf)].position;
    }

    // Stores `position` under `key` unless the key is there already; returns the position the key names
    // afterwards (the earlier one when it was there).
    template <typename KeyOf>
    std::uint32_t Insert(std::string_view key, std::uint32_t position, const KeyOf& keyOf) {
        if ((_used + 1) * 2 > _slots.size()) Rehash(_slots.empty() ? 16 : _slots.size() * 2);
        const std::uint32_t hash = Hash(key);
        Slot& s = _slots[Probe(key, hash, keyOf)];
        if (s.position == kNone) {
            s = {hash, position};
            ++_used;
        }
        return s.position;
    }

    // Points a stored key at another position; a key not stored is left out.
    template <typename KeyOf>
    void Replace(std::string_view key, std::uint32_t position, const KeyOf& keyOf) {
        if (_slots.empty()) return;
        if (Slot& s = _slots[Probe(key, Hash(key), keyOf)]; s.position != kNone) s.position = position;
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
    // The index of the key's slot, or of the empty one where it would go (the table is never more than half
    // full, so there is one).
    template <typename KeyOf>
    std::size_t Probe(std::string_view key, std::uint32_t hash, const KeyOf& keyOf) const {
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& s = _slots[i];
            if (s.position == kNone || (s.hash == hash && keyOf(s.position) == key)) return i;
        }
    }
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
