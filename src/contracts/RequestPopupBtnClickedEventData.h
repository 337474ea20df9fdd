#pragma once
// The payload of the request-dialog channel: which dialog and which option.

#include <string>

namespace vk {

enum class RequestPopupChooseOptionType : int { None = -1, Option1_Reject = 0, Option2_Accept = 1 };

struct RequestPopupBtnClickedEventData {
    std::string UniqueTag;
    RequestPopupChooseOptionType ChosenOptionType = RequestPopupChooseOptionType::Option1_Reject;
};

}  // namespace vk
