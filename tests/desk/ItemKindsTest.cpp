// What the desk's item kinds do when dropped on the entrant: each hands itself to the interaction it is meant
// for, nothing happens without one, and the drag-to-entrant tutorial finishes on the taught hand-over only.

#include <gtest/gtest.h>

#include "desk/AdvertisementItemComponent.h"
#include "desk/AlternativeVerificationDocumentItem.h"
#include "desk/EmptyFingerprintItem.h"
#include "desk/MainDocumentItem.h"
#include "desk/RemoveItemWhenTouching.h"
#include "desk/TaskItem.h"
#include "support/DeskFixture.h"
#include "support/DeskItemTemplates.h"
#include "support/FakeEntrantInteractions.h"

namespace vk::test {
namespace {

using nlohmann::json;

// Puts items on a real desk, hands them to a fake entrant and reads what his interactions
// received. SetUp swaps in a factory holding the real notes and one extra verdict paper, then
// builds the desk around it. A test usually takes a note onto the counter, attaches the item kind
// under test to its counter form, and either drags it onto the entrant or calls Interact directly.
// Fake receivers added to the entrant write to the shared log, so adding one midway shows the same
// item first without and then with a taker.
class ItemKindsTest : public DeskTest {
protected:
    void SetUp() override {
        // The real notes, and a story's verdict paper for Orla.
        auto factory = std::make_unique<ItemFactory>();
        // Casting to a reference makes a wrong asset type throw std::bad_cast here instead of
        // passing on a null pointer.
        auto& real = dynamic_cast<ItemFactory&>(*engine.Assets().Load("data/desk/ItemFactory"));
        // The list is copied, so the extra paper below goes into the test's own factory and the
        // loaded asset keeps its contents.
        StoryItemTemplateList story = real._itemTemplateLists.at(0);
        story.List.List.push_back(AddTemplate(engine.Assets(), "OrlasPermit", "MainDocuments", "NoPersistent",
                                              0,
                                              json::array({{{"$type", "AlternativeVerificationDocumentItem"},
                                                            {"_isApproved", true},
                                                            {"_personTag", "Orla"}}})));
        factory->_itemTemplateLists.push_back(story);
        // The factory has to be registered under this path before BuildDesk, whose inventory
        // override refers to it by that path.
        engine.Assets().Add(std::move(factory), "data/test/ItemFactory");
        // Two changes to the desk: the inventory manager uses the test factory, and an extra
        // object named Bin carries a remover for Money10.
        BuildDesk(0, MainStoryName::Ristova,
                  {{"#InventoryManager", {{"_itemFactory", {{"$ref", "data/test/ItemFactory"}}}}}},
                  json::array({{{"Name", "Bin"},
                                {"Components", json::array({{{"$type", "RemoveItemWhenTouching"},
                                                             {"_itemName", "Money10"}}})}}}));
        drag->SetDragActivation(true);
        entrant = FakeEntrant::Make("Orla");
    }
    // A note on the counter whose counter form carries the kind T.
    template <typename T>
    std::pair<ItemGroupData, T*> OnCounter() {
        // Every item made here is a Money10 note, whatever the kind T. What it does on a drop is
        // therefore decided by the component added to its counter form, and several calls give
        // several separate notes.
        ItemGroupData item = inventory->AddItem("Money10", true);
        engine.RunGameSeconds(0.3);
        return {item, item.SmallItemObj->AddComponent<T>()};
    }
    // The start point is worked out anew from the counter form's present position, so an item can
    // be dropped again after an earlier drop has moved it.
    void DropOnEntrant(const ItemGroupData& item) {
        Drag({ScreenOf(item.SmallItemObj.Get()), Screen({4, 6.5f, 0})});
    }

