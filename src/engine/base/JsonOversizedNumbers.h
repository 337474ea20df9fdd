#pragma once
// A number beyond the range of a double (1e400) makes the JSON parser refuse the whole document, and a
// reader that then starts afresh writes the file back without its other values. Readers of files that a
// player or designer may edit pass the text through NullOversizedNumbers first: each such number becomes
// null, the one value is refused by whoever reads it (as a too-large float already is), and the rest of
// the document reads as before.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

// Replaces every number token outside strings whose value overflows a double with `null`; returns the
// byte offsets (in the original text) of the numbers replaced. Text without such numbers is left as it is.
std::vector<std::size_t> NullOversizedNumbers(std::string& text);

// The same, then one error line per replaced number naming `source` and its byte offset; returns the text
// to parse.
std::string WithOversizedNumbersNulled(std::string_view text, std::string_view source);

}  // namespace vk
