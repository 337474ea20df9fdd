#pragma once
// Our GLSL programs: the sprite program (textured, tinted quads; mask shapes with an alpha cutoff) and the
// full-screen post-effect programs by name. Only the sprite and copy programs are built at start (every frame
// needs them); each other effect is built the first time a camera asks for it.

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
    // Compiles the sprite and copy programs; false with the compiler's message logged when one fails.
    bool Build();
    void Release();
    unsigned sprite() const { return _sprite; }
    // Null for a name we have no program for, or whose program does not build (logged once).
    const GlProgram* PostEffect(std::string_view name);

private:
    unsigned _sprite = 0;
    std::map<std::string, GlProgram, std::less<>> _post;  // id 0: it did not build
};

}  // namespace vk
