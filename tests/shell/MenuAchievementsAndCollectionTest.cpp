// The main menu's achievements and collection screens in the real first scene, driven by clicks and the back
// key: one card per rule or piece, made once per loading of the menu, earned and collected cards in full
// colour with a tick, the others dimmed and drawn grey or black without one, and both screens closing by
// their back button and by the back key; the player's own pieces, read-only, from the collection screen.

#include <gtest/gtest.h>

#include "core/DatabaseSystem.h"
#include "core/IAndroidBackBtnManager.h"
#include "core/LocalizationSystem.h"
#include "core/SceneService.h"
#include "economy/AchievementController.h"
#include "economy/BlackMarketCollectionController.h"
#include "economy/CollectionDatabase.h"
#include "economy/CollectionItemInventory.h"
#include "economy/PlayerTradableCollectionItemsController.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/JsonConverter.h"
#include "engine/render/DrawList.h"
#include "engine/render/UIRenderBridge.h"
#include "engine/ui/Button.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

// Opens the real menu, shows a screen by clicking its icon, and compares the cards with what was
// stored in preferences or in saved days. OpenMenu has to run first, because it fills the three
// pointers that the tests use. What is earned or collected is normally stored before the menu
// loads; the tests that store more later check which screens read it again on each showing. The
// colours are checked twice for achievements, on the card itself and in the list of things drawn
// in the frame.
class MenuAchievementsAndCollectionTest : public ShellTest {
protected:
    // The popup flag is stored so that the language question does not open over the menu. The
    // searches come last and find active objects only, so the two controllers must be active even
    // while their panels are hidden.
    void OpenMenu() {
        Preferences::SetString("LanguageSelectionPopupIsShownBefore", "IsShown");
        engine.Scenes().LoadSceneAsync("FirstScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        ASSERT_TRUE(engine.RunUntil([&] { return Shown("MainPanel") && !Shown("Splash"); }, 400));
        achievements = FindFirstObjectByType<AchievementController>();
        collection = FindFirstObjectByType<BlackMarketCollectionController>();
        backKey = FindSceneService<IAndroidBackBtnManager>();
        ASSERT_TRUE(achievements && collection && backKey);
    }
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    // An active object by name, or "Name/Child/..." below one.
    static GameObject* Object(std::string_view path) {
        // Several panels have a BackButton, so a bare name would be ambiguous. In
        // "AchievementPanel/BackButton" the slash is at 16: the first 16 characters name the
        // panel, and the rest is looked up below it. Without a slash, substr takes the whole path.
        std::size_t slash = path.find('/');
        GameObject* go = GameObject::Find(path.substr(0, slash));
        if (go && slash != std::string_view::npos) {
            // Only the first name has to be active. The child is found through the transform even
            // when it is hidden, so a caller that cares must check activeSelf.
            Transform* child = go->transform().Find(std::string(path.substr(slash + 1)));
            go = child ? &child->gameObject() : nullptr;
        }
        return go;
    }
    // How the frame's overlay draws an object's image: "grey", "colour", "mixed" or "nothing".
    static std::string DrawnAs(const GameObject& go) {
        // Builds the overlay's list afresh at each call, so the answer reflects the object's
        // present state and no frame has to be run first.
        DrawList list;
        UIRenderBridge::AppendOverlay(list);
        int drawn = 0, grey = 0;
        for (const DrawItem& item : list.items)
            if (item.source == go.Handle()) {
                ++drawn;
                // The flag adds 1 when set. An object may give several items, and two drawn with
                // one grey is "mixed".
                grey += item.greyscale;
            }
        // The test for zero must come first: with nothing drawn, grey equals drawn as 0 == 0, and
        // the answer would be "grey".
        return drawn == 0 ? "nothing" : grey == drawn ? "grey" : grey == 0 ? "colour" : "mixed";
    }
    static Button& Widget(const char* path) {
        GameObject* go = Object(path);
        EXPECT_NE(go, nullptr) << path;
        return *go->GetComponent<Button>();
    }

    // Plain pointers to objects of the loaded scene, null until OpenMenu has run. The fixture does
    // not own them.
    AchievementController* achievements = nullptr;
    BlackMarketCollectionController* collection = nullptr;
    IAndroidBackBtnManager* backKey = nullptr;
};

TEST_F(MenuAchievementsAndCollectionTest, TheAchievementsScreenTicksTheEarnedOneAndClosesByButtonAndKey) {
    // Earned achievements are stored one per key, with the text "true".
    Preferences::SetString("Achievement_LuxuriousPlayer", "true");
    OpenMenu();
    Click(Widget("AchievementIcon"));
    ASSERT_TRUE(Shown("AchievementPanel"));
    // The screen announces itself to the back key's manager when it opens, which is how Escape
    // finds the screen to close.
    EXPECT_EQ(backKey->SectionSatus(), IAndroidBackBtnManager::SectionState::Achivement);
    ASSERT_EQ(achievements->Cards().size(), 9u);
    int earned = 0;
    for (const auto& card : achievements->Cards()) {
        // Each card's colour and drawing are judged against its own tick. That alone would pass if
        // the wrong card were ticked, so the name and the count of earned cards are checked as
        // well.
        bool tick = card->_tick->enabled();
        earned += tick;
        EXPECT_EQ(card->_icon->color, tick ? AchievementCard::EarnedColor : AchievementCard::NotEarnedColor);
        EXPECT_EQ(DrawnAs(card->_icon->gameObject()), tick ? "colour" : "grey")
            << card->_displayNameText->text;
        EXPECT_FALSE(card->_displayNameText->text.empty());
        // rfind with position 0 looks only at the start of the text and gives 0 if the prefix is
        // there. A label that still shows its key, "achievement/...", therefore fails.
        EXPECT_NE(card->_displayNameText->text.rfind("achievement/", 0), 0u) << "untranslated name";
        if (tick) {
            EXPECT_EQ(card->_displayNameText->text, "Fine Living");
            EXPECT_EQ(card->_descriptionText->text, "Move into a first-class apartment.");
            EXPECT_EQ(card->_icon->sprite, "sprites/ui#icon_house");
        }
    }
    EXPECT_EQ(earned, 1);

    Click(Widget("AchievementPanel/BackButton"));
    EXPECT_FALSE(Shown("AchievementPanel"));

    // Shown again: the same cards, rendered anew; now another is earned.
    Preferences::SetString("Achievement_SkilledPlayer", "true");
    Click(Widget("AchievementIcon"));
    ASSERT_EQ(achievements->Cards().size(), 9u);
    // Counts the objects in the hierarchy too, since cards left over from the first showing would
    // not appear in Cards().
    EXPECT_EQ(Object("AchievementPanel/Cards")->transform().childCount(), 9);
    earned = 0;
    for (const auto& card : achievements->Cards()) earned += card->_tick->enabled();
    // The second achievement was stored while the screen was closed and the menu stayed loaded, so
    // the ticks are read again at each showing.
    EXPECT_EQ(earned, 2);
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(Shown("AchievementPanel"));
}

TEST_F(MenuAchievementsAndCollectionTest, TheCollectionScreenShowsEveryPieceAndTicksTheCollectedOnes) {
    // The whole collection is one JSON text under a single key, unlike the achievements. It is
    // stored before OpenMenu because the list is not read again while the menu stays loaded.
    Preferences::SetString(CollectionDatabase::CollectionKey, R"({"_list":["Collection_SilverRing"]})");
    OpenMenu();
    Click(Widget("CollectionIcon"));
    ASSERT_TRUE(Shown("CollectionPanel"));
    EXPECT_EQ(backKey->SectionSatus(), IAndroidBackBtnManager::SectionState::Collection);
    ASSERT_EQ(collection->Cards().size(), 6u);
    for (const auto& card : collection->Cards()) {
        // Compares the name shown to the player, the English text for Collection_SilverRing, and
        // so checks the translation as well.
        bool ring = card->Name() == "Silver ring";
        EXPECT_EQ(card->_tick->enabled(), ring) << card->Name();
        EXPECT_EQ(card->_image->color, ring ? BlackMarketCollectionCard::CollectedColor
                                            : BlackMarketCollectionCard::NotCollectedColor);
        EXPECT_FALSE(card->_image->sprite.empty());
    }
    EXPECT_EQ(collection->Cards()[0]->Name(), "Pocket watch");
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(Shown("CollectionPanel"));

    // The list is read once per loading of the menu; a second showing makes no more cards.
    Click(Widget("CollectionIcon"));
    EXPECT_EQ(Object("CollectionPanel/Cards")->transform().childCount(), 6);
    Click(Widget("CollectionPanel/BackButton"));
    EXPECT_FALSE(Shown("CollectionPanel"));
}

TEST_F(MenuAchievementsAndCollectionTest,
       WithNothingCollectedEveryCardIsBlackAndInPersianTheRightToLeftNameShows) {
    OpenMenu();
    // The language changes after the menu has loaded, so the cards must pick their text object
    // when they are shown. Each card has two, and exactly one of them may be active.
    LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::PerFa);
    collection->Show();
    ASSERT_EQ(collection->Cards().size(), 6u);
    for (const auto& card : collection->Cards()) {
        EXPECT_FALSE(card->_tick->enabled());
        EXPECT_EQ(card->_image->color, BlackMarketCollectionCard::NotCollectedColor);
        EXPECT_TRUE(card->_nameTextRTL->gameObject().activeSelf());
        EXPECT_FALSE(card->_nameText->gameObject().activeSelf());
    }
    EXPECT_EQ(
        collection->Cards()[0]->_nameTextRTL->text,
        LocalizationSystem::GetInstance()->GetTextByKey(MainStoryName::Casual, "collection/pocket_watch"));
    // Sets English again, so that the Persian choice does not outlast the test.
    LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::English);
}

