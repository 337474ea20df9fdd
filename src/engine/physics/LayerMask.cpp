/*
 * Holds one shared table of layer names, filled by Configure, and turns names into layer numbers
 * and bit masks by searching it.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/base/Log.h"

namespace vk {
namespace {
std::array<std::string, LayerMask::kLayerCount> kLayerNames;
}  // namespace

void LayerMask::Configure(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < kLayerNames.size(); ++i) kLayerNames[i] = i < names.size() ? names[i] : "";
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold "", so without this an empty name would match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (kLayerNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return kLayerNames[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Each known name sets the bit of its number: layers 2 and 5 give 4 | 32 = 36.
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
