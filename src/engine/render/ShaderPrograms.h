#pragma once
// The full-screen programs a renderer offers by name. Materials of camera effects name one of these; a
// renderer that draws (the GL one) has a program for each, and a test holds it to that.

#include <span>
#include <string_view>

namespace vk {

class ShaderPrograms {
public:
    static std::span<const std::string_view> Names();
    static bool Exists(std::string_view name);
};

}  // namespace vk
