/*
 * Prints one general text in a requested language by switching the stored language for the length
 * of the call. The language name is checked first, then the asset is fetched, and after that the
 * preference is changed under a guard that puts it back on return. The text comes through the
 * normal lookup and has its digits converted before output.
 */
#include "core/LocalizedTextPrinter.h"

#include "core/LanguageTypeNames.h"
#include "core/LocalizationSystem.h"
#include "core/StringNumberConvertor.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"

namespace vk {
namespace {

// Restores the stored language on the way out: printing is no choice of the player's.
class KeepStoredLanguage {
public:
    // Remembers whether a choice existed as well as its value: writing a value back where none was
    // stored would end the use of the asset's initial language.
    KeepStoredLanguage()
        : _had(Preferences::HasKey(LocalizationSystem::SelectedLanguageKey)),
          _value(Preferences::GetInt(LocalizationSystem::SelectedLanguageKey)) {}
    ~KeepStoredLanguage() {
        if (_had)
            Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, _value);
        else
            Preferences::DeleteKey(LocalizationSystem::SelectedLanguageKey);
    }
    // A copy would restore the preference a second time, at the end of its own life.
    KeepStoredLanguage(const KeepStoredLanguage&) = delete;
    KeepStoredLanguage& operator=(const KeepStoredLanguage&) = delete;

private:
    bool _had;
    int _value;
};

}  // namespace

int LocalizedTextPrinter::Print(std::string_view key, std::string_view languageName, std::ostream& out) {
    const auto language = LanguageTypeFromName(languageName);
    if (!language || *language == LanguageType::None) {
        Log::Error(
            "Unknown language \"{}\" (English, Arabic, Russian, German, Spanish, Japanese, Polish, French, "
            "Portuguese, Indo, Vietnamese, PerFa)",
            languageName);
        return 2;
    }
    // The loader reads "data/core/LocalizationSystem" unless the asset is there already.
    LocalizationSystem* system = LocalizationSystem::GetInstance();
    if (!system) return 1;
    // Must be built before the next line changes the preference, or it would save the requested
    // language as the player's.
    KeepStoredLanguage keep;
    Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, static_cast<int>(*language));
    // The general table may hold another language; this asks for the one just stored and reloads
    // if its entry is not marked.
    if (!system->CommonIsLoaded()) system->LoadCommon();
    const int errorsBefore = system->ReportedErrorCount();
    const std::string text = system->GetTextByKey(MainStoryName::Casual, std::string(key));
    if (system->ReportedErrorCount() != errorsBefore) return 1;
    out << StringNumberConvertor::ConvertToNativeLanguage(text, *language) << '\n';
    return 0;
}

}  // namespace vk
