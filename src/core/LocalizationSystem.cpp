/*
 * Serves the game's texts from one key-to-text table per story scope, filled from a text file in
 * the language stored in the preferences. A lookup finds the scope's story, picks its entry for
 * the current language or else the English one, and loads the table when that entry is not marked
 * as loaded. A load replaces the whole table, moves the mark to the chosen entry and raises the
 * change event. Faults go to the log and analytics and are counted; those that would recur are
 * remembered by message and reported once.
 */
#include "core/LocalizationSystem.h"

#include "core/IAnalyticsManager.h"
#include "core/IPlayerPrefsManager.h"
#include "core/LanguageTypeNames.h"
#include "core/LocalizationFileSource.h"
#include "core/LocalizationTextList.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/Ref.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

using MainStoryLanguageData = LocalizationSystem::MainStoryLanguageData;
using MainStoryData = LocalizationSystem::MainStoryData;
VK_TYPE(LanguageData, LanguageData, LanguageType, IsRtlLanguage, FileNamePostfix, WorldTextFont,
        InterfaceTextFont, Font, CaseSensitive);
// IsLoaded and the dictionary are run-time state.
VK_TYPE(MainStoryLanguageData, MainStoryLanguageData, LanguageType, Directory, FileName);
VK_TYPE(MainStoryData, MainStoryData, MainStoryName, LanguagesData);
VK_TYPE(LocalizationSystem, Asset, _initialLanguageType, _languageList, _mainStoryDataList);

LanguageType CurrentLanguageType() {
    // Without a running engine, or while it quits, there is no asset to ask, so callers get
    // English instead of a failure.
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine->IsQuitting()) return LanguageType::English;
    // Names and dates ask many times a frame: the run's system is kept once found, and the reference reads
    // empty once that asset is destroyed with its run.
    static Ref<LocalizationSystem> loaded;
    if (!loaded) {
        // The system counts as found when exactly one is loaded. With none or several the answer
        // is English and nothing is kept, so the next call searches again.
        const auto all = engine->Assets().LoadAll<LocalizationSystem>();
        if (all.size() != 1) return LanguageType::English;
        loaded = all.front();
    }
    return loaded->CurrentLanguageType();
}

namespace {
// The last resort of GetCurrentLanguage when no languages are listed. It is a function static, so
// the returned reference stays valid.
const LanguageData& FallbackLanguage() {
    static const LanguageData english{};
    return english;
}
}  // namespace

// The key joins the ordered list after the map has accepted it, so both hold the same keys and a
// repeated key appears once, at its first position.
bool LocalizationDictionary::Add(const std::string& key, std::string text) {
    if (!_texts.emplace(key, std::move(text)).second) return false;
    _keys.push_back(key);
    return true;
}

// The pointer leads into the table and is valid until Clear, which every reload calls; copy the
// text before anything can load again.
const std::string* LocalizationDictionary::Find(const std::string& key) const {
    auto it = _texts.find(key);
    return it == _texts.end() ? nullptr : &it->second;
}

void LocalizationDictionary::Clear() {
    _texts.clear();
    _keys.clear();
}

// The stored number is cast without a check against the language list, so the result can be a
// language that is not offered; GetCurrentLanguage handles that case.
LanguageType LocalizationSystem::CurrentLanguageType() const {
    return static_cast<vk::LanguageType>(
        Preferences::GetInt(SelectedLanguageKey, static_cast<int>(_initialLanguageType)));
}

// The first match wins. The pointer leads into _languageList, so it must not be kept across a
// change of that list.
const LanguageData* LocalizationSystem::FindLanguage(vk::LanguageType type) const {
    for (const auto& language : _languageList)
        if (language.LanguageType == type) return &language;
    return nullptr;
}

const LanguageData& LocalizationSystem::GetCurrentLanguage() const {
    const auto current = CurrentLanguageType();
    if (const auto* found = FindLanguage(current)) return *found;
    // A stored language this build does not offer: show the initial one rather than nothing.
    ReportOnce(fmt::format("The language {} is not offered", static_cast<int>(current)));
    // The order of choice is the stored language, the initial one, the first listed and finally
    // the default-built one, so there is a valid reference even with an empty list.
    if (const auto* initial = FindLanguage(_initialLanguageType)) return *initial;
    return _languageList.empty() ? FallbackLanguage() : _languageList.front();
}

// Takes the language of the file entry, not the player's: when a story without Polish texts falls
// back to its English entry, the file name needs the English postfix.
std::string LocalizationSystem::PostfixOf(vk::LanguageType type) const {
    const LanguageData* language = FindLanguage(type);
    if (!language) language = &GetCurrentLanguage();
    return language->FileNamePostfix.empty() ? "en" : language->FileNamePostfix;
}

