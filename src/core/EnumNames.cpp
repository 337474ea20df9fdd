// Name tables of the scope and language enumerations.

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "core/LanguageTypeNames.h"
#include "core/MainStoryName.h"

namespace vk {
namespace {

constexpr std::array<std::pair<MainStoryName, std::string_view>, 7> kStoryNames{{
    {MainStoryName::Casual, "Casual"},
    {MainStoryName::Endless, "Endless"},
    {MainStoryName::DirectText, "DirectText"},
    {MainStoryName::Common, "Common"},
    {MainStoryName::Ristova, "Ristova"},
    {MainStoryName::TessuqeVirus, "TessuqeVirus"},
    {MainStoryName::StraitofKelvora, "StraitofKelvora"},
}};

constexpr std::array<std::pair<LanguageType, std::string_view>, 13> kLanguageNames{{
    {LanguageType::None, "None"},
    {LanguageType::English, "English"},
    {LanguageType::Arabic, "Arabic"},
    {LanguageType::Russian, "Russian"},
    {LanguageType::German, "German"},
    {LanguageType::Spanish, "Spanish"},
    {LanguageType::Japanese, "Japanese"},
    {LanguageType::Polish, "Polish"},
    {LanguageType::French, "French"},
    {LanguageType::Portuguese, "Portuguese"},
    {LanguageType::Indo, "Indo"},
    {LanguageType::Vietnamese, "Vietnamese"},
    {LanguageType::PerFa, "PerFa"},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

template <typename Enum, size_t N>
std::string_view NameOf(const std::array<std::pair<Enum, std::string_view>, N>& table, Enum value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    return "Unknown";
}

template <typename Enum, size_t N>
std::optional<Enum> ValueOf(const std::array<std::pair<Enum, std::string_view>, N>& table,
                            std::string_view text) {
    for (const auto& [v, name] : table)
        if (EqualsIgnoringCase(name, text)) return v;
    return std::nullopt;
}

}  // namespace

std::string_view MainStoryNameText(MainStoryName name) {
    return NameOf(kStoryNames, name);
}
std::optional<MainStoryName> MainStoryNameFromText(std::string_view text) {
    return ValueOf(kStoryNames, text);
}
std::string_view LanguageTypeName(LanguageType language) {
    return NameOf(kLanguageNames, language);
}
std::optional<LanguageType> LanguageTypeFromName(std::string_view name) {
    return ValueOf(kLanguageNames, name);
}

}  // namespace vk
