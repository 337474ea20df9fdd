#pragma once
// The player's collected list as the desk sees it: the inventory hands it the collection pieces that lie on
// the desk at the end of a day. The economy's collection database implements it.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace vk {

class ICollectionDatabase : public Asset {
public:
    // Adds every name not yet collected and stores the list again.
    virtual void TryUpdateCollection(const std::vector<std::string>& collectionNames) = 0;

protected:
    ICollectionDatabase() = default;
};

}  // namespace vk
