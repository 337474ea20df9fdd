#pragma once
// The texts of the game: one key-to-text table per story scope, each loaded from its text file in the current
// language when it is first needed, and the languages on offer with their fonts and direction. Every table
// load raises LanguageChangedEvent, so labels render again.

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/AssetBaseSingleton.h"
#include "core/LanguageData.h"
#include "core/LanguageType.h"
#include "core/MainStoryName.h"
#include "engine/base/Signal.h"
#include "engine/object/RunTime.h"

namespace vk {

// Key-to-text table that remembers the file order of its keys.
class LocalizationDictionary {
public:
    // False when the key is already there (the first text is kept).
    bool Add(const std::string& key, std::string text);
    const std::string* Find(const std::string& key) const;
    const std::vector<std::string>& Keys() const { return _keys; }
    void Clear();

private:
    std::unordered_map<std::string, std::string> _texts;
    std::vector<std::string> _keys;
};

class LocalizationSystem : public AssetBaseSingleton<LocalizationSystem> {
public:
    struct MainStoryLanguageData {
        vk::LanguageType LanguageType = vk::LanguageType::English;
        std::string Directory;  // folder among the text resources
        std::string FileName;   // base name; the language's postfix follows after "_"
        bool IsLoaded = false;  // run-time: the scope's table holds this language's texts
    };
    struct MainStoryData {
        vk::MainStoryName MainStoryName = vk::MainStoryName::Casual;
        std::vector<MainStoryLanguageData> LanguagesData;
        LocalizationDictionary Dictionary;
    };

    static constexpr const char* SelectedLanguageKey = "CurLanguage";

    vk::LanguageType _initialLanguageType = vk::LanguageType::English;
    std::vector<LanguageData> _languageList;
    std::vector<MainStoryData> _mainStoryDataList;
    // Sender: this asset.
    RunTime<Signal<LocalizationSystem&>> LanguageChangedEvent;

    LocalizationSystem() = default;
    LocalizationSystem(const LocalizationSystem&) = default;

    // The stored choice of the player, else the initial language; read from the preferences at every call.
    vk::LanguageType CurrentLanguageType() const;
    const LanguageData& GetCurrentLanguage() const;
    const std::vector<LanguageData>& GetLanguageList() const { return _languageList; }
    const std::string& GetFontAsset() const { return GetCurrentLanguage().Font; }
    std::string GetCurrentLanguageFileNamePostfix() const;

    // Stores the choice, tells the web service, reloads the general texts. Story tables follow at next use.
    void SetCurrentLanguage(vk::LanguageType type);

    std::string GetTextByKey(const std::string& key);
    // Never null: a missing key is logged, reported and gives the empty text.
    std::string GetTextByKey(vk::MainStoryName scope, const std::string& key);

    void Load(vk::MainStoryName scope);
    void LoadCommon() { LoadMainStory(vk::MainStoryName::Casual); }
    void LoadMainStory(vk::MainStoryName scope);
    void Init() {}
    bool CommonIsLoaded() const;

    std::vector<std::string> GetAllKeys(vk::MainStoryName scope);
    std::vector<std::string> GetAllKeys() { return GetAllKeys(vk::MainStoryName::Casual); }
    std::vector<std::string> GetAllKeys(vk::MainStoryName scope, std::string_view substr);
    std::vector<std::string> GetAllKeys(std::string_view substr) {
        return GetAllKeys(vk::MainStoryName::Casual, substr);
    }
    std::vector<std::string> GetAllLocalizationFileKeys(vk::MainStoryName scope);
    std::vector<vk::MainStoryName> GetMainStoriesNameInCurrentLanguage() const;
    // Text faults reported (logged and sent to analytics) by this asset so far.
    int ReportedErrorCount() const { return _reportedErrors; }

    virtual void OnLanguageChanged();

private:
    MainStoryData* FindStory(vk::MainStoryName scope);
    // The scope's file entry for the current language, else its English one (a story not yet translated).
    MainStoryLanguageData* FindLanguageEntry(MainStoryData& story, bool warn);
    const LanguageData* FindLanguage(vk::LanguageType type) const;
    std::string PostfixOf(vk::LanguageType type) const;
    bool IsLoadedForCurrentLanguage(MainStoryData& story);
    // An error that would repeat on every lookup (a missing file or scope) is logged and reported once.
    void ReportOnce(const std::string& message) const;
    // Logs a text fault and sends it to analytics as Critical.
    void Report(const std::string& message) const;

    mutable RunTime<std::set<std::string>> _reported;
    mutable RunTime<int> _reportedErrors;
    RunTime<std::set<vk::MainStoryName>> _brokenTables;  // their last load failed; already reported
};

}  // namespace vk
