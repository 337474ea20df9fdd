// Text tables by story scope: lookups, lazy loads, language changes and the faults of text files.

#include "core/LocalizationSystem.h"

#include <gtest/gtest.h>

#include "core/Date.h"
#include "core/LocalizationFixture.h"
#include "core/LocalizationInitializer.h"
#include "core/StringNumberConvertor.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"

namespace vk {
namespace {

class LocalizationSystemTest : public test::LocalizationTest {
protected:
    // The fake keeps counting through the whole test, so tests with several rounds have to compare
    // against an earlier count.
    int CriticalEvents() const { return analytics->Count(AnalyticsErrorSeverity::Critical); }
};

// The table is loaded and the log cleared first, so what is counted comes from the lookup alone. A
// lookup without a story name uses Casual, which is why that name stands in the message.
TEST_F(LocalizationSystemTest, MissingKeyGivesEmptyTextWithOneErrorAndOneCriticalEvent) {
    system->LoadCommon();
    log.Clear();
    EXPECT_EQ(system->GetTextByKey("UI/nope"), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI/nope in Casual"));
    ASSERT_EQ(CriticalEvents(), 1);
    EXPECT_EQ(analytics->errors.back().second, "UI/nope in Casual");
}

TEST_F(LocalizationSystemTest, CommonIsReadAsCasualAndEndlessLoadsTheGeneralTable) {
    EXPECT_EQ(system->GetTextByKey(MainStoryName::Common, "UI/ok"), "OK");
    EXPECT_EQ(system->GetTextByKey(MainStoryName::Casual, "UI/ok"), "OK");
    EXPECT_EQ(system->GetAllLocalizationFileKeys(MainStoryName::Common), system->GetAllKeys());

    // Writing the preference directly skips the reload that SetCurrentLanguage does. The English
    // table in memory then no longer counts as loaded, because the stored language is German.
    Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, static_cast<int>(LanguageType::German));
    EXPECT_FALSE(system->CommonIsLoaded());
    // The fixture lists no Endless story, yet loading it must bring in the general table in the
    // new language.
    system->Load(MainStoryName::Endless);
    EXPECT_TRUE(system->CommonIsLoaded());
    log.Clear();
    EXPECT_EQ(system->GetTextByKey("UI/ok"), "Gut");
    EXPECT_FALSE(log.Contains("is not loaded"));
}

// The handler looks up a key while the event is being raised. The new table must already be in
// place by then, or the nested lookup would find it missing and start another load.
TEST_F(LocalizationSystemTest, EveryTableLoadRaisesTheEventAndNestedLookupsFindTheTableLoaded) {
    std::vector<std::string> seen;
    auto connection = system->LanguageChangedEvent.Connect(
        [&](LocalizationSystem& sender) { seen.push_back(sender.GetTextByKey("UI/ok")); });
    // The first lookup loads lazily, with one information line.
    EXPECT_EQ(system->GetTextByKey("UI/ok"), "OK");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "mainStoryName \"Casual\" is not loaded, key is: UI/ok"));
    EXPECT_EQ(seen, std::vector<std::string>{"OK"});
    EXPECT_EQ(system->GetTextByKey("UI/day"), "Day 4");
    // The second key comes from the table already loaded, so no further event is raised.
    EXPECT_EQ(seen.size(), 1u);
    // The handler runs again for the story's table, but its own lookup still goes to the general
    // one, which stays loaded beside it.
    system->LoadMainStory(MainStoryName::Ristova);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LocalizationSystemTest, LanguageChangeStoresItTellsTheServiceAndReloadsStoriesAtTheirNextUse) {
    EXPECT_EQ(system->GetTextByKey(MainStoryName::Ristova, "chat/hello"), "Hello");
    int raised = 0;
    auto connection = system->LanguageChangedEvent.Connect([&](LocalizationSystem&) { ++raised; });

    system->SetCurrentLanguage(LanguageType::PerFa);
    // Key and number are written out on purpose: they are the stored form of the player's choice,
    // so renaming the key or renumbering the enum fails here.
    EXPECT_EQ(Preferences::GetInt("CurLanguage", -1), 100);
    EXPECT_EQ(playerPrefs->language, "PerFa");
    // The general table is reloaded within the call and raises one event. The story loaded earlier
    // waits for its next lookup, which brings the count to 2 below.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(system->CommonIsLoaded());
    EXPECT_EQ(system->GetTextByKey("UI/ok"), "باشه");

    log.Clear();
    EXPECT_EQ(system->GetTextByKey(MainStoryName::Ristova, "chat/hello"), "سلام");
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "mainStoryName \"Ristova\" is not loaded, key is: chat/hello"));
    log.Clear();
    // The same lookup again must leave the log empty, which shows that the story was loaded once
    // and then kept.
    EXPECT_EQ(system->GetTextByKey(MainStoryName::Ristova, "chat/hello"), "سلام");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(system->CurrentLanguageType(), LanguageType::PerFa);
    // This is the last of the three fonts listed for the language in the fixture.
    EXPECT_EQ(system->GetFontAsset(), "Plain Naskh");
}

