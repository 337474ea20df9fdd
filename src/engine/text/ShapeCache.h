#pragma once
// Least-recently-used store of shaped runs, so laying out the same label again skips HarfBuzz. Entries are
// shared, so a run handed out stays valid after it is evicted.

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/ShapedRun.h"

namespace vk {

class ShapeCache {
public:
    explicit ShapeCache(size_t capacity = 4096) : _capacity(capacity > 0 ? capacity : 1) {}

    std::shared_ptr<const ShapedRun> Find(const std::u32string& key);
    void Store(const std::u32string& key, std::shared_ptr<const ShapedRun> run);
    void Clear();

    size_t Size() const { return _entries.size(); }
    size_t Hits() const { return _hits; }
    size_t Misses() const { return _misses; }

private:
    struct Entry {
        std::shared_ptr<const ShapedRun> run;
        std::list<std::u32string>::iterator age;
    };
    size_t _capacity;
    std::list<std::u32string> _ages;  // most recent first
    std::unordered_map<std::u32string, Entry> _entries;
    size_t _hits = 0;
    size_t _misses = 0;
};

}  // namespace vk
