/*
 * Answers the current language through one replaceable reader function; while none is set, the
 * answer is English.
 */
#include "core/LanguageType.h"

namespace vk {
namespace {
std::function<LanguageType()>& Reader() {
    // Built at first use, so it exists whenever a reader is set.
    static std::function<LanguageType()> reader;
    return reader;
}
}  // namespace

LanguageType CurrentLanguageType() {
    return Reader() ? Reader()() : LanguageType::English;
}

void SetCurrentLanguageReader(std::function<LanguageType()> reader) {
    Reader() = std::move(reader);
}

}  // namespace vk
