#include "story/ChatText.h"

#include <algorithm>
#include <cctype>

namespace vk {

void ReplaceChatArgs(std::string& text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + args[i].size()))
            text.replace(at, placeholder.size(), args[i]);
    }
}

bool IsBlankChatText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool KeyNamesEntrant(const std::string& key) {
    const std::size_t slash = key.rfind('/');
    std::string last = key.substr(slash == std::string::npos ? 0 : slash + 1);
    std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::tolower(c); });
    return last.find("entrant") != std::string::npos;
}

}  // namespace vk
