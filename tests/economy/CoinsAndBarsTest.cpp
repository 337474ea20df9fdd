// The coin wallet's rewards from the shipped catalogue, the reward flight that counts up and ends where it
// began, the balance label's digits, and the value bar's rounding, colours and shortcuts.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/FW_PlayerPrefs.h"
#include "core/GameEventChannels.h"
#include "core/LocalizationSystem.h"
#include "economy/CoinDisplay.h"
#include "economy/PlayerInventory.h"
#include "economy/SmoothBar.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/platform/Preferences.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk::test {
namespace {

// Keeps the announced values in order, repeats included, so a test can compare a whole sequence.
struct CoinRecorder : IGameEventListenerT<int> {
    void OnEventRaised(GameObject*, int& value) override { values.push_back(value); }
    std::vector<int> values;
};

// Wakes the shipped wallet before each test and listens to the channel that announces its balance.
class CoinsAndBarsTest : public EngineTest {
protected:
    CoinsAndBarsTest() {
        engine.Assets().SetResourceRoot(std::filesystem::path(VK_SOURCE_DIR) / "resources");
        wallet = engine.Assets()
                     .Load<Prefab>("prefabs/economy/PlayerInventory")
                     ->Instantiate()
                     ->GetComponent<PlayerInventory>();
        channel = engine.Assets().Load<IntGameEvent>("data/economy/CoinValueChanged");
        // Added after the wallet has woken, so values announced while it loads are not recorded.
        channel->AddListener(&recorder);
    }
    // The recorder is a member of the fixture, so it has to leave the channel before it is
    // destroyed.
    ~CoinsAndBarsTest() override { channel->RemoveListener(&recorder); }

    // Builds a flight with the given number of coins and a target away from the origin. Zero coins
    // give an empty list, which the flight must cope with. One frame is run so that the new
    // objects have started before the animation is asked for.
    CoinAnimation* MakeFlight(int coins) {
        GameObject* root = GameObject::Create("Flight");
        auto* flight = root->AddComponent<CoinAnimation>();
        GameObject* target = GameObject::Create("Target", &root->transform());
        target->transform().SetPosition({10, 5, 0});
        flight->point2 = &target->transform();
        for (int i = 0; i < coins; ++i)
            flight->_coinTRList.emplace_back(&GameObject::Create("Coin", &root->transform())->transform());
        engine.RunFrames(1);
        return flight;
    }

    PlayerInventory* wallet = nullptr;
    IntGameEvent* channel = nullptr;
    CoinRecorder recorder;
};

TEST_F(CoinsAndBarsTest, ADayRewardFromTheShippedCatalogueIsRangedAndSaved) {
    ::vk::test::ExpectLogError provoked0{"no_such_reward not found in Rewards"};
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->CoinValue(), 0);
    EXPECT_TRUE(Preferences::HasKey(PlayerInventory::Key_PlayerInventorySaveData));  // the first save
    struct Row {
        int asked, granted;
    };
    int expected = 0;
    // The grants add up to 50 + 10 + 100 = 160, although 205 was asked for.
    for (Row r : {Row{50, 50}, Row{5, 10}, Row{150, 100}}) {  // the day reward ranges 10 .. 100
        ASSERT_TRUE(wallet->GiveReward("day_finished", CacheOrSend::Cache, r.asked));
        expected += r.granted;
        EXPECT_EQ(wallet->CoinValue(), expected);
    }
    // An unknown reward returns false, logs the error expected above and leaves the balance alone.
    EXPECT_FALSE(wallet->GiveReward("no_such_reward", CacheOrSend::Send, 10));
    EXPECT_EQ(wallet->CoinValue(), expected);
    // A plain search for the digits of the balance in the deciphered save.
    EXPECT_NE(FW_PlayerPrefs::GetString(PlayerInventory::Key_PlayerInventorySaveData)
                  .find(std::to_string(expected)),
              std::string::npos);
    wallet->SetCoinValue(expected);  // an unchanged value is announced too
    EXPECT_EQ(recorder.values.back(), expected);
    EXPECT_EQ(wallet->ChoosedStampType(), SkinStampType::Default);
}

// Unlike the fixture above, this one wakes no wallet by itself, so a test can prepare the stored
// text first.
class WalletSaveTest : public EngineTest {
protected:
    WalletSaveTest() { engine.Assets().SetResourceRoot(std::filesystem::path(VK_SOURCE_DIR) / "resources"); }
    PlayerInventory* Wake() {
        return engine.Assets()
            .Load<Prefab>("prefabs/economy/PlayerInventory")
            ->Instantiate()
            ->GetComponent<PlayerInventory>();
    }
};

TEST_F(WalletSaveTest, APlainWalletOfAnOlderSaveMovesToTheEncipheredStore) {
    const char* key = PlayerInventory::Key_PlayerInventorySaveData;
    // No enciphered entry has been written yet, so the plain text is still accepted as an older
    // save.
    Preferences::SetString(key, R"({"CoinValue":420})");
    PlayerInventory* wallet = Wake();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->CoinValue(), 420);
    // The same key now holds the enciphered text, and reading it back through FW_PlayerPrefs gives
    // the 420 coins again.
    EXPECT_TRUE(FW_PlayerPrefs::IsEnciphered(Preferences::GetString(key)));
    EXPECT_EQ(nlohmann::json::parse(FW_PlayerPrefs::GetString(key))["CoinValue"], 420);
}

