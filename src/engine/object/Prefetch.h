#pragma once
// A big scene's teardown waits on the first touch of each object's memory: its passes would touch an
// object's lines one after another, each miss after the last. Asking for the lines early lets the misses
// overlap. A hint only: nothing is read, and an address past the block is harmless.

#include <cstddef>

namespace vk {

inline void PrefetchLines(const void* at, std::size_t bytes) {
    constexpr std::size_t kLine = 64;
    const auto* p = static_cast<const char*>(at);
    for (std::size_t i = 0; i < bytes; i += kLine) __builtin_prefetch(p + i, 1);
}

}  // namespace vk
