/*
 * Stores a layer name and resolves it to an index on each call, so a changed layer list takes
 * effect by itself.
 */
#include "engine/render/SortingGroup.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SortingLayers.h"

namespace vk {

SortingGroup::SortingGroup() : Component(EngineRole::SortingGroup) {}

int SortingGroup::sortingLayerIndex() const {
    return SortingLayers::IndexOf(_sortingLayerName);
}

void SortingGroup::SetSortingLayerName(std::string name) {
    // Called only for its warning about an unknown name; the name is kept either way.
    SortingLayers::IndexOf(name);
    _sortingLayerName = std::move(name);
}

VK_TYPE(SortingGroup, Component, _sortingLayerName, _sortingOrder);

}  // namespace vk
