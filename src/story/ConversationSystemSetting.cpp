#include "story/ConversationSystemSetting.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(MessageDelayType, VerySlow, Slow, Normal, Fast, VeryFast);
VK_TYPE(ConversationSystemSetting, Asset, MessageDelayStatus);

std::string_view MessageDelayLabel(MessageDelayType type) {
    switch (type) {
        case MessageDelayType::VerySlow:
            return "0.25x";
        case MessageDelayType::Slow:
            return "0.5x";
        case MessageDelayType::Fast:
            return "2x";
        case MessageDelayType::VeryFast:
            return "4x";
        default:
            return "1x";
    }
}

}  // namespace vk
