// The save codec on a day file's bytes: a decode error is the only way out, and a table that decodes comes
// back the same after being written and read again.

#include <cstdlib>

#include "FuzzEngine.h"
#include "engine/reflect/JsonConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vk::fuzz::TheEngine();
    try {
        vk::DecodedValue decoded = vk::JsonConverter::Deserialize(vk::fuzz::Text(data, size), "day.txt");
        if (const vk::StringTable* table = decoded.table()) {
            std::string again = vk::JsonConverter::Serialize(*table);
            vk::DecodedValue reread = vk::JsonConverter::Deserialize(again, "day.txt");
            if (!reread.table() || *reread.table() != *table) std::abort();
        }
    } catch (const vk::JsonDecodeError&) {
    }
    return 0;
}