TEST_F(WalletSaveTest, APlainWalletWrittenBesideTheEncipheredStoreIsRefused) {
    const char* key = PlayerInventory::Key_PlayerInventorySaveData;
    // This has to come before the plain text is written. Once the enciphered store is in use, a
    // plain wallet no longer passes as an older save, and its 99999 coins are not taken over.
    FW_PlayerPrefs::SetString("another entry", "x");  // the installation has its secret
    Preferences::SetString(key, R"({"CoinValue":99999})");
    ExpectLogError refused("'Key_PlayerInventorySaveData' cannot be read");
    PlayerInventory* wallet = Wake();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->CoinValue(), 0);
}

TEST_F(CoinsAndBarsTest, TheFlightCountsUpOneShareACoinAndTakesItAllBackBeforeTheReward) {
    struct Row {
        int coins, amount, share;
    };
    // The share is the amount divided by the coins and rounded to a whole number: 50 / 5 = 10, and
    // 50 / 8 = 6.25 becomes 6. With no coins there is no share to work out.
    for (Row r : {Row{5, 50, 10}, Row{8, 50, 6}, Row{0, 50, 0}}) {
        SCOPED_TRACE(r.coins);
        wallet->SetCoinValue(100);
        // Cleared after SetCoinValue, which itself announces 100.
        recorder.values.clear();
        CoinAnimation* flight = MakeFlight(r.coins);
        bool finished = false;
        flight->StartAnimation(0.25f, 1, 1, r.amount, [&] { finished = true; });
        engine.RunGameSeconds(0.2);
        EXPECT_FALSE(finished);
        // The wait grows by a tenth of a second for each coin and ends with a small margin; for
        // eight coins it is 2.25 seconds.
        engine.RunGameSeconds(0.25 + r.coins * 0.1 + 1 + 0.2);
        EXPECT_TRUE(finished);
        std::vector<int> expected;
        // Five coins give 110, 120, 130, 140 and 150, then 100 again. Eight coins stop at 148,
        // because the remainder of the division is not shown.
        for (int i = 1; i <= r.coins; ++i) expected.push_back(100 + i * r.share);
        // An empty flight announces nothing, not even the return, yet still runs its finish
        // action.
        if (r.coins > 0) expected.push_back(100);
        EXPECT_EQ(recorder.values, expected);
        EXPECT_EQ(wallet->CoinValue(), 100);
    }
}

TEST_F(CoinsAndBarsTest, TheBalanceLabelShowsNativeDigits) {
    GameObject* go = GameObject::Create("Coins");
    auto* label = go->AddComponent<UIText>();
    auto* coins = go->AddComponent<CoinValueText>();
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    ASSERT_NE(texts, nullptr);
    struct Row {
        LanguageType language;
        const char* shown;
    };
    for (Row r : {Row{LanguageType::English, "1456"}, Row{LanguageType::Arabic, "۱٤٥٦"},
                  Row{LanguageType::PerFa, "۱۴۵۶"}}) {
        texts->SetCurrentLanguage(r.language);
        // Called directly with a null sender, so the wallet's balance plays no part.
        coins->UpdateText(nullptr, 1456);
        EXPECT_EQ(label->text, r.shown);
    }
    // Put back so that the last language of the loop does not stay set.
    texts->SetCurrentLanguage(LanguageType::English);
}

TEST_F(CoinsAndBarsTest, TheBarRoundsHalvesToEvenColoursByShareAndTakesItsShortcuts) {
    EXPECT_EQ(SmoothBar::RoundedValue(2.5f), 2);
    EXPECT_EQ(SmoothBar::RoundedValue(3.5f), 4);
    EXPECT_EQ(SmoothBar::GetColor(0, 100), (Color{1, 0, 0, 1}));
    // Half of the maximum gives the yellow midpoint between red and green; shares above the whole
    // stay green.
    EXPECT_EQ(SmoothBar::GetColor(50, 100), (Color{1, 235.f / 255.f, 4.f / 255.f, 1}));
    EXPECT_EQ(SmoothBar::GetColor(100, 100), (Color{0, 1, 0, 1}));
    EXPECT_EQ(SmoothBar::GetColor(150, 100), (Color{0, 1, 0, 1}));

    GameObject* go = GameObject::Create("Bar");
    auto* rect = go->AddComponent<RectTransform>();
    auto* text = go->AddComponent<UIText>();
    SmoothBar bar;
    int finishes = 0;
    // The first argument allows values above the maximum, followed by the old value, the new value
    // and the maximum.
    bar.SetValue(false, 0, -5, 100, 1, text, rect, nullptr, [&] { ++finishes; });
    EXPECT_EQ(finishes, 1);  // from 0 to below 0: shown as 0 at once
    EXPECT_EQ(text->text, "0");
    bar.SetValue(false, 100, 130, 100, 1, text, rect, nullptr, [&] { ++finishes; });
    EXPECT_EQ(finishes, 2);  // at the top and rising: stays
    EXPECT_EQ(text->text, "100");
    bar.SetValue(true, 40, 130, 100, 1, text, rect, nullptr, [&] { ++finishes; });
    EXPECT_TRUE(bar.IsAnimating());
    // Longer than the duration of 1, so the animation has ended by itself.
    engine.RunGameSeconds(1.2);
    EXPECT_EQ(finishes, 3);
    EXPECT_EQ(text->text, "130");  // above the maximum only when allowed
    // The bar's width follows the share: 130 / 100 = 1.3.
    EXPECT_FLOAT_EQ(rect->transform().localScale().x, 1.3f);
    bar.SetValue(false, 40, 130, 100, 1, text, rect, nullptr, [&] { ++finishes; });
    // Without the permission the target is cut to the maximum, so the bar heads for 100.
    EXPECT_EQ(bar.NewValue(), 100);
    // Ending early still shows the final value and runs the finish action once.
    bar.KillAnimationAndRunFinishAction();
    EXPECT_EQ(finishes, 4);
    EXPECT_EQ(text->text, "100");
}

}  // namespace
}  // namespace vk::test
