// The shipped localization asset and general texts: twelve languages, each file complete, and the text
// printer of the program.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

#include "core/LocalizationFileSource.h"
#include "core/LocalizationSystem.h"
#include "core/LocalizationTextList.h"
#include "core/LocalizedTextPrinter.h"
#include "engine/platform/Preferences.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk {
namespace {

class LocalizationContentTest : public test::EngineTest {
protected:
    // Asset paths are resolved below the resource folder of the source tree, so the tests read the
    // real content.
    LocalizationContentTest() { engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources"); }
};

TEST_F(LocalizationContentTest, AssetOffersTwelveLanguagesWithCompleteGeneralTexts) {
    auto* system = engine.Assets().Load<LocalizationSystem>("data/core/LocalizationSystem");
    ASSERT_TRUE(system);
    EXPECT_TRUE(engine.Assets().Errors().empty());
    EXPECT_EQ(system->_initialLanguageType, LanguageType::English);
    std::string error;
    EXPECT_EQ(system->_languageList.size(), 12u);
    // The postfix ends the file name, so a set of twelve shows that no two languages point to the
    // same file by mistake.
    std::set<std::string> postfixes;
    for (const auto& language : system->_languageList) {
        postfixes.insert(language.FileNamePostfix);
        // Exactly these two languages must carry the right-to-left flag; the other ten must not.
        const bool rtl =
            language.LanguageType == LanguageType::Arabic || language.LanguageType == LanguageType::PerFa;
        EXPECT_EQ(language.IsRtlLanguage, rtl);
        EXPECT_FALSE(language.Font.empty());
    }
    EXPECT_EQ(postfixes.size(), 12u);

    // The general table (the casual scope) and each story's own table: twelve files each, all with the same
    // keys as the English one.
    ASSERT_FALSE(system->_mainStoryDataList.empty());
    // The casual table has to come first, because the general keys checked at the end are taken
    // from the first table.
    EXPECT_EQ(system->_mainStoryDataList.front().MainStoryName, MainStoryName::Casual);
    std::vector<std::string> generalKeys;
    for (const auto& table : system->_mainStoryDataList) {
        ASSERT_EQ(table.LanguagesData.size(), 12u);
        std::vector<std::string> englishKeys;
        for (const auto& entry : table.LanguagesData) {
            const auto& language =
                *std::find_if(system->_languageList.begin(), system->_languageList.end(),
                              [&](const LanguageData& l) { return l.LanguageType == entry.LanguageType; });
            const std::string name = entry.Directory + "/" + entry.FileName + "_" + language.FileNamePostfix;
            SCOPED_TRACE(name);
            const auto file = LocalizationFileSource::Load(name);
            ASSERT_TRUE(file);
            LocalizationTextList list;
            int skipped = 0;
            ASSERT_TRUE(LocalizationTextList::Parse(*file, list, error, skipped));
            // Parsing can succeed and still report skipped entries, so the count is checked
            // separately.
            EXPECT_EQ(skipped, 0);
            std::vector<std::string> keys;
            for (const auto& item : list.LocalizationTexts) {
                keys.push_back(item.Key);
                EXPECT_FALSE(item.Text.empty()) << item.Key;
            }
            // The first file of a table becomes the reference for the rest. Lists are compared,
            // not sets, so the order of the keys and any repeats must match too.
            if (englishKeys.empty()) englishKeys = keys;
            EXPECT_EQ(keys, englishKeys);
        }
        if (generalKeys.empty()) generalKeys = englishKeys;
    }
    const std::vector<std::string>& englishKeys = generalKeys;
    // A key absent from all languages would pass the comparison above, so these are looked up by
    // name.
    for (const char* key : {"UI/ok", "UI/yes", "UI/no", "UI/ALERT"})
        EXPECT_NE(std::find(englishKeys.begin(), englishKeys.end(), key), englishKeys.end()) << key;
}

// The two expected errors belong to the last two calls, one with an unknown key and one with an
// unknown language.
TEST_F(LocalizationContentTest, PrinterShowsNativeDigitsAndLeavesTheStoredLanguageAlone) {
    ::vk::test::ExpectLogError provoked0{"UI/none in Casual"};
    ::vk::test::ExpectLogError provoked1{
        "Unknown language \"Klingon\" (English, Arabic, Russian, German, Spanish,"};
    // A stored choice is set first, so a printer that saved its own language would be noticed.
    Preferences::SetInt("CurLanguage", 3);
    std::ostringstream out;
    // The language name is given in lower case and must still be found.
    EXPECT_EQ(LocalizedTextPrinter::Print("UI/booth_hours", "perfa", out), 0);
    EXPECT_NE(out.str().find("۱۸"), std::string::npos);
    // Together with the line above, this shows that the digits were replaced and not merely added.
    EXPECT_EQ(out.str().find("18"), std::string::npos);
    EXPECT_EQ(Preferences::GetInt("CurLanguage"), 3);

    // The stream keeps earlier output, so it is emptied before the next text is searched.
    out.str("");
    EXPECT_EQ(LocalizedTextPrinter::Print("UI/booth_hours", "Arabic", out), 0);
    EXPECT_NE(out.str().find("٦"), std::string::npos);  // Arabic-Indic six
    out.str("");
    EXPECT_EQ(LocalizedTextPrinter::Print("UI/ok", "German", out), 0);
    EXPECT_EQ(out.str(), "OK\n");
    // The result tells the failures apart: 0 for printed, 1 for an unknown key, 2 for an unknown
    // language.
    EXPECT_EQ(LocalizedTextPrinter::Print("UI/none", "German", out), 1);
    EXPECT_EQ(LocalizedTextPrinter::Print("UI/ok", "Klingon", out), 2);
}

}  // namespace
}  // namespace vk
