#include "shell/effects/BasePostProcessingEffect.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderPrograms.h"

namespace vk {

VK_TYPE(BasePostProcessingEffect, Asset, _uniqueName, _shadertNames, _isEnabled);

bool BasePostProcessingEffect::BaseLoad() {
    _screenWidth = Screen::width();
    _screenHeight = Screen::height();
    if (!_materials.empty()) return false;
    for (const std::string& name : _shadertNames) {
        if (!ShaderPrograms::Exists(name)) {
            // The effect draws with the materials made before the bad name.
            Log::Error("Shader name is wrong: '{}' in the effect '{}'", name, path());
            break;
        }
        _materials.push_back(std::make_unique<Material>(name));
    }
    return true;
}

void BasePostProcessingEffect::Load() {
    BaseLoad();
}

void BasePostProcessingEffect::OnDestroy() {
    _materials.clear();
}

void BasePostProcessingEffect::Render(std::vector<PostEffect>& passes) const {
    if (!_isEnabled) return;
    // Each program reads what the one before it drew; the renderer ping-pongs its own targets and the
    // last picture always lands back in the camera's.
    for (const auto& material : _materials) passes.emplace_back(*material);
}

}  // namespace vk
