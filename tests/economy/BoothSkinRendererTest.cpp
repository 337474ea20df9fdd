// The booth dressed by the wallet's chosen skins, on the real booth section: the default looks on a first
// start, a chosen Lux stamp, every skin unchosen, two chosen skins of one object, and the themes'
// microphones, date displays and counters (the left desk).

#include <gtest/gtest.h>

#include "economy/BoothSkinRenderer.h"
#include "economy/PlayerInventory.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

// Each test first opens the casual booth, because the renderer and the wallet are reached through
// GetInstance and both helpers below need the running booth. The tests then change the wallet,
// call UpdateSkinObjs and read the result from the scene objects' active flags.
class BoothSkinRendererTest : public BoothDayTest {
protected:
    // Resolves the path from the parent of the renderer's own object. A missing object records a
    // failure as well as returning false, so a misspelt path cannot slip through an EXPECT_FALSE.
    // Only the object's own flag is read, so a hidden ancestor does not change the answer.
    bool Shown(const char* path) {
        Transform* t = BoothSkinRenderer::GetInstance()->transform().parent()->Find(path);
        if (!t) {
            ADD_FAILURE() << "no " << path;
            return false;
        }
        return t->gameObject().activeSelf();
    }
    // The name is the asset's file name in the skins folder, not the skin's ID field.
    BoothSkin* Skin(const char* name) {
        return engine.Assets().Load<BoothSkin>(std::string("data/economy/skins/") + name);
    }
};

TEST_F(BoothSkinRendererTest, TheBoothShowsTheLooksOfTheChosenSkinsOnly) {
    OpenCasualBooth(0);
    auto* renderer = BoothSkinRenderer::GetInstance();
    PlayerInventory* wallet = PlayerInventory::GetInstance();
    ASSERT_TRUE(renderer && wallet);
    // A first start: the default looks.
    EXPECT_TRUE(Shown("Desk/Wall"));
    EXPECT_FALSE(Shown("Desk/Wall_Lux"));
    EXPECT_TRUE(Shown("SideView/Frame/Border"));
    EXPECT_FALSE(Shown("Desk/Stamp/Bar/Lux"));
    EXPECT_EQ(renderer->GetCurObjSkinType(BoothObjType::Stamp), BoothSkinTheme::Default);

    // The Lux stamp chosen: its look, and the stamp's stamping set follows.
    wallet->Choose(*Skin("Lux_Stamp"), CacheOrSend::Cache);
    // The scene is compared only after this explicit update, which brings the shown objects in
    // line with the wallet's choices.
    renderer->UpdateSkinObjs();
    EXPECT_TRUE(Shown("Desk/Stamp/Bar/Lux"));
    EXPECT_EQ(renderer->GetCurObjSkinType(BoothObjType::Stamp), BoothSkinTheme::Lux);
    EXPECT_EQ(wallet->ChoosedStampType(), SkinStampType::Lux);
    EXPECT_TRUE(Shown("Desk/Wall"));

    // Two chosen skins of one object: the later in wallet order wins.
    for (BoothSkinItemGroup& group : wallet->BoothSkinItemGroups)
        for (BoothSkinItem& item : group.BoothSkinItems)
            if (item.SkinType == BoothSkinType::Jap_Wall_Red) item.SetChoosedDirectly(true);
    // The flag was set directly on the item because Choose would have unchosen the default wall.
    // Both walls are therefore chosen here, and the update has to settle on one.
    renderer->UpdateSkinObjs();
    EXPECT_FALSE(Shown("Desk/Wall"));
    EXPECT_TRUE(Shown("Desk/Wall_Japanese"));
    EXPECT_EQ(renderer->GetCurObjSkinType(BoothObjType::Wall), BoothSkinTheme::Japanese);

    // Nothing chosen: nothing shown.
    for (BoothSkinItemGroup& group : wallet->BoothSkinItemGroups)
        for (BoothSkinItem& item : group.BoothSkinItems) item.SetChoosedDirectly(false);
    // With every flag cleared, no object has a chosen skin to fall back on.
    renderer->UpdateSkinObjs();
    // Walks the renderer's own table, so looks that the other checks never name are covered too.
    for (const auto& group : renderer->_skinObjGroups)
        for (const auto& look : group.SkinObjs)
            for (const auto& obj : look.Objs) {
                // Stops the test before the null reference would be used on the next line.
                ASSERT_TRUE(obj) << "a look names an object the booth lacks";
                EXPECT_FALSE(obj->activeSelf()) << obj->name();
            }
    // Default is also the answer when no stamp is chosen, so this value alone does not tell
    // whether a default stamp is on show.
    EXPECT_EQ(renderer->GetCurObjSkinType(BoothObjType::Stamp), BoothSkinTheme::Default);
    engine.RunGameSeconds(1);  // the booth goes on
}

