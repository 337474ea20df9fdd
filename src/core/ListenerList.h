#pragma once
// The ordered listener list of an event channel. Delivery walks it by index from 0 upward, reading the count
// before every call, so a listener added during a raise is called in the same raise. Duplicates are allowed;
// removing takes out the first occurrence. A removal at or below the index being delivered moves that index
// back by one, so the listener after the removed one is still called in this raise.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vk {

template <typename L>
class ListenerList {
public:
    void Add(L* listener) { _items.push_back(listener); }
    void Remove(L* listener) {
        auto it = std::find(_items.begin(), _items.end(), listener);
        if (it == _items.end()) return;
        auto index = static_cast<std::ptrdiff_t>(it - _items.begin());
        _items.erase(it);
        for (std::ptrdiff_t* cursor : _cursors)
            if (index <= *cursor) --*cursor;
    }
    std::size_t Count() const { return _items.size(); }
    bool Contains(const L* listener) const {
        return std::find(_items.begin(), _items.end(), listener) != _items.end();
    }

    template <typename F>
    void ForEach(F&& call) {
        std::ptrdiff_t i = 0;
        CursorScope scope(_cursors, &i);
        for (; i < static_cast<std::ptrdiff_t>(_items.size()); ++i)
            call(*_items[static_cast<std::size_t>(i)]);
    }

private:
    struct CursorScope {
        CursorScope(std::vector<std::ptrdiff_t*>& cursors, std::ptrdiff_t* c) : _cursors(cursors) {
            _cursors.push_back(c);
        }
        ~CursorScope() { _cursors.pop_back(); }
        std::vector<std::ptrdiff_t*>& _cursors;
    };
    std::vector<L*> _items;
    std::vector<std::ptrdiff_t*> _cursors;  // one per raise in progress (raises may nest)
};

}  // namespace vk
