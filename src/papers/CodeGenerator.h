#pragma once
// The shape of the random codes printed on papers: alphabet, length, groups and separator.

#include <string>

#include "core/CharacterType.h"
#include "engine/assets/Asset.h"

namespace vk {

class CodeGenerator : public Asset {
public:
    ::vk::CharacterType CharacterType = ::vk::CharacterType::Number;
    int CharCount = 10;
    int GroupCount = 2;
    std::string Seperator = "-";

    // With the defaults: two groups of five digits joined by "-".
    std::string Generate() const;
};

// One code of that shape. A missing shape is a content error: it is logged and the shape of a new asset is
// used.
std::string GeneratePaperCode(const CodeGenerator* shape);

}  // namespace vk
