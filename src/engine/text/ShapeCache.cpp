/*
 * Pairs a hash map with a list of keys in order of use, where each map entry holds the iterator of
 * its own list node, so both must change together.
 */
#include "engine/text/ShapeCache.h"

namespace vk {

std::shared_ptr<const ShapedRun> ShapeCache::Find(const std::u32string& key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        ++_misses;
        return nullptr;
    }
    ++_hits;
    // splice moves the node without invalidating `age`.
    _ages.splice(_ages.begin(), _ages, it->second.age);
    return it->second.run;
}

void ShapeCache::Store(const std::u32string& key, std::shared_ptr<const ShapedRun> run) {
    auto it = _entries.find(key);
    if (it != _entries.end()) {
        it->second.run = std::move(run);
        _ages.splice(_ages.begin(), _ages, it->second.age);
        return;
    }
    while (_entries.size() >= _capacity) {
        // The map goes first, as the key is read from the list node.
        _entries.erase(_ages.back());
        _ages.pop_back();
    }
    _ages.push_front(key);
    _entries.emplace(key, Entry{std::move(run), _ages.begin()});
}

void ShapeCache::Clear() {
    _entries.clear();
    _ages.clear();
}

}  // namespace vk
