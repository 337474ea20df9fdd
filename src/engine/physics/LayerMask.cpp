#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/base/Log.h"

namespace vk {
namespace {
// Layer numbers are stored in scene data, so a name keeps its number for good.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames{
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Entrant", "Stamp",
};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (kLayerNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return std::string(kLayerNames[static_cast<std::size_t>(layer)]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer < 0)
            Log::Warning("LayerMask: there is no layer named '{}'", name);
        else
            mask |= 1 << layer;
    }
    return mask;
}

}  // namespace vk
