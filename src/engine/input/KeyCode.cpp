/*
 * Translates key names to key codes and back. Both directions search the same two sources: a table
 * of individual names, then runs of keys whose codes follow one another, where a name's place in
 * its list gives the offset from the first code. No name occurs twice, so a name that KeyName
 * returns leads KeyFromName back to the same code.
 */
#include "engine/input/KeyCode.h"

#include "engine/base/AsciiText.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace vk {
namespace {

// One name and its code. Names are compared whole, so "[" is the bracket key while "[.]" is on the
// keypad; likewise "return" is the main key and "enter" the keypad's.
struct NamedKey {
    std::string_view name;
    KeyCode key;
};

// The fixed names; letters, digits, keypad digits and function keys are handled by rule below.
constexpr std::array kNamedKeys{
    NamedKey{"backspace", KeyCode::Backspace},
    NamedKey{"tab", KeyCode::Tab},
    NamedKey{"return", KeyCode::Return},
    NamedKey{"pause", KeyCode::Pause},
    NamedKey{"escape", KeyCode::Escape},
    NamedKey{"space", KeyCode::Space},
    NamedKey{"'", KeyCode::Quote},
    NamedKey{",", KeyCode::Comma},
    NamedKey{"-", KeyCode::Minus},
    NamedKey{".", KeyCode::Period},
    NamedKey{"/", KeyCode::Slash},
    NamedKey{";", KeyCode::Semicolon},
    NamedKey{"=", KeyCode::Equals},
    NamedKey{"[", KeyCode::LeftBracket},
    NamedKey{"\\", KeyCode::Backslash},
    NamedKey{"]", KeyCode::RightBracket},
    NamedKey{"`", KeyCode::BackQuote},
    NamedKey{"delete", KeyCode::Delete},
    NamedKey{"[.]", KeyCode::KeypadPeriod},
    NamedKey{"[/]", KeyCode::KeypadDivide},
    NamedKey{"[*]", KeyCode::KeypadMultiply},
    NamedKey{"[-]", KeyCode::KeypadMinus},
    NamedKey{"[+]", KeyCode::KeypadPlus},
    NamedKey{"enter", KeyCode::KeypadEnter},
    NamedKey{"equals", KeyCode::KeypadEquals},
    NamedKey{"up", KeyCode::UpArrow},
    NamedKey{"down", KeyCode::DownArrow},
    NamedKey{"right", KeyCode::RightArrow},
    NamedKey{"left", KeyCode::LeftArrow},
    NamedKey{"insert", KeyCode::Insert},
    NamedKey{"home", KeyCode::Home},
    NamedKey{"end", KeyCode::End},
    NamedKey{"page up", KeyCode::PageUp},
    NamedKey{"page down", KeyCode::PageDown},
    NamedKey{"right shift", KeyCode::RightShift},
    NamedKey{"left shift", KeyCode::LeftShift},
    NamedKey{"right ctrl", KeyCode::RightControl},
    NamedKey{"left ctrl", KeyCode::LeftControl},
    NamedKey{"right alt", KeyCode::RightAlt},
    NamedKey{"left alt", KeyCode::LeftAlt},
    NamedKey{"mouse 0", KeyCode::Mouse0},
    NamedKey{"mouse 1", KeyCode::Mouse1},
    NamedKey{"mouse 2", KeyCode::Mouse2},
};

// The order in this and the next three lists carries meaning: position i stands for the run's
// first code plus i. Reordering a list would silently rename keys.
constexpr std::array<std::string_view, 10> kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 10> kKeypadDigits{"[0]", "[1]", "[2]", "[3]", "[4]",
                                                         "[5]", "[6]", "[7]", "[8]", "[9]"};
constexpr std::array<std::string_view, 26> kLetters{"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                    "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                    "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr std::array<std::string_view, 12> kFunctionKeys{"f1", "f2", "f3", "f4",  "f5",  "f6",
                                                         "f7", "f8", "f9", "f10", "f11", "f12"};

// A run of keys: names[i] belongs to code first + i. It holds only while the KeyCode values of the
// run stay consecutive. The names pointer refers to one of the static lists above and owns
// nothing.
struct KeyRange {
    const std::string_view* names;
    std::size_t count;
    KeyCode first;
};

constexpr std::array kRanges{
    KeyRange{kDigits.data(), kDigits.size(), KeyCode::Alpha0},
    KeyRange{kKeypadDigits.data(), kKeypadDigits.size(), KeyCode::Keypad0},
    KeyRange{kLetters.data(), kLetters.size(), KeyCode::A},
    KeyRange{kFunctionKeys.data(), kFunctionKeys.size(), KeyCode::F1},
};

}  // namespace

// Finds the code for a name in any letter case; the tables are all lower case, so the input is
// lowered first. "F5" becomes "f5", misses the named keys, and is found at index 4 of the function
// keys, giving F1 + 4. An unknown name gives nullopt.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    const std::string lower = ToLowerAscii(name);
    for (const auto& named : kNamedKeys)
        if (named.name == lower) return named.key;
    for (const auto& range : kRanges)
        for (std::size_t i = 0; i < range.count; ++i)
            if (range.names[i] == lower)
                return static_cast<KeyCode>(static_cast<int>(range.first) + static_cast<int>(i));
    return std::nullopt;
}

// Returns the lower-case name, or an empty view for a code that has none. The view points at a
// string literal, so it stays valid and nobody has to free it.
std::string_view KeyName(KeyCode key) {
    for (const auto& named : kNamedKeys)
        if (named.key == key) return named.name;
    for (const auto& range : kRanges) {
        // For KeyCode::C in the letters the index is 2, which gives "c". A code below the run
        // gives a negative index, which must be ruled out before the cast to an unsigned type
        // would make it huge.
        int index = static_cast<int>(key) - static_cast<int>(range.first);
        if (index >= 0 && static_cast<std::size_t>(index) < range.count) return range.names[index];
    }
    return {};
}

}  // namespace vk
