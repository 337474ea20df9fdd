/*
 * Walks the document with a work list on the heap, so even extreme nesting costs no call stack.
 */
#include "engine/reflect/JsonNesting.h"

#include <utility>
#include <vector>

namespace vk {

std::size_t JsonNestingDepth(const nlohmann::json& doc, std::size_t limit) {
    std::size_t deepest = 0;
    // The root counts as 1, so [[5]] gives 2, while a bare number is skipped below and leaves 0.
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&doc, 1}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        deepest = std::max(deepest, depth);
        if (deepest > limit) return deepest;
        for (const auto& child : *node)
            if (child.is_structured()) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace vk