// The story has no German entry, so its English table stands in. Two lookups and an explicit load
// share a single warning, and the fallback counts neither as an error nor as a critical event.
TEST_F(LocalizationSystemTest, StoryMissingTheLanguageShowsItsEnglishTextsWithOneWarning) {
    system->SetCurrentLanguage(LanguageType::German);
    log.Clear();
    EXPECT_EQ(system->GetTextByKey(MainStoryName::Ristova, "chat/hello"), "Hello");
    EXPECT_EQ(system->GetTextByKey(MainStoryName::Ristova, "chat/hello"), "Hello");
    system->LoadMainStory(MainStoryName::Ristova);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ristova do not exist in German"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(CriticalEvents(), 0);
}

TEST_F(LocalizationSystemTest, BrokenOrMissingTextFileIsReportedOnceNotAtEveryLookup) {
    struct Case {
        const char* name;
        const char* content;  // null: no file at all
        const char* expected;
    };
    // Only the German file is spoiled; each case names the part of the message that tells its
    // fault from the others.
    const Case cases[] = {
        {"not JSON", R"({"LocalizationTexts": [{"Key": "UI/ok", )", "cannot be read: not valid JSON"},
        {"wrong shape", R"({"Texts": []})", "no \"LocalizationTexts\" list"},
        {"missing", nullptr, "\"texts/General_de\" is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Remove("texts/General_de");
        if (c.content) Write("texts/General_de", c.content);
        // Each case starts from a fresh copy of a system that has loaded nothing itself, so a
        // failure remembered in one case cannot hide the report of the next.
        LocalizationSystem fresh(*system);
        Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, static_cast<int>(LanguageType::German));
        log.Clear();
        // The analytics fake is shared by all cases, so the count before the lookups is the base
        // for the comparison.
        const int before = CriticalEvents();
        // Two keys, an explicit load and a repeated lookup all meet the same bad file. Together
        // they may log one error and send one event, so the failed load has to be remembered and
        // the keys missing because of it must not be reported one by one.
        EXPECT_EQ(fresh.GetTextByKey("UI/ok"), "");
        EXPECT_EQ(fresh.GetTextByKey("UI/day"), "");
        fresh.LoadCommon();
        EXPECT_EQ(fresh.GetTextByKey("UI/ok"), "");
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected));
        EXPECT_EQ(CriticalEvents(), before + 1);
    }
}

