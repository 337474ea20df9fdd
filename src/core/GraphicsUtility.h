#pragma once
// Rich-text markup for warnings and task results, and the palette of text colours they use.

#include <string>
#include <string_view>

namespace vk {

class GraphicsUtility {
public:
    struct TextColors {
        static constexpr std::string_view Red = "#EC0F0F";
        static constexpr std::string_view Orange = "#EC8D0D";
        static constexpr std::string_view Yellow = "#FFD400";
        static constexpr std::string_view Green = "#5FEC17";
        static constexpr std::string_view SkyBlue = "#66CDF7";
    };

    static std::string GetColorfulText(std::string_view text, std::string_view textColor);
    // The colour argument is accepted for symmetry with GetColorfulText and has no effect.
    static std::string GetBoldText(std::string_view text, std::string_view textColor = {});
    static std::string GetItalicText(std::string_view text, std::string_view textColor = {});
};

}  // namespace vk
