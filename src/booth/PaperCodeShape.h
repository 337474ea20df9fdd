#pragma once
// The shape of the random codes printed on papers (alphabet, length, groups, separator), as the paper
// generators read it. The code-shape asset of the template lists carries exactly these four fields; the
// papers read them through this type so that they build on their own.

#include <string>

#include "core/CharacterType.h"
#include "engine/assets/Asset.h"

namespace vk {

class PaperCodeShape : public Asset {
public:
    ::vk::CharacterType CharacterType = ::vk::CharacterType::Number;
    int CharCount = 10;
    int GroupCount = 2;
    std::string Seperator = "-";
};

// One code of that shape. A missing shape is a content error: it is logged and the shape of a new asset
// (two groups of five digits) is used.
std::string GeneratePaperCode(const PaperCodeShape* shape);

}  // namespace vk
