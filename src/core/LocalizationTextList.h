#pragma once
// The records of one text file: {"LocalizationTexts": [{"Key": "UI/ok", "Text": "OK"}, ...]}.

#include <string>
#include <string_view>
#include <vector>

namespace vk {

struct LocalizationText {
    std::string Key;
    std::string Text;
};

struct LocalizationTextList {
    std::vector<LocalizationText> LocalizationTexts;

    // Members other than the two are ignored. An entry without a text key is skipped and one without a text
    // reads as empty; each is counted in `skipped`. A text that is not such a file gives false and the
    // reason.
    static bool Parse(std::string_view json, LocalizationTextList& out, std::string& error, int& skipped);
};

}  // namespace vk