std::string LocalizationSystem::GetCurrentLanguageFileNamePostfix() const {
    const auto& postfix = GetCurrentLanguage().FileNamePostfix;
    return postfix.empty() ? "en" : postfix;
}

void LocalizationSystem::SetCurrentLanguage(vk::LanguageType type) {
    // The preference must be written before the load, because LoadMainStory chooses its entry
    // through CurrentLanguageType, which reads it back.
    Preferences::SetInt(SelectedLanguageKey, static_cast<int>(type));
    if (IPlayerPrefsManager* prefs = FindSceneService<IPlayerPrefsManager>())
        prefs->SetPlayerLanguage(LanguageTypeName(type));
    LoadMainStory(vk::MainStoryName::Casual);
}

LocalizationSystem::MainStoryData* LocalizationSystem::FindStory(vk::MainStoryName scope) {
    // The endless mode has no tables of its own: it reads the general texts.
    if (scope == vk::MainStoryName::Endless) scope = vk::MainStoryName::Casual;
    for (auto& story : _mainStoryDataList)
        if (story.MainStoryName == scope) return &story;
    ReportOnce(fmt::format("No texts exist for the story scope {}", MainStoryNameText(scope)));
    return nullptr;
}

// Scans for the current language and remembers an English entry on the way as the fallback. With
// `warn` false the fallback is silent, as lookups need; having neither entry is reported in both
// cases.
LocalizationSystem::MainStoryLanguageData* LocalizationSystem::FindLanguageEntry(MainStoryData& story,
                                                                                 bool warn) {
    const auto current = CurrentLanguageType();
    MainStoryLanguageData* english = nullptr;
    for (auto& entry : story.LanguagesData) {
        if (entry.LanguageType == current) return &entry;
        if (entry.LanguageType == vk::LanguageType::English) english = &entry;
    }
    const std::string scopeName(MainStoryNameText(story.MainStoryName));
    if (!english) {
        ReportOnce(fmt::format("The texts of {} exist neither in {} nor in English", scopeName,
                               LanguageTypeName(current)));
        return nullptr;
    }
    if (warn) {
        const std::string message =
            fmt::format("The texts of {} do not exist in {}; showing the English texts", scopeName,
                        LanguageTypeName(current));
        // Shares the set of seen messages with ReportOnce but goes around Report, so an
        // untranslated story neither raises the error count nor reaches analytics.
        if (_reported.insert(message).second) Log::Warning("{}", message);
    }
    return english;
}

bool LocalizationSystem::IsLoadedForCurrentLanguage(MainStoryData& story) {
    const auto* entry = FindLanguageEntry(story, false);
    return entry && entry->IsLoaded;
}

// Looks at the current language's own entry; a table filled from the English fallback does not
// count as loaded here.
bool LocalizationSystem::CommonIsLoaded() const {
    for (const auto& story : _mainStoryDataList) {
        if (story.MainStoryName != vk::MainStoryName::Casual) continue;
        for (const auto& entry : story.LanguagesData)
            if (entry.LanguageType == CurrentLanguageType()) return entry.IsLoaded;
    }
    return false;
}

std::string LocalizationSystem::GetTextByKey(const std::string& key) {
    return GetTextByKey(vk::MainStoryName::Casual, key);
}

std::string LocalizationSystem::GetTextByKey(vk::MainStoryName scope, const std::string& key) {
    // The decoration screen and the endless mode have no tables of their own: they read the general texts.
    if (scope == vk::MainStoryName::Common || scope == vk::MainStoryName::Endless)
        scope = vk::MainStoryName::Casual;
    MainStoryData* story = FindStory(scope);
    if (!story) return {};
    const MainStoryLanguageData* entry = FindLanguageEntry(*story, false);
    if (!entry) return {};
    // The mark belongs to the entry, not the table. After a switch from German to French the
    // French entry is unmarked, so the first lookup reloads the story.
    if (!entry->IsLoaded) {
        Log::Info("mainStoryName \"{}\" is not loaded, key is: {}", MainStoryNameText(scope), key);
        // The load raises LanguageChangedEvent before this lookup finishes, so listeners may call
        // back into this method; the entry is already marked by then, which keeps them from
        // loading it again.
        LoadMainStory(scope);
    }
    if (const std::string* text = story->Dictionary.Find(key)) return *text;
    // A table whose file is missing or broken was reported once at its load; every lookup in it would repeat
    // it.
    if (_brokenTables.count(scope)) return {};
    // Uses Report and not ReportOnce, so each lookup of a key missing from a readable table raises
    // the count that LocalizedTextPrinter compares.
    Report(fmt::format("{} in {}", key, MainStoryNameText(scope)));
    return {};
}

void LocalizationSystem::Load(vk::MainStoryName scope) {
    // FindStory maps the endless mode too, but LoadMainStory records a broken table under the
    // scope it is given, and GetTextByKey asks for that record under Casual.
    if (scope == vk::MainStoryName::Endless) scope = vk::MainStoryName::Casual;
    LoadMainStory(scope);
}

