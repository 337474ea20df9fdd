#pragma once
// A full-screen pass over a camera's picture: a shader program by name and its parameters. A camera's passes
// run in order after it has drawn, each reading the previous picture. A pass may render at a fraction of the
// screen size (blur steps); the last pass always lands on a full-size picture.

#include <string>
#include <vector>

#include "engine/render/Material.h"

namespace vk {

struct PostEffect {
    std::string name;  // shader program: "Greyscale", "ColorGrade", "FadeToBlack", "Copy", ...
    MaterialProperties params;
    float targetScale = 1;  // size of this pass's output, as a fraction of the screen
    // An exact output size in pixels instead of the fraction (both above 0), as a blur step asks for.
    int targetWidth = 0;
    int targetHeight = 0;

    PostEffect() = default;
    explicit PostEffect(std::string name_, float targetScale_ = 1)
        : name(std::move(name_)), targetScale(targetScale_) {}
    // A pass through a material: its program and its properties.
    explicit PostEffect(const Material& material) : name(material.shader()), params(material.properties()) {}
    PostEffect(const Material& material, int width, int height)
        : name(material.shader()), params(material.properties()), targetWidth(width), targetHeight(height) {}
    PostEffect& Float(std::string key, float v) {
        params.floats[std::move(key)] = v;
        return *this;
    }
};

// Implemented by components on a camera's object that add passes each frame (an effect controller); the
// camera's own list comes first, then each source in component order.
class PostEffectSource {
public:
    virtual ~PostEffectSource() = default;
    virtual void CollectPostEffects(std::vector<PostEffect>& out) const = 0;
};

}  // namespace vk
