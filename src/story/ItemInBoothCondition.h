#pragma once
// Whether an item of a name lies in the booth now (on the counter or open on the desk), or, with
// `_inBooth` cleared, whether none does: the story asks it of a dangerous thing the player may have handed
// on. A booth without its inventory holds no item.

#include <string>

#include "papers/BaseCondition.h"

namespace vk {

class ItemInBoothCondition : public BaseCondition {
public:
    std::string _itemName;
    bool _inBooth = true;

    bool IsTrue() override;
};

}  // namespace vk