TEST_F(BoothSkinRendererTest, AThemesMicrophoneDateDisplayAndCounterReplaceTheDefaultLooks) {
    OpenCasualBooth(0);
    auto* renderer = BoothSkinRenderer::GetInstance();
    PlayerInventory* wallet = PlayerInventory::GetInstance();
    ASSERT_TRUE(renderer && wallet);
    EXPECT_TRUE(Shown("DeclarationPanel/Microphone/Look"));
    EXPECT_TRUE(Shown("BoothControls/DatePlate/Look"));
    EXPECT_TRUE(Shown("Desk/Counter"));
    // The last field names the look expected to be hidden after the choice. In several rows that
    // is the look of an earlier row rather than the default one.
    struct Case {
        const char* skin;
        BoothObjType object;
        BoothSkinTheme theme;
        const char* look;      // shown once chosen
        const char* default_;  // hidden then
    };
    // The order of the rows matters, because one wallet serves them all and each choice stays.
    // Lux_Microphone puts on Look_Lux, for example, and the Jap_Microphone row then expects
    // exactly that look to be gone. Def_DateDigitalDevice comes after two other themes to show
    // that the default look can return.
    const Case cases[] = {
        {"Lux_Microphone", BoothObjType::Microphone, BoothSkinTheme::Lux,
         "DeclarationPanel/Microphone/Look_Lux", "DeclarationPanel/Microphone/Look"},
        {"Jap_Microphone", BoothObjType::Microphone, BoothSkinTheme::Japanese,
         "DeclarationPanel/Microphone/Look_Japanese", "DeclarationPanel/Microphone/Look_Lux"},
        {"Chr_Microphone_Papa", BoothObjType::Microphone, BoothSkinTheme::Christmas,
         "DeclarationPanel/Microphone/Look_Christmas", "DeclarationPanel/Microphone/Look"},
        {"Lux_DateDigitalDevice", BoothObjType::Date_DigitalDevice, BoothSkinTheme::Lux,
         "BoothControls/DatePlate/Look_Lux", "BoothControls/DatePlate/Look"},
        {"Jap_DateDigitalDevice", BoothObjType::Date_DigitalDevice, BoothSkinTheme::Japanese,
         "BoothControls/DatePlate/Look_Japanese", "BoothControls/DatePlate/Look_Lux"},
        {"Def_DateDigitalDevice", BoothObjType::Date_DigitalDevice, BoothSkinTheme::Default,
         "BoothControls/DatePlate/Look", "BoothControls/DatePlate/Look_Japanese"},
        {"Lux_LeftDesk", BoothObjType::LeftDesk, BoothSkinTheme::Lux, "Desk/Counter_Lux", "Desk/Counter"},
        {"Jap_LeftDesk_BlueSea", BoothObjType::LeftDesk, BoothSkinTheme::Japanese, "Desk/Counter_Japanese",
         "Desk/Counter_Lux"},
        {"Chr_LeftDesk_01", BoothObjType::LeftDesk, BoothSkinTheme::Christmas, "Desk/Counter_Christmas",
         "Desk/Counter_Japanese"},
    };
    for (const Case& c : cases) {
        // Names the skin in a failure message, since the rows share the same checks.
        SCOPED_TRACE(c.skin);
        BoothSkin* skin = Skin(c.skin);
        ASSERT_NE(skin, nullptr);
        wallet->Choose(*skin, CacheOrSend::Cache);
        renderer->UpdateSkinObjs();
        EXPECT_TRUE(Shown(c.look));
        EXPECT_FALSE(Shown(c.default_));
        EXPECT_EQ(renderer->GetCurObjSkinType(c.object), c.theme);
    }
    // The microphone's look changes; the button stays where it was.
    EXPECT_TRUE(Shown("DeclarationPanel/Microphone"));
}

}  // namespace
}  // namespace vk::test
