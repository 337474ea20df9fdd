#pragma once
// VK_REFLECTABLE, for headers: inside a class body it lets the class's registration (VK_TYPE, VK_METHODS in
// the .cpp) name private and protected members.

namespace vk::detail {
template <typename T>
struct Describe;
template <typename T>
struct DescribeMethods;
}  // namespace vk::detail

#define VK_REFLECTABLE                    \
    template <typename>                   \
    friend struct ::vk::detail::Describe; \
    template <typename>                   \
    friend struct ::vk::detail::DescribeMethods
