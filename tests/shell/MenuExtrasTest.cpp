// The main menu's small pieces from its prefab: the mailing-list tab (open, sign up, the shakes while it
// waits closed), the share picture written on a desktop with no share sheet, the other-games page and the
// desk-theme picture's shine.

#include <gtest/gtest.h>

#include "contracts/ICloudSaveProgress.h"
#include "core/GameConfig.h"
#include "core/IAndroidBackBtnManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "online/LinkOpener.h"
#include "shell/FirstMenu.h"
#include "shell/OtherGamePage.h"
#include "shell/ShareAppInterface.h"
#include "shell/SubscribeMailingList.h"
#include "shell/effects/HighlightShader.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

class MenuExtrasTest : public ShellTest {
protected:
    void SetUp() override {
        menu = Build("prefabs/shell/MainMenu");
        ASSERT_NE(menu, nullptr);
        engine.RunFrames(2);
        tab = menu->GetComponentInChildren<SubscribeMailingList>(true);
        ASSERT_NE(tab, nullptr);
        rect = tab->_rect.Get();
        ASSERT_NE(rect, nullptr);
    }
    // True when the tab left its place at some frame within `seconds`.
    bool MovesWithin(double seconds, Vector2 at) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            engine.RunFrames(1);
            if (!(rect->anchoredPosition() == at)) return true;
        }
        return false;
    }
    GameObject* menu = nullptr;
    SubscribeMailingList* tab = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(MenuExtrasTest, TheClosedTabShakesNowAndThenAndTheFirstTapOnlyOpensIt) {
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{SubscribeMailingList::ClosedX, 0}));
    EXPECT_FALSE(MovesWithin(1.9, {SubscribeMailingList::ClosedX, 0}));  // at least 2 s before a shake
    EXPECT_TRUE(MovesWithin(6, {SubscribeMailingList::ClosedX, 0}));     // at most 7 s
    engine.RunGameSeconds(1.5);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{SubscribeMailingList::ClosedX, 0}));  // back in place

    Click(*rect);
    EXPECT_TRUE(tab->IsOpen());
    engine.RunGameSeconds(0.6);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{SubscribeMailingList::OpenX, 0}));
    EXPECT_EQ(LinkOpener::LastOpened(), "");
    // Open but never signed up: no shake while it is out.
    EXPECT_FALSE(MovesWithin(8, {SubscribeMailingList::OpenX, 0}));
}

TEST_F(MenuExtrasTest, SigningUpOpensTheFormAndTheTabNeverShakesAgain) {
    tab->Open();
    engine.RunGameSeconds(0.6);
    Click(*rect);
    EXPECT_EQ(LinkOpener::LastOpened(), "https://varkona.example/newsletter");
    EXPECT_EQ(Preferences::GetInt(SubscribeMailingList::ClickedPreference), 1);
    EXPECT_TRUE(tab->IsOpen());
    tab->Init();  // a later run of the menu
    EXPECT_TRUE(tab->PlayerClickedBtn());
    EXPECT_FALSE(MovesWithin(8, {SubscribeMailingList::ClosedX, 0}));
}

// The closed tab peeps out with its whole icon and none of its words (no word cut at the screen's edge);
// opened, the words lie wholly on screen.
TEST_F(MenuExtrasTest, TheClosedTabShowsItsIconWholeAndTheOpenTabItsWordsWhole) {
    Canvas::ForceUpdateCanvases();
    const Rect screen = menu->transform().Find("Canvas")->GetComponent<RectTransform>()->worldRect();
    auto part = [&](const char* name) {
        Canvas::ForceUpdateCanvases();
        return rect->transform().Find(name)->GetComponent<RectTransform>()->worldRect();
    };
    auto inside = [&](const Rect& r) { return r.x >= screen.x && r.max().x <= screen.max().x + 0.01f; };
    EXPECT_TRUE(inside(part("Icon")));
    EXPECT_GE(part("Label").x, screen.max().x - 0.01f);

    tab->Open();
    engine.RunGameSeconds(0.6);
    EXPECT_TRUE(inside(part("Icon")));
    EXPECT_TRUE(inside(part("Label")));
}

