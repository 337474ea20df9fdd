#include "core/LocalizedTextPrinter.h"

#include "core/LanguageTypeNames.h"
#include "core/LocalizationFileSource.h"
#include "core/LocalizationSystemReader.h"
#include "core/StringNumberConvertor.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "online/AnalyticsManager.h"

namespace vk {
namespace {

LocalizationSystem* FindOrReadSystem() {
    Engine& engine = Engine::Current();
    if (!engine.Assets().LoadAll<LocalizationSystem>().empty()) return LocalizationSystem::GetInstance();
    const auto text = LocalizationFileSource::Load(LocalizationSystemReader::ResourceName);
    if (!text) {
        Log::Error("The localization asset {} is missing under {}", LocalizationSystemReader::ResourceName,
                   LocalizationFileSource::ResourcesRoot().string());
        return nullptr;
    }
    std::string error;
    auto system = LocalizationSystemReader::Read(*text, error);
    if (!system) {
        Log::Error("The localization asset {} cannot be read: {}", LocalizationSystemReader::ResourceName,
                   error);
        return nullptr;
    }
    engine.Assets().Add(std::move(system), LocalizationSystemReader::ResourceName);
    return LocalizationSystem::GetInstance();
}

// Restores the stored language on the way out: printing is no choice of the player's.
class KeepStoredLanguage {
public:
    KeepStoredLanguage()
        : _had(Preferences::HasKey(LocalizationSystem::SelectedLanguageKey)),
          _value(Preferences::GetInt(LocalizationSystem::SelectedLanguageKey)) {}
    ~KeepStoredLanguage() {
        if (_had)
            Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, _value);
        else
            Preferences::DeleteKey(LocalizationSystem::SelectedLanguageKey);
    }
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
    LocalizationSystem* system = FindOrReadSystem();
    if (!system) return 1;
    KeepStoredLanguage keep;
    Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, static_cast<int>(*language));
    if (!system->CommonIsLoaded()) system->LoadCommon();
    const int errorsBefore = AnalyticsManager::CountErrors(AnalyticsErrorSeverity::Critical);
    const std::string text = system->GetTextByKey(MainStoryName::Casual, std::string(key));
    if (AnalyticsManager::CountErrors(AnalyticsErrorSeverity::Critical) != errorsBefore) return 1;
    out << StringNumberConvertor::ConvertToNativeLanguage(text, *language) << '\n';
    return 0;
}

}  // namespace vk
