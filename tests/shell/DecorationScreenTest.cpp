// The decoration screen played by clicks: from the first scene's menu (back and no next, the strips' slide,
// buying with enough and too few coins, hideable and fixed skins, back to the menu), and from the booth's
// pause menu, where back keeps the pause panel and redraws the booth.

#include <gtest/gtest.h>

#include "contracts/IDialogueBox.h"
#include "core/SceneLoader.h"
#include "economy/BoothSkinChooser.h"
#include "economy/PlayerInventory.h"
#include "engine/object/SceneQuery.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "shell/SectionManager.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

class DecorationScreenTest : public BoothDayTest {
protected:
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    void Press(const char* name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        Click(*go->GetComponent<Button>());
    }
    static std::string CardLabel(const char* card) {
        GameObject* go = GameObject::Find(card);
        return go ? go->transform().Find("Bottom")->gameObject().GetComponent<UIText>()->text : "";
    }
    static float StripsX() {
        return GameObject::Find("Strips")->GetComponent<RectTransform>()->anchoredPosition().x;
    }
    BoothSkin* Skin(const char* name) {
        return engine.Assets().Load<BoothSkin>(std::string("data/economy/skins/") + name);
    }
    static void CloseTheAlert() {
        IDialogueBox* box = FindSceneService<IDialogueBox>();
        ASSERT_TRUE(box && box->DialogueBoxIsActive());
        box->Close();
    }
};

TEST_F(DecorationScreenTest, FromTheMenuTheStripsSlideSkinsAreBoughtAndChosenAndBackReturnsToTheMenu) {
    Preferences::SetString("LanguageSelectionPopupIsShownBefore", "IsShown");
    engine.Scenes().LoadSceneAsync("FirstScene");
    ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
    ASSERT_TRUE(engine.RunUntil([&] { return Shown("MainPanel") && !Shown("Splash"); }, 400));
    // A wallet that does not own the Lux theme, with 200 coins.
    PlayerInventory* wallet = PlayerInventory::GetInstance();
    ASSERT_NE(wallet, nullptr);
    for (BoothSkinItemGroup& group : wallet->BoothSkinItemGroups)
        if (group.Theme == BoothSkinTheme::Lux) {
            group.SetAllItemsIsPurchased(false);
            for (BoothSkinItem& item : group.BoothSkinItems) item.Purchased = false;
        }
    wallet->SetCoinValue(200);

    Press("DecorationButton");
    ASSERT_TRUE(engine.RunUntil([&] { return engine.Scenes().ActiveScene()->name() == "GameScene"; }, 60));
    ASSERT_TRUE(engine.RunUntil([&] { return Shown("Strips"); }, 120));
    EXPECT_EQ(SectionManager::GetInstance()->CurrentSection()->SectionType, SectionType::SkinChooser);
    EXPECT_EQ(BoothSkinChooser::CommingFrom, CommingFromSection::FirstMenu);
    EXPECT_TRUE(Shown("BackButton"));
    EXPECT_FALSE(Shown("NextButton"));
    EXPECT_EQ(
        GameObject::Find("CoinBar")->transform().Find("Value")->gameObject().GetComponent<UIText>()->text,
        "200");
    EXPECT_EQ(CardLabel("Def_Wall"), "Chosen");
    EXPECT_EQ(CardLabel("Lux_Stamp"), "150");

    // The third strip slides into view in 0.2 s.
    Press("ThemeJapanese");
    engine.RunFrames(6);
    EXPECT_GT(StripsX(), -1574.f);
    EXPECT_LT(StripsX(), -100.f);
    engine.RunFrames(9);
    EXPECT_FLOAT_EQ(StripsX(), -1574.f);

    // Buying the Lux stamp with enough coins chooses it.
    Press("ThemeLux");
    engine.RunFrames(18);
    EXPECT_FLOAT_EQ(StripsX(), -787.f);
    Press("Lux_Stamp");
    ASSERT_TRUE(Shown("BuyPopup"));
    EXPECT_EQ(
        GameObject::Find("BuyPopup")->transform().Find("Price")->gameObject().GetComponent<UIText>()->text,
        "150");
    Press("BuyButton");
    EXPECT_FALSE(Shown("BuyPopup"));
    EXPECT_EQ(wallet->CoinValue(), 50);
    EXPECT_TRUE(wallet->IsChosen(*Skin("Lux_Stamp")));
    EXPECT_FALSE(wallet->IsChosen(*Skin("Def_Stamp")));
    EXPECT_EQ(wallet->ChoosedStampType(), SkinStampType::Lux);
    EXPECT_EQ(CardLabel("Lux_Stamp"), "Chosen");
    EXPECT_EQ(CardLabel("Def_Stamp"), "Available");

    // Too few coins: an alert, nothing changes.
    Press("Lux_Wall");
    Press("BuyButton");
    CloseTheAlert();
    EXPECT_EQ(wallet->CoinValue(), 50);
    EXPECT_FALSE(wallet->HasPurchased(*Skin("Lux_Wall")));
    EXPECT_EQ(CardLabel("Lux_Wall"), "150");

    // A chosen hideable skin is unchosen; a chosen fixed one stays, with an alert.
    Press("ThemeDefault");
    engine.RunFrames(18);
    Press("Def_Lamp");
    EXPECT_FALSE(wallet->IsChosen(*Skin("Def_Lamp")));
    EXPECT_EQ(CardLabel("Def_Lamp"), "Available");
    Press("Def_Wall");
    CloseTheAlert();
    EXPECT_TRUE(wallet->IsChosen(*Skin("Def_Wall")));

    Press("BackButton");
    engine.RunGameSeconds(1);
    EXPECT_EQ(SectionManager::GetInstance()->CurrentSection()->SectionType, SectionType::FirstMenuSection);
    EXPECT_EQ(BoothSkinChooser::CommingFrom, CommingFromSection::None);
    EXPECT_FALSE(Shown("Strips"));
}

TEST_F(DecorationScreenTest, FromThePauseMenuBackKeepsThePausePanelAndRedrawsTheBooth) {
    OpenCasualBooth(0);
    Transform* booth = manager->transform().parent();
    auto shownInBooth = [&](const char* path) { return booth->Find(path)->gameObject().activeSelf(); };
    EXPECT_TRUE(shownInBooth("Desk/Wall"));
    Press("PauseButton");
    ASSERT_TRUE(Shown("PausePanel"));
    Press("DecorationButton");
    ASSERT_TRUE(Shown("Strips"));
    EXPECT_EQ(BoothSkinChooser::CommingFrom, CommingFromSection::MainGame_Booth_PauseMenu);
    EXPECT_TRUE(Shown("BackButton"));
    EXPECT_FALSE(Shown("NextButton"));
    Press("ThemeLux");
    engine.RunFrames(18);
    Press("Lux_Wall");  // every theme is owned from the first start on
    EXPECT_EQ(CardLabel("Lux_Wall"), "Chosen");
    EXPECT_TRUE(shownInBooth("Desk/Wall"));  // the booth is redrawn on the way back
    Press("BackButton");
    EXPECT_FALSE(Shown("Strips"));
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_FALSE(shownInBooth("Desk/Wall"));
    EXPECT_TRUE(shownInBooth("Desk/Wall_Lux"));
    EXPECT_EQ(BoothSkinChooser::CommingFrom, CommingFromSection::None);
}

}  // namespace
}  // namespace vk::test
