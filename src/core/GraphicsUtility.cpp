/*
 * Wraps text in rich-text tags; each result is an ordinary string, so calls can be nested.
 */
#include "core/GraphicsUtility.h"

#include <fmt/format.h>

namespace vk {

std::string GraphicsUtility::GetColorfulText(std::string_view text, std::string_view textColor) {
    // Both arguments go in unescaped, so markup already in the text is kept.
    return fmt::format("<color={}>{}</color>", textColor, text);
}

std::string GraphicsUtility::GetBoldText(std::string_view text, std::string_view) {
    return fmt::format("<b>{}</b>", text);
}

std::string GraphicsUtility::GetItalicText(std::string_view text, std::string_view) {
    return fmt::format("<i>{}</i>", text);
}

}  // namespace vk
