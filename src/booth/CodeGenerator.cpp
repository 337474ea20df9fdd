/*
 * Makes a random code by handing the asset's four settings to the shared string generator; the
 * result is returned and not stored.
 */
#include "booth/CodeGenerator.h"

#include "core/RandomStringGenerator.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(CodeGenerator, Asset, CharacterType, CharCount, GroupCount, Seperator);

std::string CodeGenerator::Generate() const {
    return RandomStringGenerator::GenerateRandomString(CharCount, GroupCount, Seperator, CharacterType);
}

}  // namespace vk
