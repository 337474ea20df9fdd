#pragma once
// The enumeration names of the languages ("English", "PerFa"): what the web service keeps as the player's
// language and what content files and the command line name a language by.

#include <optional>
#include <string_view>

#include "core/LanguageType.h"

namespace vk {

std::string_view LanguageTypeName(LanguageType language);
// Case-insensitive; nullopt for a name that is no language.
std::optional<LanguageType> LanguageTypeFromName(std::string_view name);

}  // namespace vk
