#pragma once
// On the main camera: the ordered list of screen effects, passed over the camera's picture each frame
// (enabled ones only, in list order), and switched by name or looked up by their exact kind.

#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/PostEffect.h"
#include "shell/effects/BasePostProcessingEffect.h"

namespace vk {

class PostProcessingController : public Component, public PostEffectSource {
    VK_REFLECTABLE;

public:
    PostProcessingController() = default;
    PostProcessingController(const PostProcessingController&) = default;

    void CollectPostEffects(std::vector<PostEffect>& out) const override { Render(out); }
    void Render(std::vector<PostEffect>& passes) const;

    // The first listed effect of that name; "Shader name is invalid" when none has it.
    void Activate(std::string_view uniqueName);
    void Deactivate(std::string_view uniqueName);
    BasePostProcessingEffect* GetEffectByName(std::string_view uniqueName) const;
    // The listed effects of exactly that kind (a kind derived from it is another kind).
    const std::vector<BasePostProcessingEffect*>& GetAllEffects(std::type_index kind) const;
    BasePostProcessingEffect* GetFirstEffect(std::type_index kind) const;
    template <typename T>
    T* GetFirstEffect() const {
        return static_cast<T*>(GetFirstEffect(std::type_index(typeid(T))));
    }

    std::vector<Ref<BasePostProcessingEffect>> _effects;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    RunTime<std::unordered_map<std::type_index, std::vector<BasePostProcessingEffect*>>> _effectDictionary;
};

}  // namespace vk
