// The passport modifier on the real desk: a locked passport is altered 4 s after the device closes, so that
// the entrant's discrepancy is gone where the change can mend it; the device then opens and the passport
// comes back. Two uses a day, counted at every modification; the stamp and the device close each other; a
// passport that leaves meanwhile is never touched.

#include <gtest/gtest.h>

#include "desk/PassportModifierSystem.h"
#include "desk/PassportView.h"
#include "desk/Stamp.h"
#include "papers/Entrant.h"
#include "support/ExpectLogError.h"
#include "support/PaperDeskFixture.h"
#include "support/RecordingDialogueBox.h"

namespace vk::test {
namespace {

class PassportModifierSystemTest : public PaperDeskTest {
protected:
    void SetUp() override {
        BuildBooth();
        modifier = desk->GetComponentInChildren<PassportModifierSystem>(true);
        ASSERT_NE(modifier, nullptr);
        modifier->Activate();
        modifier->ResetUsedCountThisDay();
        dialogue = GameObject::Create("Dialogue")->AddComponent<RecordingDialogueBox>();
    }
    // A fresh entrant with every paper on the desk and the given discrepancy; his passport locked in the open
    // device.
    void NewEntrant(DiscrepancyType discrepancy) {
        if (entrantObj) Object::DestroyImmediate(entrantObj);
        auto records = EveryPaperRecord();
        auto* card = dynamic_cast<IDCard*>(records[1].get());
        card->Name = "Ivo Marens";
        auto* permit = dynamic_cast<EntryPermit*>(records[3].get());
        permit->Code = "11111-22222";
        permit->Name = "Ivo Marens";
        dynamic_cast<WorkPass*>(records[4].get())->Name = "Ivo Marens";
        dynamic_cast<DiplomaticAuthorization*>(records[7].get())->Code = "33333-44444";
        controller = MakeEntrant(std::move(records));
        controller->PutDocuments();
        entrant = std::make_shared<Entrant>();
        entrant->DiscrepancyType = discrepancy;
        entrant->TrivialDiscrepancyTypes = TrivialDiscrepancyType::NameInIdCardAndPassport;
        entrant->AppearanceGroup = EntrantAppearanceGroup::OldMale;
        entrant->AppearanceId = 2;
        entrant->CountryName = "Bost";
        auto* visit = entrantObj->AddComponent<EntrantController>();
        visit->Entrant = entrant;
        modifier->Initialize(entrant, visit, Date(2023, 5, 31));
        modifier->OpenDevice();
        passport = controller->PassportObjData()->InCheckingObj.Get();
        passport->transform().SetPosition(modifier->GetLockedPassportPosition());
        modifier->Lockedpassport = passport;
        modifier->PassportIsLocked = true;
        modifier->FirstLockedPassportPosition = Pos(passport);
        engine.RunGameSeconds(0.6);
    }
    Passport* Record() const {
        return dynamic_cast<Passport*>(controller->FindDocumentByType(DocumentType::Passport));
    }
    std::string Shown(const char* field) const {
        return passport->transform()
            .Find(std::string("Ltr/") + field)
            ->gameObject()
            .GetComponent<WorldTextRenderer>()
            ->text();
    }
    void Modify() {
        modifier->CloseDevice();
        engine.RunGameSeconds(0.6 + 4.1);
    }

