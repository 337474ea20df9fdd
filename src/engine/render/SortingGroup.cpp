#include "engine/render/SortingGroup.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SortingLayers.h"

namespace vk {

SortingGroup::SortingGroup() : _sortingLayerIndex(SortingLayers::DefaultIndex()) {}

void SortingGroup::SetSortingLayerName(std::string name) {
    _sortingLayerIndex = SortingLayers::IndexOf(name);
    _sortingLayerName = std::move(name);
}

VK_REGISTER_TYPE(SortingGroup, Component);

}  // namespace vk
