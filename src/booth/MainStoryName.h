#pragma once
// The story or mode that scopes texts, saves, day scripts, countries and rules.

namespace vk {

enum class MainStoryName : int {
    Casual = -4,
    Endless = -3,
    DirectText = -2,  // show the text unchanged
    Common = -1,
    Ristova = 0,
    TessuqeVirus = 1,
    StraitofKelvora = 2,
};

}  // namespace vk