// The menu carries the game's name once: the logo, or in the Persian build its Persian name in its place.
TEST_F(MenuExtrasTest, TheGamesNameShowsOnce) {
    auto shownNames = [&] {
        int count = 0;
        Transform* panel = menu->transform().Find("Canvas/MainPanel");
        for (Transform* child : panel->children()) {
            GameObject& go = child->gameObject();
            if (!go.activeInHierarchy()) continue;
            const UIText* text = go.GetComponent<UIText>();
            const Image* image = go.GetComponent<Image>();
            if ((text && (text->text == "VARKONA" || text->text == "وارکونا")) ||
                (image && image->sprite == "sprites/ui#logo"))
                ++count;
        }
        return count;
    };
    FirstMenu* first = menu->GetComponent<FirstMenu>();
    ASSERT_NE(first, nullptr);
    first->Init();
    EXPECT_EQ(shownNames(), 1);
    EXPECT_TRUE(menu->transform().Find("Canvas/MainPanel/Title")->gameObject().activeSelf());

    GameConfig::GetInstance()->ForPerFaMarket = true;
    first->Init();
    EXPECT_EQ(shownNames(), 1);
    EXPECT_TRUE(menu->transform().Find("Canvas/MainPanel/PerfaTitle")->gameObject().activeSelf());
    GameConfig::GetInstance()->ForPerFaMarket = false;
}

// The desk-theme picture shines only once the menu is set up, a frame after Init, and keeps shining; the
// shine is drawn through its material.
TEST_F(MenuExtrasTest, TheDeskThemePictureShinesAFrameAfterInit) {
    Transform* picture = menu->transform().Find("Canvas/MainPanel/DeskThemePicture");
    ASSERT_NE(picture, nullptr);
    auto* shine = picture->gameObject().GetComponent<HighlightShader>();
    auto* image = picture->gameObject().GetComponent<Image>();
    ASSERT_TRUE(shine && image);
    EXPECT_FALSE(shine->IsShining());
    EXPECT_EQ(image->material(), nullptr);
    FirstMenu* first = menu->GetComponent<FirstMenu>();
    first->Init();
    EXPECT_FALSE(shine->IsShining());  // not in Init itself
    engine.RunFrames(2);
    ASSERT_TRUE(shine->IsShining());
    ASSERT_NE(image->material(), nullptr);
    EXPECT_EQ(image->material()->shader(), "Shine");
    EXPECT_EQ(image->material()->GetInt("_ActiveFlag"), 1);
    engine.RunGameSeconds(1.2);  // one shine of a second, then its pause
    EXPECT_EQ(image->material()->GetInt("_ActiveFlag"), 0);
    engine.RunGameSeconds(1.5);
    EXPECT_EQ(image->material()->GetInt("_ActiveFlag"), 1);
    EXPECT_TRUE(shine->IsShining());
}

