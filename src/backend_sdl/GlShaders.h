#pragma once
// Our GLSL programs: the sprite program (textured, tinted quads, grey when an item asks; mask shapes with an
// alpha cutoff), the quad programs a material names (a shine) and the full-screen post-effect programs by
// name. The sprite and copy programs are built together, by the first frame that draws a camera (every such
// frame needs them); each other program is built the first time a frame asks for it.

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
    // A program a quad's material names (drawn like a sprite, with the material's values); null as above.
    const GlProgram* QuadProgram(std::string_view name);

private:
    unsigned _sprite = 0;
    std::map<std::string, GlProgram, std::less<>> _post;  // id 0: it did not build
    std::map<std::string, GlProgram, std::less<>> _quad;
};

}  // namespace vk
