#pragma once
// The program's --print-text: one key of the general texts in one language, with that language's digits.

#include <ostream>
#include <string_view>

namespace vk {

class LocalizedTextPrinter {
public:
    // Uses the engine's localization asset (loaded from the resources when none is). Leaves the
    // player's stored language as it was. 0 when the text was printed; 1 for a missing key or texts; 2 for an
    // unknown language name.
    static int Print(std::string_view key, std::string_view languageName, std::ostream& out);
};

}  // namespace vk
