#pragma once
// The payload of the request-dialog channel: which dialog and which option.

#include <string>

namespace vk {

enum class ChosenOptionType : int { Option1_Reject = 0, Option2_Accept = 1 };

struct RequestPopupBtnClickedEventData {
    std::string UniqueTag;
    ::vk::ChosenOptionType ChosenOptionType = ::vk::ChosenOptionType::Option1_Reject;
};

}  // namespace vk
