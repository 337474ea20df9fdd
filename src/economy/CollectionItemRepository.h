#pragma once
// Every collection item an inventory may hold.

#include <string>
#include <vector>

#include "economy/CollectionItemData.h"

namespace vk {

class CollectionItemRepository : public Asset {
public:
    const std::vector<Ref<CollectionItemData>>& List() const { return _list; }
    // The first item of that name, or null.
    const CollectionItemData* Find(const std::string& itemName) const;

    std::vector<Ref<CollectionItemData>> _list;
};

}  // namespace vk
