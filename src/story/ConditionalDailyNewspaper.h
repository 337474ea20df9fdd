#pragma once
// The newspapers a day may print: candidates in priority order, each guarded by a condition, so that the
// news follows the player's earlier choices.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "papers/IBaseCondition.h"
#include "story/DailyNewspaperContent.h"

namespace vk {

class ConditionalDailyNewspaper : public Asset {
public:
    Ref<IBaseCondition> Condition;
    ::vk::DailyNewspaperContent DailyNewspaperContent;
};

class ConditionalDailyNewspaperList : public Asset {
public:
    std::string day;  // a label for the designer
    std::vector<Ref<ConditionalDailyNewspaper>> List;
};

}  // namespace vk
