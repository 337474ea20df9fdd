// The enciphered preferences: what is stored is not the plain text, it reads back, and every way an entry
// can go bad reads as the default with one error naming the key.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/FW_PlayerPrefs.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk {
namespace {

using FW_PlayerPrefsTest = test::EngineTest;

TEST_F(FW_PlayerPrefsTest, ValuesReadBackAndThePlainStoreHoldsOnlyCipherText) {
    FW_PlayerPrefs::SetString("Key_PlayerInventorySaveData", R"({"CoinValue":250})");
    FW_PlayerPrefs::SetInt("count", -7);
    FW_PlayerPrefs::SetLong("big", 1LL << 40);
    FW_PlayerPrefs::SetFloat("ratio", 0.25f);
    FW_PlayerPrefs::SetBool("on", true);
    FW_PlayerPrefs::SetDouble("stamp", 63870000000.125);
    ASSERT_TRUE(FW_PlayerPrefs::Save());

    std::string stored = Preferences::GetString("Key_PlayerInventorySaveData");
    EXPECT_EQ(stored.find("CoinValue"), std::string::npos);
    EXPECT_TRUE(FW_PlayerPrefs::IsEnciphered(stored));
    // Two writes of one value differ (a fresh nonce each time).
    FW_PlayerPrefs::SetString("again", "same");
    std::string first = Preferences::GetString("again");
    FW_PlayerPrefs::SetString("again", "same");
    EXPECT_NE(Preferences::GetString("again"), first);

    // A new run reads the file and the secret afresh.
    FW_PlayerPrefs::ResetRunState();
    EXPECT_EQ(FW_PlayerPrefs::GetString("Key_PlayerInventorySaveData"), R"({"CoinValue":250})");
    EXPECT_EQ(FW_PlayerPrefs::GetInt("count"), -7);
    EXPECT_EQ(FW_PlayerPrefs::GetLong("big"), 1LL << 40);
    EXPECT_EQ(FW_PlayerPrefs::GetFloat("ratio"), 0.25f);
    EXPECT_TRUE(FW_PlayerPrefs::GetBool("on", false));
    EXPECT_EQ(Preferences::GetString("stamp"), "63870000000.125");
    EXPECT_EQ(FW_PlayerPrefs::GetDouble("stamp"), 63870000000.125);
    // Key names stay as they are, so both stores agree on presence; a missing key gives its default.
    EXPECT_TRUE(Preferences::HasKey("count"));
    EXPECT_EQ(FW_PlayerPrefs::GetString("never", "fallback"), "fallback");
    EXPECT_FALSE(FW_PlayerPrefs::GetBool("never", false));
}

TEST_F(FW_PlayerPrefsTest, ABadEntryReadsAsTheDefaultWithOneErrorNamingTheKey) {
    struct Row {
        const char* name;
        std::function<void()> spoil;
    } rows[] = {
        {"changed",
         [] {
             std::string s = Preferences::GetString("wallet");
             s[s.size() / 2] = s[s.size() / 2] == 'A' ? 'B' : 'A';
             Preferences::SetString("wallet", s);
         }},
        {"truncated",
         [] {
             std::string s = Preferences::GetString("wallet");
             Preferences::SetString("wallet", s.substr(0, s.size() - 8));
         }},
        {"moved from another key", [] { Preferences::SetString("wallet", Preferences::GetString("other")); }},
        {"not cipher text", [] { Preferences::SetString("wallet", "v1:!!!!"); }},
        {"secret gone", [] { Files::Delete(FW_PlayerPrefs::SecretPath()); }},
        {"secret damaged", [] { Files::WriteAllText(FW_PlayerPrefs::SecretPath(), "00ff"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Preferences::DeleteAll();
        Files::Delete(FW_PlayerPrefs::SecretPath());
        FW_PlayerPrefs::ResetRunState();
        FW_PlayerPrefs::SetString("wallet", R"({"CoinValue":900})");
        FW_PlayerPrefs::SetString("other", R"({"CoinValue":1})");
        row.spoil();
        FW_PlayerPrefs::ResetRunState();
        test::ExpectLogError expect("'wallet' cannot be read");
        std::optional<test::ExpectLogError> damaged;
        if (std::string(row.name) == "secret damaged") damaged.emplace("install secret");
        EXPECT_EQ(FW_PlayerPrefs::GetString("wallet", "default"), "default");
        EXPECT_EQ(FW_PlayerPrefs::GetInt("wallet", 5), 5);  // the second read logs nothing more
        EXPECT_EQ(log.Count(LogLevel::Error), std::string(row.name) == "secret damaged" ? 2 : 1);
        log.Clear();
    }
}

TEST_F(FW_PlayerPrefsTest, ABrokenPreferenceFileGivesDefaults) {
    // The store reads its file at the first access of the run.
    ASSERT_TRUE(Files::WriteAllText(Preferences::FilePath(), R"({ "wallet": "v1:AAAA)"));
    test::ExpectLogError expect("is broken");
    EXPECT_EQ(FW_PlayerPrefs::GetString("wallet", "default"), "default");
    EXPECT_FALSE(FW_PlayerPrefs::HasKey("wallet"));
}

}  // namespace
}  // namespace vk
