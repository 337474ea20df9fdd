#pragma once
// The scope of texts, saves, day scripts, countries and rules: the general texts, the endless mode or one of
// the main stories.

#include <optional>
#include <string_view>

namespace vk {

enum class MainStoryName : int {
    Casual = -4,
    Endless = -3,
    DirectText = -2,  // a text shown as it stands, never looked up
    Common = -1,      // read as Casual wherever texts are looked up
    Ristova = 0,
    TessuqeVirus = 1,
    StraitofKelvora = 2,
};

std::string_view MainStoryNameText(MainStoryName name);
std::optional<MainStoryName> MainStoryNameFromText(std::string_view text);

}  // namespace vk
