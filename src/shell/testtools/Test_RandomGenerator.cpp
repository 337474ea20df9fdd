/*
 * Builds nine sample codes through the generator's different calls and logs them one by one at the
 * start.
 */
#include "shell/testtools/Test_RandomGenerator.h"

#include "core/RandomStringGenerator.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(Test_RandomGenerator, Component);

// Static and without state, so it can be called without a component in the scene.
std::vector<std::string> Test_RandomGenerator::Generate() {
    using G = RandomStringGenerator;
    std::vector<std::string> codes;
    codes.push_back(G::GenerateRandomString(12, CharacterType::AlphaNumeric));
    codes.push_back(G::GenerateRandomString(12, CharacterType::Number));
    codes.push_back(G::GenerateRandomString(12, CharacterType::Alphabetic));
    // The 12 counts only the characters, not the separators: 3 groups of 4 joined by "_" come to
    // 14 characters, and by "**" below to 16.
    codes.push_back(G::GenerateRandomString(12, 3, "_", CharacterType::AlphaNumeric));
    codes.push_back(G::GenerateRandomString(12, 3, "**", CharacterType::Number));
    codes.push_back(G::GenerateRandomString(12, 3, "-", CharacterType::Alphabetic));
    codes.push_back(G::GenerateRandomAlphaNumericString(15));
    codes.push_back(G::GenerateRandomAlphabeticString(20));
    codes.push_back(G::GenerateRandomNumberString(16));
    return codes;
}

void Test_RandomGenerator::Start() {
    for (const std::string& code : Generate()) Log::Info("{}", code);
}

}  // namespace vk
