#pragma once
// Object layers (0..31) by name, and masks of them for the physics queries. The names come from the layer
// settings the engine reads when it starts (`LayerSettings`).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int Everything = -1;
    // What a query looks at when not told otherwise: every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);

    int value = 0;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for a layer without a name.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name is left out with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names the layers by number ("" for none); layers past the list have no name.
    static void Configure(const std::vector<std::string>& names);
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (mask >> layer) & 1;
    }
};

}  // namespace vk
