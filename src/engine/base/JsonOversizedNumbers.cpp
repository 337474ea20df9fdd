/*
 * Walks JSON text once from left to right and swaps the numbers a double cannot hold for null.
 * String contents are stepped over, so digits inside quotes stay as they are. The logging variant
 * runs the same scan on its own copy and reports each offset it returns.
 */
#include "engine/base/JsonOversizedNumbers.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"

namespace vk {
namespace {

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// strtod needs a terminated string, hence the copy. It returns infinity on overflow, so 1e400
// counts, while 1e-400 shrinks towards zero and does not.
bool Overflows(std::string_view token) {
    std::string copy(token);
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    return end != copy.c_str() && std::isinf(value);
}

}  // namespace

std::vector<std::size_t> NullOversizedNumbers(std::string& text) {
    std::vector<std::size_t> replaced;
    std::string out;
    std::size_t copiedUpTo = 0;  // text before this offset is already in `out` (or nothing was replaced yet)
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) continue;
        std::size_t end = i;
        while (end < text.size() && IsNumberChar(text[end])) ++end;
        if (Overflows(std::string_view(text).substr(i, end - i))) {
            // For [1e400,2] the token starts at 1: "[" is copied, null follows, and copying
            // resumes at 6.
            out.append(text, copiedUpTo, i - copiedUpTo);
            out += "null";
            copiedUpTo = end;
            replaced.push_back(i);
        }
        // The loop's own increment then lands on the first character after the token.
        i = end - 1;
    }
    if (!replaced.empty()) {
        out.append(text, copiedUpTo, std::string::npos);
        text = std::move(out);
    }
    return replaced;
}

std::string WithOversizedNumbersNulled(std::string_view text, std::string_view source) {
    std::string copy(text);
    for (std::size_t offset : NullOversizedNumbers(copy))
        Log::Error("{}: the number at byte {} is beyond the range of a double; that value is refused", source,
                   offset);
    return copy;
}

}  // namespace vk
