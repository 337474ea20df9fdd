#pragma once
// Draws its object's renderers and those of its descendants as one unit: the unit sorts among the others by
// the group's layer and order, and inside it the members sort among themselves. Switched off, its members
// sort as if it were not there.

#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

class SortingGroup : public Component {
    VK_REFLECTABLE;

public:
    SortingGroup();
    SortingGroup(const SortingGroup&) = default;

    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int sortingLayerIndex() const;
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

}  // namespace vk