void LocalizationSystem::LoadMainStory(vk::MainStoryName scope) {
    MainStoryData* story = FindStory(scope);
    if (!story) return;
    // All languages of a story share one dictionary, so emptying it must also clear the marks of
    // all its entries; a mark left behind would pass another language's texts off as its own.
    story->Dictionary.Clear();
    for (auto& entry : story->LanguagesData) entry.IsLoaded = false;
    MainStoryLanguageData* entry = FindLanguageEntry(*story, true);
    if (!entry) return;
    // Set before the file is read, so a failed read is not retried (and reported) at every lookup.
    entry->IsLoaded = true;
    // Directory "texts", file name "casual" and postfix "en" give "texts/casual_en"; an empty
    // directory gives "casual_en" without a leading slash.
    const std::string resource = (entry->Directory.empty() ? std::string() : entry->Directory + "/") +
                                 entry->FileName + "_" + PostfixOf(entry->LanguageType);
    // Marked as broken up front and cleared after a successful parse, so a missing file and an
    // unreadable one both leave the mark.
    _brokenTables.insert(scope);
    if (const auto text = LocalizationFileSource::Load(resource)) {
        LocalizationTextList list;
        std::string error;
        int skipped = 0;
        if (LocalizationTextList::Parse(*text, list, error, skipped)) {
            _brokenTables.erase(scope);
            int repeated = 0;
            for (auto& item : list.LocalizationTexts)
                if (!story->Dictionary.Add(item.Key, std::move(item.Text))) ++repeated;
            // The prefix keeps this record apart from the error messages in the same set; the
            // warning appears once per file although the file may be loaded many times.
            if (skipped + repeated > 0 && _reported.insert("entries of " + resource).second)
                Log::Warning("The text file \"{}\" has {} entries without a key or text and {} repeated keys",
                             resource, skipped, repeated);
        } else {
            ReportOnce(fmt::format("The text file \"{}\" cannot be read: {}", resource, error));
        }
    } else {
        ReportOnce(fmt::format("The text file \"{}\" is missing", resource));
    }
    // Raised last, when table and marks are final, so a listener that renders at once reads the
    // new texts. It is also raised after a failed read, with the table empty.
    OnLanguageChanged();
}

std::vector<std::string> LocalizationSystem::GetAllKeys(vk::MainStoryName scope) {
    MainStoryData* story = FindStory(scope);
    if (!story) return {};
    // Without this check the keys could be those of the language loaded before.
    if (!IsLoadedForCurrentLanguage(*story)) LoadMainStory(scope);
    return story->Dictionary.Keys();
}

std::vector<std::string> LocalizationSystem::GetAllKeys(vk::MainStoryName scope, std::string_view substr) {
    std::vector<std::string> keys;
    // Works on the copy returned by GetAllKeys, so moving keys out of it leaves the table intact.
    // The search is case-sensitive, and an empty `substr` matches every key.
    for (auto& key : GetAllKeys(scope))
        if (key.find(substr) != std::string::npos) keys.push_back(std::move(key));
    return keys;
}

std::vector<std::string> LocalizationSystem::GetAllLocalizationFileKeys(vk::MainStoryName scope) {
    // GetAllKeys does not map Common itself and would look for a story of that name.
    return GetAllKeys(scope == vk::MainStoryName::Common ? vk::MainStoryName::Casual : scope);
}

// A story is listed when it has an entry for the current language itself; the English fallback
// does not count. Repeated scopes appear once, in the order of their first offered entry.
std::vector<vk::MainStoryName> LocalizationSystem::GetMainStoriesNameInCurrentLanguage() const {
    const auto current = CurrentLanguageType();
    std::vector<vk::MainStoryName> names;
    for (const auto& story : _mainStoryDataList) {
        if (story.MainStoryName == vk::MainStoryName::Casual ||
            story.MainStoryName == vk::MainStoryName::Endless)
            continue;
        bool offered = false;
        for (const auto& entry : story.LanguagesData) offered = offered || entry.LanguageType == current;
        bool listed = false;
        for (auto name : names) listed = listed || name == story.MainStoryName;
        if (offered && !listed) names.push_back(story.MainStoryName);
    }
    return names;
}

void LocalizationSystem::OnLanguageChanged() {
    if (LanguageChangedEvent.Count() > 0) LanguageChangedEvent.Raise(*this);
}

void LocalizationSystem::ReportOnce(const std::string& message) const {
    // The whole message is the key, so the same fault in another language or file is still
    // reported.
    if (_reported.insert(message).second) Report(message);
}

void LocalizationSystem::Report(const std::string& message) const {
    ++_reportedErrors;
    Log::Error("{}", message);
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity::Critical, message);
}

}  // namespace vk