TEST_F(MenuExtrasTest, SharingOnTheDesktopWritesThePictureAndOpensNothing) {
    auto* share = menu->GetComponentInChildren<ShareAppInterface>(true);
    ASSERT_NE(share, nullptr);
    share->Share();
    engine.RunFrames(2);
    PixelImage picture;
    std::string error;
    ASSERT_TRUE(ReadPng(ShareAppInterface::SharedImagePath(), picture, error)) << error;
    const Sprite* sprite = SpriteLibrary::Get(share->_sharePicture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(picture.width, static_cast<int>(sprite->rect.width));
    EXPECT_EQ(picture.height, static_cast<int>(sprite->rect.height));
    EXPECT_NE(picture.PixelRgba(picture.width / 2, picture.height / 2) & 0xFF, 0u);  // not transparent
    EXPECT_EQ(share->Subject(), "Varkona");
    EXPECT_EQ(share->AndroidText(), share->_androidShareText);
    EXPECT_EQ(LinkOpener::LastOpened(), "");
}

TEST_F(MenuExtrasTest, TheOtherGamesPageOpensTheMakersSiteAndClosesWithItsBackButton) {
    auto* page = menu->GetComponent<OtherGamePage>();
    ASSERT_NE(page, nullptr);
    GameObject* root = page->_pageRoot.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf());
    page->Show();
    EXPECT_TRUE(root->activeSelf());
    GameObject* frame = GameObject::Find("Varkona3Frame");
    ASSERT_NE(frame, nullptr);
    Click(*frame->GetComponent<RectTransform>());
    EXPECT_EQ(LinkOpener::LastOpened(), "https://varkona.example/fa/");
    page->GameClicked(7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no promoted game 7"));
    page->BackBtnClicked();
    EXPECT_FALSE(root->activeSelf());
}

// The cross-promotion boxes: two clicks on the counting box in a run put the gun picture in its place, and a
// menu built again in the same run keeps it; the next run starts with the box.
TEST_F(MenuExtrasTest, TwoBoxClicksKeepTheGunPictureForTheRun) {
    auto shown = [&](const char* name) {
        return menu->transform()
            .Find(std::string("Canvas/MainPanel/PromoBoxes/") + name)
            ->gameObject()
            .activeSelf();
    };
    ASSERT_TRUE(shown("GeneralBox"));
    EXPECT_FALSE(shown("GunPicture"));
    Click(*menu->transform()
               .Find("Canvas/MainPanel/PromoBoxes/GeneralBox")
               ->gameObject()
               .GetComponent<RectTransform>());
    EXPECT_EQ(LinkOpener::LastOpened(), "https://varkona.example/promo/general");
    EXPECT_TRUE(shown("GeneralBox"));
    Click(*menu->transform()
               .Find("Canvas/MainPanel/PromoBoxes/GeneralBox")
               ->gameObject()
               .GetComponent<RectTransform>());
    EXPECT_FALSE(shown("GeneralBox"));
    EXPECT_TRUE(shown("GunPicture"));

    GameObject::Destroy(menu);
    engine.RunFrames(1);
    menu = Build("prefabs/shell/MainMenu");
    engine.RunFrames(2);
    EXPECT_TRUE(shown("GunPicture"));
    EXPECT_FALSE(shown("GeneralBox"));
}

// What the cloud save is asked; the menu's icon reaches it through its interface.
class FakeCloudSave : public Component, public ICloudSaveProgress {
public:
    void TryToSave() override { ++saves; }
    int saves = 0;
};

TEST_F(MenuExtrasTest, TheSaveIconShowsOnlyWithAWebServiceAddressAndTheSocialIconsOpenTheirPages) {
    FirstMenu* first = menu->GetComponent<FirstMenu>();
    GameObject& save = menu->transform().Find("Canvas/MainPanel/IconRow/SaveIcon")->gameObject();
    first->Init();
    EXPECT_FALSE(save.activeSelf());  // no address configured

    GameConfig::GetInstance()->ServiceSettings["webservice/base_url"] = "https://api.varkona.example";
    first->Init();
    ASSERT_TRUE(save.activeSelf());
    auto* cloud = GameObject::Create("Cloud")->AddComponent<FakeCloudSave>();
    Click(*save.GetComponent<RectTransform>());
    EXPECT_EQ(cloud->saves, 1);
    GameConfig::GetInstance()->ServiceSettings.erase("webservice/base_url");

    const std::pair<const char*, const char*> icons[] = {
        {"CommunityIcon", "https://varkona.example/community"},
        {"NewsIcon", "https://varkona.example/news"},
        {"ChatIcon", "https://varkona.example/chat"}};
    for (const auto& [icon, link] : icons) {
        Click(*menu->transform()
                   .Find(std::string("Canvas/MainPanel/IconRow/") + icon)
                   ->gameObject()
                   .GetComponent<RectTransform>());
        EXPECT_EQ(LinkOpener::LastOpened(), link) << icon;
    }
}

}  // namespace
}  // namespace vk::test
