#pragma once
// Text helpers the two chat engines share: blank lines and the speaker named by a key (the lines'
// placeholders: core/TextArgs.h).

#include <string>

namespace vk {

// Empty or only white space.
bool IsBlankChatText(const std::string& text);
// Whether the key's last "/"-separated part, in lower case, contains "entrant": the entrant speaks it.
bool KeyNamesEntrant(const std::string& key);

}  // namespace vk
