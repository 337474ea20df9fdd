#pragma once
// Text helpers the two chat engines share: the lines' placeholders, blank lines and the speaker named by a
// key.

#include <string>
#include <vector>

namespace vk {

// "{0}", "{1}", ... replaced by the arguments (an argument's own text is not searched again).
void ReplaceChatArgs(std::string& text, const std::vector<std::string>& args);
// Empty or only white space.
bool IsBlankChatText(const std::string& text);
// Whether the key's last "/"-separated part, in lower case, contains "entrant": the entrant speaks it.
bool KeyNamesEntrant(const std::string& key);

}  // namespace vk
