/*
 * Classifies chat text by plain character tests, keeping no state.
 */
#include "story/ChatText.h"

#include <algorithm>
#include <cctype>

namespace vk {

bool IsBlankChatText(const std::string& text) {
    // Also true for empty text, as there is no character to fail the test.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool KeyNamesEntrant(const std::string& key) {
    const std::size_t slash = key.rfind('/');
    // A key without a slash is taken whole: "Day/Entrant_2" matches, "entrant/Guard" does not.
    std::string last = key.substr(slash == std::string::npos ? 0 : slash + 1);
    std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::tolower(c); });
    return last.find("entrant") != std::string::npos;
}

}  // namespace vk
