#pragma once
// Placeholders of a localized text: "{0}", "{1}", ... stand for the arguments in order.

#include <string>
#include <vector>

namespace vk {

// Every "{i}" replaced by args[i] (an argument's own text is not searched again for the same placeholder).
void ReplaceTextArgs(std::string& text, const std::vector<std::string>& args);

}  // namespace vk
