#pragma once
// The full-screen programs a renderer offers by name, and the programs a quad's material may name. Materials
// of camera effects and pictures name one of these; a renderer that draws (the GL one) has a program for
// each, and a test holds it to that.

#include <span>
#include <string_view>

namespace vk {

class ShaderPrograms {
public:
    static std::span<const std::string_view> Names();
    static bool Exists(std::string_view name);
    // The programs a quad's material may name instead of the plain sprite program (a shine over a picture).
    static std::span<const std::string_view> QuadNames();
};

}  // namespace vk
