#pragma once
// The API test scene's reward-of-the-day call: the items information request to the day-reward path.

#include "engine/reflect/Reflectable.h"
#include "online/FW_ProductsCacheCall.h"

namespace vk {

class FW_GetDayApi : public FW_ProductsCacheCall<FW_GetDayApi> {
    VK_REFLECTABLE;

public:
    static constexpr const char* CallName = "GetDayApi";
    static constexpr const char* ApiPath = FW_CommonConst::GET_DAY_API_URI;
};

}  // namespace vk
