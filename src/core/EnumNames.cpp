// Names of the scope and language enumerations, read from their registrations (the scopes are registered with
// the other data assets).

#include "core/LanguageTypeNames.h"
#include "core/LetterCase.h"
#include "core/MainStoryName.h"
#include "engine/reflect/EnumRegistry.h"

namespace vk {

VK_ENUM(LetterCase, None, Default, LowerCase, UpperCase, TitleCase, SentenceCase);
VK_ENUM(LanguageType, None, English, Arabic, Russian, German, Spanish, Japanese, Polish, French, Portuguese,
        Indo, Vietnamese, PerFa);

namespace {

template <typename E>
std::string_view NameOf(E value) {
    const EnumInfo* info = EnumRegistry::Instance().Find<E>();
    const EnumEntry* entry = info ? info->FindByValue(static_cast<std::int64_t>(value)) : nullptr;
    return entry ? std::string_view(entry->name) : std::string_view("Unknown");
}

// Names only (case-insensitive): numeric text is no name.
template <typename E>
std::optional<E> ValueOf(std::string_view text) {
    const EnumInfo* info = EnumRegistry::Instance().Find<E>();
    const EnumEntry* entry = info ? info->FindByName(text) : nullptr;
    if (!entry) return std::nullopt;
    return static_cast<E>(entry->value);
}

}  // namespace

std::string_view MainStoryNameText(MainStoryName name) {
    return NameOf(name);
}
std::optional<MainStoryName> MainStoryNameFromText(std::string_view text) {
    return ValueOf<MainStoryName>(text);
}
std::string_view LanguageTypeName(LanguageType language) {
    return NameOf(language);
}
std::optional<LanguageType> LanguageTypeFromName(std::string_view name) {
    return ValueOf<LanguageType>(name);
}

}  // namespace vk
