#pragma once
// A full-screen effect as a data asset: one material per program it names, drawn over the main camera's
// picture while it is enabled. The camera's `PostProcessingController` passes the picture through the
// enabled effects in its list's order; sequencers and menus switch them.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"

namespace vk {

class BasePostProcessingEffect : public Asset {
    VK_REFLECTABLE;

public:
    const std::string& UniqueName() const { return _uniqueName; }
    const std::vector<std::string>& ShadertNames() const { return _shadertNames; }
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled) { _isEnabled = enabled; }
    const std::vector<std::unique_ptr<Material>>& Materials() const { return _materials; }
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }

    // The load step, then the effect's own settings; run when the asset is loaded.
    virtual void Load();
    virtual void Activate() { _isEnabled = true; }
    virtual void Deactivate() { _isEnabled = false; }
    // Adds this effect's passes over the picture (none while disabled), in program order.
    virtual void Render(std::vector<PostEffect>& passes) const;

    std::string _uniqueName;
    std::vector<std::string> _shadertNames;
    bool _isEnabled = false;

protected:
    void OnEnable() override { Load(); }
    void OnDestroy() override;
    // Captures the screen size and makes the materials; false (the effect's own settings are then left
    // alone) when it already holds them.
    bool BaseLoad();
    // The first material, where the effect's settings go; null when no program was found.
    Material* FirstMaterial() const { return _materials.empty() ? nullptr : _materials.front().get(); }

private:
    std::vector<std::unique_ptr<Material>> _materials;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace vk
