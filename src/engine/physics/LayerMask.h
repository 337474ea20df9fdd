#pragma once
// Object layers (0..31) by name, and masks of them for the physics queries. The table holds the engine's
// built-in layers and the game's own ("Entrant", "Stamp").

#include <initializer_list>
#include <string>
#include <string_view>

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
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (mask >> layer) & 1;
    }
};

}  // namespace vk
