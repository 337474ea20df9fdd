#pragma once
// How deeply a parsed JSON document nests its arrays and objects, measured without recursion. Code that
// walks a document recursively (reading members, copying, writing) checks it first, so a hostile file
// nested thousands of levels deep is refused with a message instead of exhausting the stack.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace vk {

// Far deeper than any record, table or data member of the game (a dozen levels at most), and shallow
// enough for every recursive walk of the engine, sanitizers included.
inline constexpr std::size_t kMaxJsonNesting = 200;

// The number of nested arrays and objects on the deepest path (a number or text is 0, [] is 1); counting
// stops at limit + 1, so the walk of a hostile document ends early.
std::size_t JsonNestingDepth(const nlohmann::json& doc, std::size_t limit = kMaxJsonNesting);

}  // namespace vk