    FakeEntrant entrant;
    // The receivers append to this log through a pointer, so it keeps the order of hand-overs
    // across all of them.
    HandOverLog handed;
};

TEST_F(ItemKindsTest,
       AnEmptyFingerprintSheetDroppedOnTheEntrantStartsHisFingerprintsAndWithoutACheckNothing) {
    auto [sheet, kind] = OnCounter<EmptyFingerprintItem>();
    EXPECT_EQ(kind->GetItemType(), ItemType::EmptyFingerprint);
    DropOnEntrant(sheet);  // no paper check yet
    EXPECT_TRUE(handed.empty());
    entrant.interactions->AddComponent<FakeVerificationInteraction>(&handed);
    DropOnEntrant(sheet);
    EXPECT_EQ(handed, (HandOverLog{"fingerprint"}));
    EXPECT_TRUE(sheet.SmallItemObj);  // the drag manager never takes it off the desk
}

TEST_F(ItemKindsTest, ATaskItemIsOfferedToBothReceivingInteractionsThePlainKindFirst) {
    // The conditional receiver is attached first on purpose: the expected log starts with the
    // plain one, so the order comes from the task item and not from the order of attachment.
    entrant.interactions->AddComponent<FakeReceiver<ConditionalItemReceiver>>(&handed, "conditional");
    entrant.interactions->AddComponent<FakeReceiver<ItemReceivingInteraction>>(&handed, "plain");
    auto [item, kind] = OnCounter<TaskItem>();
    DropOnEntrant(item);
    std::string form = item.SmallItemObj->name();
    EXPECT_EQ(handed, (HandOverLog{"plain " + form, "conditional " + form}));
}

TEST_F(ItemKindsTest, APaperGoesBackThroughThePaperCheckOrElseToAPersonWaitingForPapers) {
    auto [paper, kind] = OnCounter<MainDocumentItem>();
    kind->SetDocumentType(DocumentType::IdCard);
    EXPECT_EQ(kind->GetItemType(), ItemType::MainDocuments);
    entrant.interactions->AddComponent<FakeReceiver<TryMainDocsReceivingInteraction>>(&handed, "wants");
    // So far only the waiting person can take the paper, which gives the "wants" entry.
    kind->Interact(entrant.root);
    entrant.interactions->AddComponent<FakeVerificationInteraction>(&handed);
    // The waiting receiver is still attached, but the paper check now takes precedence. The log
    // has exactly two entries, so the paper is not offered to both.
    kind->Interact(entrant.root);
    std::string form = paper.SmallItemObj->name();
    EXPECT_EQ(handed, (HandOverLog{"wants " + form, "give back " + form}));
}

TEST_F(ItemKindsTest, APaperFormSwitchedOffStaysAndItsTutorialHintIsHiddenWhenItShows) {
    auto [paper, kind] = OnCounter<MainDocumentItem>();
    GameObject* hint = GameObject::Create("Hint", &paper.SmallItemObj->transform());
    kind->TutorialParent = hint;
    paper.SmallItemObj->SetActive(false);
    // A destroyed object may go only at the end of a frame, so a frame has to pass before the
    // check that the form still exists means anything.
    engine.Step();
    ASSERT_TRUE(paper.SmallItemObj);
    paper.SmallItemObj->SetActive(true);
    // activeSelf reads the hint's own flag, which stays true when merely a parent is switched off.
    // False means the paper itself hid the hint as it was shown again.
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(ItemKindsTest, AVerdictPaperGoesBackOnlyForItsOwnPerson) {
    ItemGroupData paper = inventory->AddItem("OrlasPermit", true);
    auto* kind = paper.SmallItemObj->GetComponent<AlternativeVerificationDocumentItem>();
    ASSERT_NE(kind, nullptr);
    EXPECT_TRUE(kind->IsApproved());
    FakeEntrant other = FakeEntrant::Make("Bram");
    // Bram has a paper check but is the wrong person, and Orla is the right person without a
    // check. Each lacks one of the two conditions, so neither gets the paper.
    other.interactions->AddComponent<FakeVerificationInteraction>(&handed);
    kind->Interact(other.root);
    kind->Interact(entrant.root);  // Orla has no paper check yet
    EXPECT_TRUE(handed.empty());
    entrant.interactions->AddComponent<FakeVerificationInteraction>(&handed);
    kind->Interact(entrant.root);
    // The verdict entry names both forms, the desk form first, whereas the other hand-overs log
    // the counter form alone.
    EXPECT_EQ(handed,
              (HandOverLog{"give back verdict " + paper.ItemObj->name() + " " + paper.SmallItemObj->name()}));
}

TEST_F(ItemKindsTest, AnAdvertisementCardGoesToTheCardReceiver) {
    auto [card, kind] = OnCounter<AdvertisementItemComponent>();
    EXPECT_EQ(kind->GetItemType(), ItemType::AdvertisementCard);
    kind->Interact(entrant.root);
    EXPECT_TRUE(handed.empty());
    entrant.interactions->AddComponent<FakeAdvertisementCardReceiver>(&handed);
    kind->Interact(entrant.root);
    EXPECT_EQ(handed, (HandOverLog{"card " + card.SmallItemObj->name()}));
}

TEST_F(ItemKindsTest, TheDragToEntrantTutorialFinishesOnlyWhenTheTaughtThingIsHandedOver) {
    auto* step = GameObject::Create("Step")->AddComponent<FakeTutorialStep>();
    auto [passport, passportKind] = OnCounter<MainDocumentItem>();
    auto [card, cardKind] = OnCounter<MainDocumentItem>();
    cardKind->SetDocumentType(DocumentType::IdCard);
    // With false as the third argument the step is taught by document type. Both papers are
    // Money10 notes, so only the type set on the second one tells them apart.
    drag->SetDragDocToTheEntrantTutorial(step, DocumentType::IdCard, false, "");
    DropOnEntrant(passport);
    EXPECT_EQ(step->finished, 0);
    // This test adds no receiver to the entrant, so the step finishes on the drop of the taught
    // paper and does not wait for an interaction to accept it.
    DropOnEntrant(card);
    EXPECT_EQ(step->finished, 1);

    // An item step is taught by the item's name.
    drag->SetDragDocToTheEntrantTutorial(step, DocumentType::Passport, true, "Money10");
    // This note gets no document kind, so it can match only by item name; the Passport type passed
    // to the step plays no part in the match.
    ItemGroupData note = inventory->AddItem("Money10", true);
    engine.RunGameSeconds(0.3);
    DropOnEntrant(note);
    EXPECT_EQ(step->finished, 2);
    // The type of the first paper was never set, so the earlier mismatch with IdCard rests on this
    // default.
    EXPECT_EQ(passportKind->DocumentType(), DocumentType::Passport);
}

TEST_F(ItemKindsTest, TouchingARemoverTakesTheFirstItemOfItsNameOffTheDesk) {
    ItemGroupData first = inventory->AddItem("Money10", false);
    inventory->AddItem("Money100", false);
    inventory->AddItem("Money10", false);
    auto* remover = booth->transform().Find("Bin")->gameObject().GetComponent<RemoveItemWhenTouching>();
    // One touch takes one item: of Money10, Money100, Money10 the first goes and two remain,
    // although another note of the same name is still there.
    remover->OnTouched();
    EXPECT_EQ(inventory->Items().size(), 2u);
    EXPECT_FALSE(inventory->FindBySmallObj(first.SmallItemObj.Get()).has_value());
    remover->OnTouched();
    remover->OnTouched();  // none left: nothing happens
    EXPECT_EQ(inventory->Items().size(), 1u);
    EXPECT_EQ(inventory->Items()[0].ItemName, "Money100");
}

}  // namespace
}  // namespace vk::test
