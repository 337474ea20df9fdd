/*
 * Turns a code shape into a random string through RandomStringGenerator, with a default-built
 * shape standing in for a null one.
 */
#include "papers/CodeGenerator.h"

#include "core/RandomStringGenerator.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(CodeGenerator, Asset, CharacterType, CharCount, GroupCount, Seperator);

std::string CodeGenerator::Generate() const {
    return RandomStringGenerator::GenerateRandomString(CharCount, GroupCount, Seperator, CharacterType);
}

std::string GeneratePaperCode(const CodeGenerator* shape) {
    if (shape) return shape->Generate();
    Log::Error("A paper code was asked for without a code shape; using two groups of five digits");
    // The temporary shape may die here because the code is returned by value.
    return CodeGenerator().Generate();
}

}  // namespace vk