// The player's own pieces, read-only, from the collection screen: those of his latest saved casual day (the
// black market's mode) whatever the menu chose last, without trade buttons; none gives a note.
TEST_F(MenuAchievementsAndCollectionTest, YourPiecesListsTheLatestCasualDaysPiecesWithoutTradeButtons) {
    OpenMenu();
    // The inventory is needed here only for its save key; the days themselves are written through
    // the store.
    auto* inventory =
        engine.Assets().Load<CollectionItemInventory>("data/economy/collections/PlayerCollectionInventory");
    auto* store = engine.Assets().Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
    ASSERT_TRUE(inventory && store);
    // The search includes inactive objects because the list stays hidden until its button is
    // clicked.
    auto* list = FindFirstObjectByType<PlayerTradableCollectionItemsController>(true);
    ASSERT_NE(list, nullptr);
    // Turns each card into its item name and count, such as "Collection_TinToy 2", so that one
    // comparison covers pieces, counts and order. It also checks on the way that no card offers a
    // trade.
    auto shown = [&] {
        std::vector<std::string> out;
        for (const auto& card : list->Cards()) {
            EXPECT_FALSE(card->_tradeButton->activeSelf()) << card->ItemName();
            out.push_back(card->ItemName() + " " + card->_countText->text);
        }
        return out;
    };
    // Gives false when YourPieces itself is closed, so it tells something only between open and
    // close.
    auto noteShown = [&] {
        GameObject* note = Object("YourPieces/Empty");
        return note && note->activeSelf();
    };
    auto open = [&] {
        Click(Widget("CollectionIcon"));
        Click(Widget("CollectionPanel/YourPiecesButton"));
        EXPECT_TRUE(Shown("YourPieces"));
    };
    // Leaves the list by its button, which must also empty its cards, and returns to the
    // collection screen beneath. Escape then closes that one, so open can start from the menu
    // again.
    auto close = [&] {
        Click(Widget("YourPieces/BackButton"));
        EXPECT_FALSE(Shown("YourPieces"));
        EXPECT_TRUE(list->Cards().empty());
        TapKey(KeyCode::Escape);
        EXPECT_FALSE(Shown("CollectionPanel"));
    };

    // Nothing saved: no card, the note.
    open();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(noteShown());
    close();

    // Writes one saved day holding a single entry, the pieces under the inventory's save key. The
    // casual flag, the story line and the story name must agree, so all three are derived from the
    // same argument.
    auto day = [&](int index, bool casual, const char* pieces) {
        const StringTable table{{inventory->SaveKey(), pieces}};
        ASSERT_TRUE(store->Write(JsonConverter::Serialize(table), index,
                                 casual ? DatabaseSystem::CasualStoryLine : 0, casual,
                                 casual ? MainStoryName::Casual : MainStoryName::Ristova));
    };
    day(1, true, R"({"List":[{"ItemName":"Collection_BrassKey","ItemCount":1}]})");
    day(2, true,
        R"({"List":[{"ItemName":"Collection_SilverRing","ItemCount":1},{"ItemName":"Collection_TinToy","ItemCount":2}]})");
    // Day 3 has the highest number but belongs to a story, so it must be passed over. Day 2 wins
    // over day 1 as the later casual day, and their pieces are not added together: the brass key
    // does not appear.
    day(3, false, R"({"List":[{"ItemName":"Collection_PocketWatch","ItemCount":1}]})");  // a story's day
    // The menu has not been reloaded since the empty showing, so the saved days are looked up each
    // time the list opens.
    open();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Collection_SilverRing 1", "Collection_TinToy 2"}));
    EXPECT_FALSE(noteShown());
    close();
}

}  // namespace
}  // namespace vk::test
