#pragma once
// The named sorting layers, back to front. Renderers and sorting groups name their layer; the draw list sorts
// by the layer's place in this list first. The game's list comes from the layer settings the engine reads
// when it starts (`LayerSettings`).

#include <string>
#include <string_view>
#include <vector>

namespace vk {

struct SortingLayerSettings {
    std::vector<std::string> names{"Default"};
};

class SortingLayers {
public:
    static const SortingLayerSettings& Settings();
    // Replaces the list for this run (reset when an engine starts).
    static void Configure(SortingLayerSettings settings);
    // The layer's place, back to front. An unknown name sorts as "Default" and is reported once per name.
    static int IndexOf(std::string_view name);
    static int DefaultIndex();
};

}  // namespace vk
