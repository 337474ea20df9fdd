#pragma once
// The API test scene's progress-upload call: the items information request, sent to the progress path.

#include "engine/reflect/Reflectable.h"
#include "online/FW_ProductsCacheCall.h"

namespace vk {

class FW_GameProgressSetProgressApi : public FW_ProductsCacheCall<FW_GameProgressSetProgressApi> {
    VK_REFLECTABLE;

public:
    static constexpr const char* CallName = "GameProgressSetProgress";
    static constexpr const char* ApiPath = FW_CommonConst::GAME_PROGRESS_GET_PROGRESS_API_URI;
};

}  // namespace vk
