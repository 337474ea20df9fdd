#pragma once
// A table of functions from a shared library opened on first use (dlopen), for the few libraries a run may
// never need: `open` is called once, by the first caller of any thread.

#include <mutex>
#include <optional>

namespace vk {

// The table `open` made, or null when it made none. One table per type.
template <typename Table>
const Table* OpenOnce(std::optional<Table> (*open)()) {
    static std::once_flag once;
    static std::optional<Table> table;
    std::call_once(once, [open] { table = open(); });
    return table ? &*table : nullptr;
}

}  // namespace vk
