/*
 * Turns a chat speed into its screen label and into the text kept in the preferences, and reads
 * that text back. Storing goes by name, so Fast is saved as "Fast" and parses to Fast again.
 */
#include "story/ConversationSystemSetting.h"

#include "core/EnumHelper.h"
#include "engine/platform/Preferences.h"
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
        // Normal lands here together with values outside the enum, so a label is returned for any
        // input.
        default:
            return "1x";
    }
}

std::string MessageDelayName(MessageDelayType type) {
    return EnumName(type);
}

MessageDelayType ParseMessageDelay(std::string_view text) {
    return EnumHelper::TryParse<MessageDelayType>(text, false).value_or(MessageDelayType::VerySlow);
}

void StoreMessageDelay(MessageDelayType type) {
    Preferences::SetString(MessageDelayTypeKey, MessageDelayName(type));
    // SetString comes first so that this save includes the new choice.
    Preferences::Save();
}

}  // namespace vk
