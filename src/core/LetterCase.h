#pragma once
// The letter case a localized label applies in languages that have one.

namespace vk {

enum class LetterCase : int {
    None = -1,
    Default = 0,
    LowerCase = 1,
    UpperCase = 2,
    TitleCase = 3,
    SentenceCase = 4
};

}  // namespace vk
