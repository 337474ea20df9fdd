#pragma once
// A uniformly random enumeration value outside an exclusion list, drawn from the enum source. The one place
// the booth draws whole enumerations, so the shared enum helper can take over here.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "engine/base/Random.h"

namespace vk {

template <typename E, std::size_t N>
E GetRandomEnumValue(const std::array<E, N>& values, std::initializer_list<E> excluded = {}) {
    std::vector<E> pool;
    for (E v : values)
        if (std::find(excluded.begin(), excluded.end(), v) == excluded.end()) pool.push_back(v);
    if (pool.empty()) throw std::invalid_argument("GetRandomEnumValue: every value is excluded");
    return pool[static_cast<std::size_t>(Random::EnumSource().Range(0, static_cast<int>(pool.size())))];
}

}  // namespace vk