// The file is replaced before the first lookup, so the lazy load reads these entries. "a" keeps
// "first" and not "x", and the entry without a key vanishes from the list.
TEST_F(LocalizationSystemTest, EntriesWithoutKeyAreSkippedAndRepeatedKeysKeepTheFirstText) {
    WriteTexts("texts/General_en",
               R"({"Key": "a", "Text": "first"}, {"Text": "no key"}, {"Key": "a", "Text": "x"},
                                      {"Key": "b", "Other": 1})");
    EXPECT_EQ(system->GetAllKeys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(system->GetTextByKey("a"), "first");
    // "b" has no text but is a known key, so it gives an empty text without the error a missing
    // key would cause.
    EXPECT_EQ(system->GetTextByKey("b"), "");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LocalizationSystemTest, LanguageWithoutPostfixReadsTheEnglishSuffixedFile) {
    EXPECT_EQ(system->GetCurrentLanguageFileNamePostfix(), "en");
    EXPECT_EQ(system->GetTextByKey("UI/ok"), "OK");  // texts/General_en.json
}

TEST_F(LocalizationSystemTest, KeyListsKeepFileOrderAndFilterBySubstring) {
    // "UI/day" stands between the two matches in the file; the filter drops it and leaves the
    // others in file order, not sorted.
    EXPECT_EQ(system->GetAllKeys(MainStoryName::Casual, "warning/"),
              (std::vector<std::string>{"warning/late", "warning/fine"}));
    // The filter is case-sensitive, and no match gives an empty list.
    EXPECT_EQ(system->GetAllKeys("WARNING/"), std::vector<std::string>{});
    // An empty list is valid content, unlike a file that lacks the list.
    WriteTexts("texts/Ristova_en", "");
    EXPECT_TRUE(system->GetAllKeys(MainStoryName::Ristova).empty());
}

TEST_F(LocalizationSystemTest, StoriesOfferedInTheLanguageLeaveOutGeneralScopesAndUntranslatedStories) {
    // Endless is a general scope like the fixture's Casual, so neither may appear in the result
    // although both exist in English.
    system->_mainStoryDataList.push_back(Story(MainStoryName::Endless, "General", {LanguageType::English}));
    system->_mainStoryDataList.push_back(
        Story(MainStoryName::TessuqeVirus, "Virus", {LanguageType::English}));
    // A second entry for the same story must not list it twice.
    system->_mainStoryDataList.push_back(Story(MainStoryName::Ristova, "Again", {LanguageType::English}));
    EXPECT_EQ(system->GetMainStoriesNameInCurrentLanguage(),
              (std::vector<MainStoryName>{MainStoryName::Ristova, MainStoryName::TessuqeVirus}));
    // The list follows the stored language at each call. In Persian the virus story drops out, and
    // Ristova stays because its first entry offers that language.
    Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, static_cast<int>(LanguageType::PerFa));
    EXPECT_EQ(system->GetMainStoriesNameInCurrentLanguage(),
              std::vector<MainStoryName>{MainStoryName::Ristova});
}

TEST_F(LocalizationSystemTest, DatesAndDigitsFollowTheChosenLanguage) {
    // This is the free function used outside the localization asset; it has to report the same
    // language as the system after each change.
    EXPECT_EQ(CurrentLanguageType(), LanguageType::English);
    system->SetCurrentLanguage(LanguageType::PerFa);
    EXPECT_EQ(CurrentLanguageType(), LanguageType::PerFa);
    // The file holds the ASCII digit 4, so the Persian digit comes from the conversion. The German
    // text passes through unchanged.
    EXPECT_EQ(StringNumberConvertor::ConvertToNativeLanguage(system->GetTextByKey("UI/day")), "روز ۴");
    system->SetCurrentLanguage(LanguageType::German);
    EXPECT_EQ(StringNumberConvertor::ConvertToNativeLanguage(system->GetTextByKey("UI/day")), "Tag 4");
}

// No listed language has the value 42. Both reads must give English, and the second must not log
// the error again.
TEST_F(LocalizationSystemTest, StoredLanguageThatIsNotOfferedFallsBackToTheInitialOneWithOneReport) {
    Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, 42);
    EXPECT_EQ(system->GetCurrentLanguage().LanguageType, LanguageType::English);
    EXPECT_EQ(system->GetCurrentLanguage().LanguageType, LanguageType::English);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(LocalizationSystemTest, InitializerLoadsTheGeneralTextsWhenItWakes) {
    EXPECT_FALSE(system->CommonIsLoaded());
    // No frame is run after the component is added, so the load has to happen while it is being
    // added.
    GameObject::Create("Localization")->AddComponent<LocalizationInitializer>();
    EXPECT_TRUE(system->CommonIsLoaded());
}

}  // namespace
}  // namespace vk