    PassportModifierSystem* modifier = nullptr;
    RecordingDialogueBox* dialogue = nullptr;
    DocumentController* controller = nullptr;
    std::shared_ptr<Entrant> entrant;
    GameObject* passport = nullptr;
};

TEST_F(PassportModifierSystemTest, TheChangeMendsWhatTheDiscrepancyIsAboutAndThePassportShowsIt) {
    struct Case {
        DiscrepancyType discrepancy;
        bool mended;
    };
    const Case cases[] = {{DiscrepancyType::ExpiredPassport, true},
                          {DiscrepancyType::PassportPicture, true},
                          {DiscrepancyType::Code, true},
                          {DiscrepancyType::NameAndFingerprint, true},
                          {DiscrepancyType::Sex, true},
                          {DiscrepancyType::NoIdCard, false},
                          {DiscrepancyType::Height, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.discrepancy));
        modifier->ResetUsedCountThisDay();
        NewEntrant(c.discrepancy);
        Passport before = *Record();
        Modify();
        const Passport& after = *Record();
        switch (c.discrepancy) {
            case DiscrepancyType::ExpiredPassport:
                EXPECT_FALSE(after.ExpirationDate < Date(2023, 5, 31));
                EXPECT_TRUE(after.ExpirationDate < Date(2028, 1, 2));
                break;
            case DiscrepancyType::PassportPicture:
                EXPECT_EQ(after.AppearanceGroup, static_cast<int>(EntrantAppearanceGroup::OldMale));
                EXPECT_EQ(after.AppearanceId, 2);
                break;
            case DiscrepancyType::Code:
                EXPECT_EQ(after.Code, "33333-44444");  // the permit's, then the authorization's
                EXPECT_EQ(Shown("code"), "33333-44444");
                break;
            case DiscrepancyType::NameAndFingerprint:
                EXPECT_EQ(after.Name, "Ivo Maren");  // the authorization's name comes last
                EXPECT_EQ(entrant->TrivialDiscrepancyTypes, TrivialDiscrepancyType::None);
                break;
            case DiscrepancyType::Sex:
                EXPECT_EQ(after.Sex, Sex::Female);
                break;
            default:
                EXPECT_EQ(after.Name, before.Name);
                EXPECT_EQ(after.Code, before.Code);
                break;
        }
        EXPECT_EQ(entrant->DiscrepancyType == DiscrepancyType::None, c.mended);
        EXPECT_EQ(modifier->UsedCountThisDay(), 1);
        EXPECT_EQ(modifier->modifingState(), PassportModifierSystem::ModifingState::Finished);
        EXPECT_TRUE(modifier->DeviceIsOpen);
        engine.RunGameSeconds(0.6);
        EXPECT_NEAR(Pos(passport).y, modifier->FirstLockedPassportPosition.y, 1e-3);
    }
}

TEST_F(PassportModifierSystemTest, TwoUsesADayAndTheThirdIsRefusedHoweverTheDeviceWasOpened) {
    NewEntrant(DiscrepancyType::None);
    Modify();  // an entrant without a discrepancy still uses one
    EXPECT_EQ(modifier->UsedCountThisDay(), 1);
    NewEntrant(DiscrepancyType::Sex);
    Modify();
    EXPECT_EQ(modifier->UsedCountThisDay(), 2);
    // The player takes the passport out and shuts the device; for a third entrant it does not open.
    modifier->Lockedpassport = nullptr;
    modifier->PassportIsLocked = false;
    modifier->CloseDevice();
    NewEntrant(DiscrepancyType::Sex);
    EXPECT_FALSE(modifier->DeviceIsOpen);
    ASSERT_FALSE(dialogue->shown.empty());
    EXPECT_EQ(dialogue->LastBody(), "UI/dialogue_box/passport_modifier_used_more_than_twice");
    // Opened some other way, the closing still counts the day's uses and changes nothing.
    modifier->DeviceIsOpen = true;
    Modify();
    EXPECT_EQ(modifier->UsedCountThisDay(), 2);
    EXPECT_EQ(Record()->Sex, Sex::Male);
    EXPECT_EQ(entrant->DiscrepancyType, DiscrepancyType::Sex);
    EXPECT_TRUE(modifier->DeviceIsOpen);  // the passport comes back out
}

TEST_F(PassportModifierSystemTest, ClosingWithoutAPassportOnlyMovesTheDevice) {
    NewEntrant(DiscrepancyType::Sex);
    modifier->Lockedpassport = nullptr;
    modifier->PassportIsLocked = false;
    Modify();
    EXPECT_EQ(modifier->UsedCountThisDay(), 0);
    EXPECT_FALSE(modifier->DeviceIsOpen);
    EXPECT_EQ(Record()->Sex, Sex::Male);
}

TEST_F(PassportModifierSystemTest, OpeningTheStampClosesTheDeviceAndStartsTheModification) {
    NewEntrant(DiscrepancyType::Sex);
    desk->GetComponentInChildren<Stamp>()->OpenStamp();
    EXPECT_FALSE(modifier->DeviceIsOpen);
    engine.RunGameSeconds(0.6);
    EXPECT_EQ(modifier->modifingState(), PassportModifierSystem::ModifingState::Start);
    modifier->OpenDevice();  // refused while it works
    EXPECT_FALSE(modifier->DeviceIsOpen);
    engine.RunGameSeconds(4.1);
    EXPECT_EQ(Record()->Sex, Sex::Female);
    EXPECT_FALSE(
        desk->GetComponentInChildren<Stamp>()->StampIsOpen());  // the opening device closed the stamp
}

TEST_F(PassportModifierSystemTest, APassportThatLeavesDuringTheModificationIsNeverTouched) {
    NewEntrant(DiscrepancyType::Sex);
    modifier->CloseDevice();
    engine.RunGameSeconds(2);
    controller->RemoveAllDocuments();  // an arrest takes every paper away
    engine.RunGameSeconds(3);
    EXPECT_EQ(entrant->DiscrepancyType, DiscrepancyType::Sex);
    EXPECT_EQ(modifier->UsedCountThisDay(), 0);
    EXPECT_EQ(modifier->modifingState(), PassportModifierSystem::ModifingState::Ready);
}

}  // namespace
}  // namespace vk::test
