/*
 * Draws one random paper code from RandomStringGenerator, passing the fields of the given shape
 * straight through.
 */
#include "booth/PaperCodeShape.h"

#include "core/RandomStringGenerator.h"
#include "engine/base/Log.h"

namespace vk {

std::string GeneratePaperCode(const PaperCodeShape* shape) {
    if (!shape) {
        Log::Error("A paper code was asked for without a code shape; using two groups of five digits");
        // These literals repeat the field defaults of PaperCodeShape; change both together, or a
        // missing shape stops matching a new asset.
        return RandomStringGenerator::GenerateRandomString(10, 2, "-", CharacterType::Number);
    }
    return RandomStringGenerator::GenerateRandomString(shape->CharCount, shape->GroupCount, shape->Seperator,
                                                       shape->CharacterType);
}

}  // namespace vk
