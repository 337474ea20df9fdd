#pragma once
// The sea-border story's balance: the Arabian block above 25 while the western and the eastern block are
// both under 90. Without the story's parameters in the scene it is logged and does not hold.

#include "papers/BaseCondition.h"

namespace vk {

class SoudiAbove25USAUnder90ChinaUnder90Condition : public BaseCondition {
public:
    bool IsTrue() override;
};

}  // namespace vk
