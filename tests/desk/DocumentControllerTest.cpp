// The entrant's papers on the real desk: put once, handed back one at a time only after a verdict, held-back
// papers brought out by the declaration that asks for them, the temporary passport, a denied passport put
// down again, a story paper that stands for the verdict, and everything taken off at once.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "contracts/IDocumentView.h"
#include "desk/AlternativeVerificationDocumentItem.h"
#include "desk/DocPositionChecker.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/DeskItemTemplates.h"
#include "support/ExpectLogError.h"
#include "support/PaperDeskFixture.h"

namespace vk::test {
namespace {

using nlohmann::json;

// Counts how often an event without a value is raised, which shows both a missing and a repeated
// announcement.
struct CountingListener : IGameEventListener {
    void OnEventRaised() override { ++count; }
    int count = 0;
};

// Keeps the raised numbers in order. For the hand-back event these are the papers still left, so
// {1, 0} means two hand-backs, the second of which emptied the desk.
struct IntRecorder : IGameEventListenerT<int> {
    void OnEventRaised(GameObject*, int& value) override { values.push_back(value); }
    std::vector<int> values;
};

// Builds the booth and listens to three channels: papers put, passport put again, and paper given
// back. A test makes an entrant with chosen papers, calls the controller, then compares its list
// of pairs with what the channels reported.
class DocumentControllerTest : public PaperDeskTest {
protected:
    void SetUp() override {
        BuildBooth();
        papersPut->AddListener(&putCount);
        putAgain->AddListener(&againCount);
        givenBack->AddListener(&left);
    }
    // The listeners are members registered by address, so they are taken off here while they still
    // exist. Derived fixtures inherit this and must register the same three.
    void TearDown() override {
        papersPut->RemoveListener(&putCount);
        putAgain->RemoveListener(&againCount);
        givenBack->RemoveListener(&left);
    }
    // Picks the wanted kinds out of a full set of records and moves them into a new list. The
    // result has the order of EveryPaperRecord, not that of kinds. A type named in later but not
    // in kinds has no effect.
    static DocumentController::DocumentList Papers(std::initializer_list<DocumentType> kinds,
                                                   std::set<DocumentType> later = {}) {
        DocumentController::DocumentList out;
        for (auto& d : EveryPaperRecord())
            for (DocumentType k : kinds)
                if (d->Type == k) {
                    d->GivenLater = later.count(k) > 0;
                    out.push_back(std::move(d));
                    // The record has just been moved out, so d must not be read again for the next
                    // kind.
                    break;
                }
        return out;
    }
    // The pointer leads into the controller's own list and is good only until that list changes. A
    // type that is not on the desk gives null.
    const DocumentController::DocumentObjData* PairOf(DocumentController* c, DocumentType type) {
        for (const auto& p : c->DocumentObjDataList())
            if (p.Type == type) return &p;
        return nullptr;
    }
    CountingListener putCount;
    CountingListener againCount;
    IntRecorder left;
};

TEST_F(DocumentControllerTest, PuttingLaysEveryPaperNotHeldBackAsANumberedPairOnce) {
    // Three papers, one of them held back, so two pairs are expected on the desk.
    auto* c = MakeEntrant(Papers({DocumentType::Passport, DocumentType::IdCard, DocumentType::EntryPermit},
                                 {DocumentType::IdCard}));
    EXPECT_TRUE(c->HasAnyDocument());
    c->PutDocuments();
    // The second call must do nothing: one event and two pairs are expected after both.
    c->PutDocuments();
    EXPECT_EQ(putCount.count, 1);
    ASSERT_EQ(c->DocumentObjDataList().size(), 2u);
    std::set<std::string> numbers;
    for (const auto& pair : c->DocumentObjDataList()) {
        ASSERT_TRUE(pair.OnDeskObj && pair.InCheckingObj);
        EXPECT_EQ(DragManager::PairName(pair.OnDeskObj->name()), pair.InCheckingObj->name());
        // The part from the last underscore on is the paper's number; two different numbers make a
        // set of two.
        numbers.insert(pair.OnDeskObj->name().substr(pair.OnDeskObj->name().rfind('_')));
        // Both forms are in their side's depth order; the large form waits out of view.
        EXPECT_TRUE(drag->LeftStack().Contains(pair.OnDeskObj.Get()));
        EXPECT_TRUE(drag->RightStack().Contains(pair.InCheckingObj.Get()));
        EXPECT_EQ(Pos(pair.InCheckingObj.Get()).x, Parked().x);
        EXPECT_NE(pair.InCheckingObj->GetComponent<IDocumentView>(), nullptr);
    }
    EXPECT_EQ(numbers.size(), 2u);
    EXPECT_EQ(DocPositionChecker::GetInstance()->Docs().size(), 2u);
    EXPECT_EQ(c->PassportObjData()->Type, DocumentType::Passport);
    // Without a work pass among the papers the work field is -1.
    EXPECT_EQ(c->GetWorkField(), -1);

    // The numbering goes on with the next entrant.
    auto* next = MakeEntrant(Papers({DocumentType::WorkPass}));
    next->PutDocuments();
    EXPECT_EQ(next->GetWorkField(), static_cast<int>(WorkField::Engineer));
    // A number already used by the first entrant would give two papers the same name, and forms
    // are paired by name.
    EXPECT_EQ(numbers.count(next->DocumentObjDataList()[0].OnDeskObj->name().substr(
                  next->DocumentObjDataList()[0].OnDeskObj->name().rfind('_'))),
              0u);
}

TEST_F(DocumentControllerTest, AnEntrantWithoutPapersStillReportsHisPapersPut) {
    auto* c = MakeEntrant({});
    EXPECT_FALSE(c->HasAnyDocument());
    c->PutDocuments();
    // The event is raised even when there is nothing to lay down.
    EXPECT_EQ(putCount.count, 1);
    EXPECT_FALSE(c->PassportGivenBack());  // no verdict yet
}

TEST_F(DocumentControllerTest, APaperGoesBackOnlyOnceTheStampHasGivenAVerdict) {
    auto* c = MakeEntrant(Papers({DocumentType::Passport, DocumentType::IdCard}));
    c->PutDocuments();
    // Both references are taken before the hand-back, because the pair leaves the list with it. A
    // Ref turns false once its object is destroyed, which the checks below use.
    Ref<GameObject> small = PairOf(c, DocumentType::IdCard)->OnDeskObj;
    Ref<GameObject> large = PairOf(c, DocumentType::IdCard)->InCheckingObj;
    // The verdict is still None, so the call changes nothing and both pairs stay.
    c->GiveBackDocument(small.Get());
    EXPECT_EQ(c->DocumentObjDataList().size(), 2u);
    EXPECT_FALSE(c->AllDocumentsGivenBack());

    verdict->VerificationType = PassportVerificationType::Approved;
    c->GiveBackDocument(small.Get());
    EXPECT_EQ(c->DocumentObjDataList().size(), 1u);
    EXPECT_EQ(left.values, (std::vector<int>{1}));
    EXPECT_FALSE(c->PassportGivenBack());
    // One frame is enough for the desk form to be destroyed; the counter form needs the time of
    // its fall, which ends within the 0.7 s that follow.
    engine.Step();
    EXPECT_FALSE(large);  // the desk form goes at once
    ASSERT_TRUE(small);   // the counter form falls towards the entrant first
    engine.RunGameSeconds(0.7);
    EXPECT_FALSE(small);

    // The passport goes last, so the event reports 0 papers left and both given-back answers turn
    // true.
    c->GiveBackDocument(PairOf(c, DocumentType::Passport)->OnDeskObj.Get());
    EXPECT_TRUE(c->PassportGivenBack());
    EXPECT_TRUE(c->AllDocumentsGivenBack());
    EXPECT_EQ(left.values, (std::vector<int>{1, 0}));
    // The position checker has to let go of the papers too, or it would go on watching forms that
    // are gone.
    EXPECT_TRUE(DocPositionChecker::GetInstance()->Docs().empty());
}

TEST_F(DocumentControllerTest, AHeldBackPaperComesOutOnceForTheDeclarationThatAsksForIt) {
    // All four papers are held back, so putting them lays nothing down, yet it still counts as the
    // one announcement checked at the end.
    auto* c = MakeEntrant(Papers({DocumentType::Passport, DocumentType::VaccineCard,
                                  DocumentType::DiplomaticAuthorization, DocumentType::ShippingBill},
                                 {DocumentType::Passport, DocumentType::VaccineCard,
                                  DocumentType::DiplomaticAuthorization, DocumentType::ShippingBill}));
    c->PutDocuments();
    EXPECT_TRUE(c->DocumentObjDataList().empty());
    struct Case {
        DiscrepancyType declared;
        bool comesOut;
    };
    // The cases run in order on one entrant: the second NoPassport fails only because the first
    // has already brought the passport out.
    const Case cases[] = {
        {DiscrepancyType::NoIdCard, false},  // he has no ID card at all
        {DiscrepancyType::NoPassport, true},
        {DiscrepancyType::NoPassport, false},  // already out
        {DiscrepancyType::NoVaccineCard, true},
        {DiscrepancyType::ExpiredPassport, false},  // no paper is asked for
        {DiscrepancyType::NoShippingBill, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.declared));
        EXPECT_EQ(c->PutDelayedDocumentIfThereIs(k.declared), k.comesOut);
    }
    // The passport, the vaccine card and the shipping bill came out, one for each true case.
    EXPECT_EQ(c->DocumentObjDataList().size(), 3u);
    EXPECT_EQ(PairOf(c, DocumentType::DiplomaticAuthorization), nullptr);  // no declaration brings it out
    // Bringing out a held-back paper does not raise the papers-put event again.
    EXPECT_EQ(putCount.count, 1);
}

TEST_F(DocumentControllerTest, AWithheldPassportWithoutATemplateDoesNotCountAsPut) {
    ::vk::test::ExpectLogError provoked0{
        "PassportTemplateObjList: 'Atlantis' is not in the active country list"};
    // The country has no passport template, so the form can't be built. The call must then answer
    // false and add no pair, since a true answer would claim a passport that isn't on the desk.
    auto* c = MakeEntrant(Papers({DocumentType::Passport}, {DocumentType::Passport}), "Atlantis");
    c->PutDocuments();
    EXPECT_FALSE(c->PutDelayedDocumentIfThereIs(DiscrepancyType::NoPassport));
    EXPECT_TRUE(c->DocumentObjDataList().empty());
    EXPECT_TRUE(log.Contains("passportPrefab is null, countryName: Atlantis"));
}

TEST_F(DocumentControllerTest, TheTemporaryPassportSlidesInOnceAndBothFormsAreAnnounced) {
    auto* c = MakeEntrant(Papers({DocumentType::IdCard}));
    c->SetTempPassport();
    // A second request must not lay a second temporary passport.
    c->SetTempPassport();
    ASSERT_EQ(c->DocumentObjDataList().size(), 1u);
    const auto& pair = c->DocumentObjDataList()[0];
    GameObject* large = c->TempPassportObj();
    ASSERT_EQ(large, pair.InCheckingObj.Get());
    // The camera stands in the middle of a view that starts at x = 0, so twice its x is the right
    // edge.
    float edge = desk->transform().Find("BoothCamera")->position().x * 2;  // the view's right edge
    // The slide covers 7 units, from edge + 4 to edge - 3. Halfway, after 0.25 s, the form is at
    // edge + 0.5; that check is looser because it reads a form in motion.
    EXPECT_NEAR(Pos(large).x, edge + 0.5f + 3.5f, 1e-3);
    EXPECT_NEAR(Pos(large).y, 3.42f, 1e-4);
    engine.RunGameSeconds(0.25);
    EXPECT_NEAR(Pos(large).x, edge + 0.5f, 0.1f);
    engine.RunGameSeconds(0.3);
    EXPECT_NEAR(Pos(large).x, edge + 0.5f - 3.5f, 1e-3);
    EXPECT_TRUE(drag->RightStack().Contains(large));
    EXPECT_TRUE(drag->LeftStack().Contains(pair.OnDeskObj.Get()));
    // The counter form is in the depth order but stays parked, because the passport arrives on the
    // desk side.
    EXPECT_EQ(Pos(pair.OnDeskObj.Get()).x, Parked().x);
    // The temporary passport does not count as the entrant putting his papers.
    EXPECT_EQ(putCount.count, 0);
}

TEST_F(DocumentControllerTest, ADeniedPassportGivenBackIsHeldAndPutDownAgain) {
    auto* c = MakeEntrant(Papers({DocumentType::Passport}));
    c->PutDocuments();
    verdict->VerificationType = PassportVerificationType::Rejected;
    // The name is copied now because the pair leaves the list with the next call.
    std::string name = PairOf(c, DocumentType::Passport)->OnDeskObj->name();
    c->GiveBackPassportButHoldOn(PairOf(c, DocumentType::Passport)->OnDeskObj.Get());
    EXPECT_TRUE(c->AllDocumentsGivenBack());
    // An ordinary hand-back destroys the counter form within 0.7 s. After a whole second the held
    // passport must still be there to put down again.
    engine.RunGameSeconds(1);
    c->PutPassportAgain();
    EXPECT_EQ(againCount.count, 1);
    ASSERT_EQ(c->DocumentObjDataList().size(), 1u);
    const auto& pair = c->DocumentObjDataList()[0];
    EXPECT_EQ(pair.OnDeskObj->name(), name);
    EXPECT_TRUE(drag->LeftStack().Contains(pair.OnDeskObj.Get()));
    // With the passport back on the desk it no longer counts as given back, although the verdict
    // stands.
    EXPECT_FALSE(c->PassportGivenBack());
    c->PutPassportAgain();  // nothing more is held
    EXPECT_EQ(againCount.count, 1);
}

// A story's verdict paper, a desk item the inventory owns.
class VerdictPaperTest : public DocumentControllerTest {
protected:
    // Replaces the base set-up instead of extending it: the factory has to be among the assets
    // before the booth is built, because the inventory's override refers to it by path. The same
    // three listeners are registered here, since the inherited TearDown removes them.
    void SetUp() override {
        auto factory = std::make_unique<ItemFactory>();
        StoryItemTemplateList story;
        // The item carries its own verdict: _isApproved makes handing it back count as an
        // approval.
        story.List.List.push_back(AddTemplate(
            engine.Assets(), "Pardon", "MainDocuments", "NoPersistent", 0,
            json::array({{{"$type", "AlternativeVerificationDocumentItem"}, {"_isApproved", true}}})));
        factory->_itemTemplateLists.push_back(story);
        engine.Assets().Add(std::move(factory), "data/test/Factory");
        BuildBooth(MainStoryName::Ristova,
                   {{"#InventoryManager", {{"_itemFactory", {{"$ref", "data/test/Factory"}}}}}});
        givenBack->AddListener(&left);
        papersPut->AddListener(&putCount);
        putAgain->AddListener(&againCount);
    }
};

// Counts removals for each object, so a form announced twice shows as 2 and one never announced as
// 0. The pointers serve only as keys and are not followed.
struct RemovalCounter : IGameEventListenerT<std::vector<ItemChangedData>> {
    void OnEventRaised(GameObject*, std::vector<ItemChangedData>& v) override {
        for (auto& d : v)
            if (d.ItemChangeType == ItemChangeType::Removed) ++count[d.ItemObj.Get()];
    }
    std::map<GameObject*, int> count;
};

TEST_F(VerdictPaperTest, AVerdictPaperTakesTheEntrantsPapersWithItAndLeavesTheDeskOnce) {
    auto* c = MakeEntrant(Papers({DocumentType::Passport, DocumentType::IdCard}));
    c->PutDocuments();
    ItemGroupData pardon = inventory->AddItem("Pardon", true);
    Ref<GameObject> passportForm = PairOf(c, DocumentType::Passport)->OnDeskObj;
    auto* items = dynamic_cast<ItemsChangedGameEvent*>(engine.Assets().Load("data/desk/events/ItemsChanged"));
    RemovalCounter removals;
    items->AddListener(&removals);

    // Not before the papers are on the desk: a fresh entrant refuses it.
    auto* other = MakeEntrant(Papers({DocumentType::IdCard}));
    // This entrant has not put his papers yet, so the paper is refused and the verdict stays None.
    other->GiveBackAlternativeDocument(pardon.ItemObj.Get(), pardon.SmallItemObj.Get());
    EXPECT_EQ(verdict->VerificationType, PassportVerificationType::None);

    // The paper sets the verdict and clears both of the entrant's pairs in one go. The hand-back
    // event is therefore raised once with 0, not once for each paper.
    c->GiveBackAlternativeDocument(pardon.ItemObj.Get(), pardon.SmallItemObj.Get());
    // The counter is a local object, so it must leave the channel before the test ends.
    items->RemoveListener(&removals);
    EXPECT_EQ(verdict->VerificationType, PassportVerificationType::Approved);
    EXPECT_TRUE(c->DocumentObjDataList().empty());
    EXPECT_EQ(left.values, (std::vector<int>{0}));
    EXPECT_EQ(removals.count[passportForm.Get()], 1);  // his own papers leave the desk with it
    EXPECT_EQ(removals.count[pardon.SmallItemObj.Get()], 1);
    EXPECT_EQ(removals.count[pardon.ItemObj.Get()], 1);
    EXPECT_TRUE(inventory->Items().empty());
    c->GiveBackDocument(passportForm.Get());  // the main hand-back is refused from now on
    EXPECT_EQ(left.values.size(), 1u);
}

TEST_F(DocumentControllerTest, AMainHandBackRefusesAVerdictPaperLater) {
    auto* c = MakeEntrant(Papers({DocumentType::Passport, DocumentType::IdCard}));
    c->PutDocuments();
    verdict->VerificationType = PassportVerificationType::Rejected;
    // An ordinary hand-back comes first; from then on the verdict paper's way is closed.
    c->GiveBackDocument(PairOf(c, DocumentType::IdCard)->OnDeskObj.Get());
    // Null forms will do, as the call is expected to turn back before it needs them. The verdict
    // stays Rejected and the passport stays on the desk.
    c->GiveBackAlternativeDocument(nullptr, nullptr);
    EXPECT_EQ(verdict->VerificationType, PassportVerificationType::Rejected);
    EXPECT_EQ(c->DocumentObjDataList().size(), 1u);
}

TEST_F(DocumentControllerTest, DisablingTheEntrantTakesEveryPaperOffAtOnce) {
    auto* c = MakeEntrant(Papers({DocumentType::Passport, DocumentType::IdCard}));
    c->PutDocuments();
    // The references are collected first because disabling the entrant empties the list. Both
    // forms of each pair must be gone after a single frame, with no fall to wait for.
    std::vector<Ref<GameObject>> forms;
    for (const auto& p : c->DocumentObjDataList()) forms.insert(forms.end(), {p.OnDeskObj, p.InCheckingObj});
    entrantObj->SetActive(false);
    engine.Step();
    for (const auto& f : forms) EXPECT_FALSE(f);
    EXPECT_TRUE(c->DocumentObjDataList().empty());
    EXPECT_EQ(drag->LeftStack().Count(), 0);
}

// The entrant prefab with a slower temporary passport: a copy of a built entrant (Instantiate copies each
// component) slides it as slowly as the original.
TEST_F(DocumentControllerTest, ACopiedEntrantKeepsTheTemporaryPassportSlideTimeOfItsPrefab) {
    const Prefab* prefab = engine.Assets().Load<Prefab>("prefabs/booth/entrants/RandomEntrant");
    ASSERT_NE(prefab, nullptr);
    // A copy of the prefab's document, so the change below does not reach the loaded asset.
    json document = prefab->document();
    int set = 0;
    for (json& c : document["Root"]["Components"])
        if (c.value("$type", "") == "DocumentController") {
            c["_tempPassportAnimTime"] = 1.25;
            ++set;
        }
    // Exactly one controller must have been changed; otherwise the later comparisons would not be
    // about the new time.
    ASSERT_EQ(set, 1);
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);  // nothing wakes: only the copy is looked at
    GameObject* built = PrefabBuilder::BuildPrefab(document, prefab->file(), &shelf->transform(), nullptr);
    ASSERT_NE(built, nullptr);
    ASSERT_NE(built->GetComponent<DocumentController>(), nullptr);
    // Checked on the built entrant first, so that a failure further down can only come from the
    // copying. 1.25 has an exact float value, which allows the plain comparison.
    ASSERT_EQ(built->GetComponent<DocumentController>()->TempPassportAnimTime(), 1.25f);

    GameObject* copy = GameObject::Instantiate(*built, &shelf->transform());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetComponent<DocumentController>(), nullptr);
    EXPECT_EQ(copy->GetComponent<DocumentController>()->TempPassportAnimTime(), 1.25f);
}

}  // namespace
}  // namespace vk::test
