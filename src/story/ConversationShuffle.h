#pragma once
// Drawing conversations without repetition: a list is shuffled, walked through, and shuffled again when used
// up. Each shuffle has a generator of its own (seeded from the engine's source, so seeded runs repeat); a
// list of 0 or 1 element is left as it is.

#include <utility>
#include <vector>

#include "contracts/ConversationMessageList.h"
#include "engine/base/Random.h"
#include "engine/object/Ref.h"

namespace vk {

template <typename T>
void ShuffleConversations(std::vector<T>& list) {
    if (list.size() < 2) return;
    RandomSource rng(Random::Source().NextU32());
    for (int k = static_cast<int>(list.size()) - 1; k >= 1; --k) {
        const int j = rng.Range(0, k + 1);
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(j)]);
    }
}

// The inspector's or the entrant's part of a general chat.
struct ShufflableConversation {
    std::vector<Ref<ConversationMessageList>> Chat;
    bool IsFirstTime = true;

    int HeadIdx() const { return _headIdx; }
    // The conversation at the head, or null for an empty list.
    ConversationMessageList* Current() const {
        return _headIdx >= 0 && _headIdx < static_cast<int>(Chat.size())
                   ? Chat[static_cast<std::size_t>(_headIdx)].Get()
                   : nullptr;
    }
    // First use: shuffle and start at the head; later: the next one, reshuffling when the list is used up.
    void UpdateHeadIdx() {
        if (IsFirstTime) {
            IsFirstTime = false;
            ShuffleConversations(Chat);
            _headIdx = 0;
            return;
        }
        if (++_headIdx >= static_cast<int>(Chat.size())) {
            _headIdx = 0;
            ShuffleConversations(Chat);
        }
    }

private:
    int _headIdx = 0;
};

}  // namespace vk
