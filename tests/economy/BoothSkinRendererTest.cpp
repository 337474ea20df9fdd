// The booth dressed by the wallet's chosen skins, on the real booth section: the default looks on a first
// start, a chosen Lux stamp, every skin unchosen, and two chosen skins of one object.

#include <gtest/gtest.h>

#include "economy/BoothSkinRenderer.h"
#include "economy/PlayerInventory.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

class BoothSkinRendererTest : public BoothDayTest {
protected:
    bool Shown(const char* path) {
        Transform* t = BoothSkinRenderer::GetInstance()->transform().parent()->Find(path);
        if (!t) {
            ADD_FAILURE() << "no " << path;
            return false;
        }
        return t->gameObject().activeSelf();
    }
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
    renderer->UpdateSkinObjs();
    EXPECT_TRUE(Shown("Desk/Stamp/Bar/Lux"));
    EXPECT_EQ(renderer->GetCurObjSkinType(BoothObjType::Stamp), BoothSkinTheme::Lux);
    EXPECT_EQ(wallet->ChoosedStampType(), SkinStampType::Lux);
    EXPECT_TRUE(Shown("Desk/Wall"));

    // Two chosen skins of one object: the later in wallet order wins.
    for (BoothSkinItemGroup& group : wallet->BoothSkinItemGroups)
        for (BoothSkinItem& item : group.BoothSkinItems)
            if (item.SkinType == BoothSkinType::Jap_Wall_Red) item.SetChoosedDirectly(true);
    renderer->UpdateSkinObjs();
    EXPECT_FALSE(Shown("Desk/Wall"));
    EXPECT_TRUE(Shown("Desk/Wall_Japanese"));
    EXPECT_EQ(renderer->GetCurObjSkinType(BoothObjType::Wall), BoothSkinTheme::Japanese);

    // Nothing chosen: nothing shown.
    for (BoothSkinItemGroup& group : wallet->BoothSkinItemGroups)
        for (BoothSkinItem& item : group.BoothSkinItems) item.SetChoosedDirectly(false);
    renderer->UpdateSkinObjs();
    for (const auto& group : renderer->_skinObjGroups)
        for (const auto& look : group.SkinObjs)
            for (const auto& obj : look.Objs) {
                ASSERT_TRUE(obj) << "a look names an object the booth lacks";
                EXPECT_FALSE(obj->activeSelf()) << obj->name();
            }
    EXPECT_EQ(renderer->GetCurObjSkinType(BoothObjType::Stamp), BoothSkinTheme::Default);
    engine.RunGameSeconds(1);  // the booth goes on
}

}  // namespace
}  // namespace vk::test
