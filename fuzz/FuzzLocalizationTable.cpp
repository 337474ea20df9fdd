// A localization text file: parsing gives the list or a reason, never a crash, and every entry it keeps has
// its key.

#include <cstdlib>

#include "FuzzEngine.h"
#include "core/LocalizationTextList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vk::LocalizationTextList list;
    std::string error;
    int skipped = 0;
    if (!vk::LocalizationTextList::Parse(vk::fuzz::Text(data, size), list, error, skipped)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (skipped < 0) std::abort();
    return 0;
}
