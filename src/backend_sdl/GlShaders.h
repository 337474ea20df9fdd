#pragma once
// Our GLSL programs: the sprite program (textured, tinted quads; mask shapes with an alpha cutoff) and the
// full-screen post-effect programs by name.

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace vk {

struct GlProgram {
    unsigned id = 0;
    // Values a parameter takes when a pass does not give it.
    MaterialProperties defaults;
};

class GlShaders {
public:
    // Compiles every program; false with the compiler's message logged when one fails.
    bool Build();
    void Release();
    unsigned sprite() const { return _sprite; }
    // Null for a name we have no program for.
    const GlProgram* PostEffect(std::string_view name) const;

private:
    unsigned _sprite = 0;
    std::map<std::string, GlProgram, std::less<>> _post;
};

}  // namespace vk
