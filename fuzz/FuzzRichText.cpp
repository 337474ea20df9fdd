// Rich-text markup as a label gets it (any UTF-8, broken sequences included): parsing never fails, and what
// it gives holds together (one source index and style per visible character, links inside the text).

#include <cstdlib>

#include "FuzzEngine.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u32string markup = vk::utf8::Decode(vk::fuzz::Text(data, size));
    const vk::RichText rich = vk::ParseRichText(markup);
    const std::size_t n = rich.Text.size();
    if (rich.SourceIndex.size() != n || rich.StyleIndex.size() != n) std::abort();
    for (std::size_t i = 0; i < n; ++i) {
        if (rich.SourceIndex[i] < 0 || static_cast<std::size_t>(rich.SourceIndex[i]) >= markup.size())
            std::abort();
        if (rich.StyleIndex[i] < 0 || static_cast<std::size_t>(rich.StyleIndex[i]) >= rich.Styles.size())
            std::abort();
    }
    for (const vk::LinkRange& link : rich.Links)
        if (link.FirstCharacterIndex < 0 || link.Length < 0 ||
            static_cast<std::size_t>(link.FirstCharacterIndex) + static_cast<std::size_t>(link.Length) > n)
            std::abort();
    if (vk::ParseRichText(markup, false).Text != markup) std::abort();
    return 0;
}
