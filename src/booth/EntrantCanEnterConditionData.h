#pragma once
// Whether a scripted entrant may come on one day: the row whose creator carries UniqueTag enters on Day only
// while Condition holds.

#include <string>
#include <vector>

#include "contracts/DayContainer.h"
#include "core/MainStoryName.h"
#include "engine/object/Ref.h"
#include "papers/IBaseCondition.h"

namespace vk {

struct EntrantCanEnterConditionData {
    ::vk::MainStoryName _mainStoryNameEditorUse = ::vk::MainStoryName::Ristova;  // editor only
    std::string UniqueTag;
    Days Day = Days::Day1;
    Ref<IBaseCondition> Condition;
};

}  // namespace vk
