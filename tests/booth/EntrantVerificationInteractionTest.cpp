// The paper check of an entrant with papers, on an entrant object with stand-ins for the desk, the rules and
// the story: the papers come at their message, declarations are answered, bribes are booked and taken back
// once, the verdict conversation follows the check's state, and an arrest finishes only when the arrest
// conversation and the soldier's arrival are both over.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "booth/ArrestSystem.h"
#include "booth/BoothEventChannels.h"
#include "booth/EntrantVerificationInteraction.h"
#include "booth/MoneyBundle.h"
#include "contracts/ICargoDutyCalcaultor.h"
#include "core/LocalizationSystem.h"
#include "core/Variables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/FakeBoothServices.h"
#include "support/ModeFixtures.h"

namespace vk::test {
namespace {

using CT = ConversationType;
using D = DiscrepancyType;

// Collects what the check reports when it finishes, in order: 0 for an approval, 1 for a denial,
// -1 for an arrest. A vector rather than a single value, so that a second report of the same visit
// shows up as an extra element.
struct Reports {
    std::vector<int> verdicts;
};

// The booth services and the arrest system are built once per test, while MakeEntrant may be
// called many times in it. Totals kept on the services and in reports therefore run on from one
// entrant to the next, and tests either clear them or reckon with the earlier amounts.
class PaperCheckTest : public EngineTest {
protected:
    PaperCheckTest() {
        ChooseCasual(false);
        // The day is 5 and arrests begin on day 3, so by default the arrest button can be earned.
        // Both variables are registered under the paths that BuildTestArrestSystem is given below,
        // and a test moves the day by writing day->Value.
        day = &engine.Assets().Add(std::make_unique<IntVariable>(), "test/Day");
        day->Value = 5;
        activation = &engine.Assets().Add(std::make_unique<IntVariable>(), "test/ArrestDay");
        activation->Value = 3;
        services = GameObject::Create("Booth");
        inventory = services->AddComponent<FakeInventory>();
        assets = services->AddComponent<CountingPlayerAssets>();
        command = services->AddComponent<FakeCommandCenter>();
        menu = services->AddComponent<FakeDeclarationActivator>();
        ui = services->AddComponent<FakeCrossingUI>();
        fingerprints = services->AddComponent<FakeFingerprints>();
        arrest = BuildTestArrestSystem("test/Day", "test/ArrestDay");
    }

    // An entrant with a paper check, his conversations and his papers (passport and ID card) on one object.
    EntrantVerificationInteraction* MakeEntrant(D discrepancy = D::None) {
        // Every entrant gets a fresh object, and the fixture's pointers move to it, so Initialize,
        // HandBack and the expectations all speak of the latest one. The previous object is not
        // destroyed here, and reports keeps its entries.
        entrantObj = GameObject::Create("Entrant");
        check = entrantObj->AddComponent<EntrantVerificationInteraction>();
        conversations = entrantObj->AddComponent<FakeConversationController>();
        documents = entrantObj->AddComponent<FakeDocumentController>();
        passport = documents->AddForm("Passport");
        idCard = documents->AddForm("IdCard");
        // The document controller and the check share this one verdict record, so a stamp set by a
        // test reaches both.
        documents->verdict = &verdict;
        entrant = std::make_shared<Entrant>();
        entrant->DiscrepancyType = discrepancy;
        // No bribe by default. A test that wants one calls SetSuggestion again before Initialize.
        check->SetSuggestion(SuggestionType::NoSuggestion, "", 0, "", 0, "", 0);
        check->AddInteractionFinishedHandler(&reports, [this](const InteractionFinishedEventArgs& e) {
            reports.verdicts.push_back(e.VerificationType);
        });
        return check;
    }
    // Kept apart from MakeEntrant so that a test can first set the message index, the switches,
    // the suggestion or the vaccine. The discrepancies are read from the entrant at this moment.
    void Initialize() {
        check->Initialize(&verdict, fingerprints, arrest, entrant, entrant->DiscrepancyType,
                          entrant->TrivialDiscrepancyTypes, menu, command, MainStoryName::Ristova, false,
                          nullptr);
    }
    // Builds what the declaration panel would send. The conversation is the one the payload asks
    // for; tests pass a type the entrant does not own to see which answer is played instead.
    static DiscrepancyDetectedData Declared(D type, bool correct, CT conversation) {
        DiscrepancyDetectedData d;
        d.DiscrepancyType = type;
        d.IsCorrectDetection = correct;
        d.ConversationType = conversation;
        return d;
    }
    // Stamps and hands both papers back.
    void Stamp(PassportVerificationType v) { verdict.VerificationType = v; }
    // The passport goes last: with both papers laid out, it is the final return that brings the
    // verdict conversation, so the verdict has to be stamped before this call.
    void HandBack() {
        check->GiveBackDocument(idCard);
        check->GiveBackDocument(passport);
    }
    bool ButtonShown() const { return arrest->IsArrestButtonShown(); }

    IntVariable* day = nullptr;
    IntVariable* activation = nullptr;
    GameObject* services = nullptr;
    FakeInventory* inventory = nullptr;
    CountingPlayerAssets* assets = nullptr;
    FakeCommandCenter* command = nullptr;
    FakeDeclarationActivator* menu = nullptr;
    FakeCrossingUI* ui = nullptr;
    FakeFingerprints* fingerprints = nullptr;
    ArrestSystem* arrest = nullptr;
    // Outlives the single entrant: MakeEntrant does not reset it, so each test stamps it anew
    // before handing papers back.
    PassportVerificationData verdict;
    GameObject* entrantObj = nullptr;
    EntrantVerificationInteraction* check = nullptr;
    FakeConversationController* conversations = nullptr;
    FakeDocumentController* documents = nullptr;
    GameObject* passport = nullptr;
    GameObject* idCard = nullptr;
    std::shared_ptr<Entrant> entrant;
    Reports reports;
};

TEST_F(PaperCheckTest, ThePapersComeAtTheirMessageOfTheFirstConversationAndOnlyOnce) {
    // putsBeforeEnd is the number of times the papers were put after StartInteraction but before
    // the conversation is ended. After the end the count must be 1 in each row, which also shows
    // that a row already at 1 does not put them again.
    struct Case {
        int messageIdx;
        bool hold;  // the conversation runs on until the test ends it
        bool cutOff;
        bool refused;
        int putsBeforeEnd;
    };
    const Case cases[] = {
        {-1, true, false, false, 1},  // as the conversation begins
        {2, true, false, false, 0},   // after its third line
        {9, true, true, false, 0},    // never reached, but cutting it off brings them
        {9, true, false, true, 1},    // refused: its completion still brings them
    };
    for (const Case& c : cases) {
        MakeEntrant();
        check->SetMessageIdxToPutPapers(c.messageIdx);
        // These have to be set before StartInteraction, because the first conversation starts
        // inside it.
        conversations->hold = c.hold;
        conversations->refuse = c.refused;
        Initialize();
        check->StartInteraction();
        EXPECT_EQ(documents->puts, c.putsBeforeEnd) << c.messageIdx;
        // A refused conversation never began, so there is nothing to finish; its papers have
        // already come.
        if (!c.refused) conversations->Finish(c.cutOff);
        EXPECT_EQ(documents->puts, 1) << c.messageIdx;
        EXPECT_TRUE(check->DocumentsPut());
        EXPECT_EQ(conversations->started.front().type, CT::FirstConversation);
    }
    // Without the first conversation the papers and the chip-scan offer come at once.
    MakeEntrant();
    // The first switch turns the first conversation off. There is then no message to wait for, so
    // StartInteraction itself has to bring what the conversation would have brought.
    check->SetConversationSwitches(false, true, true);
    entrant->VaccineType = VaccineType::ZLP;
    Initialize();
    check->StartInteraction();
    EXPECT_EQ(documents->puts, 1);
    EXPECT_TRUE(ui->chipShown);
}

// Only the choice is tested: the state is written straight into the check and no conversation is
// started. One entrant serves all rows, so state, verdict and owned conversations are all set
// again for each.
TEST_F(PaperCheckTest, TheVerdictConversationFollowsTheChecksStateAndTheVerdict) {
    MakeEntrant();
    Initialize();
    struct Case {
        EntrantState state;
        PassportVerificationType verdict;
        bool chipTalk;
        CT expected;
    };
    // A verdict of None falls on the denial side, as the second row shows. The last two rows are a
    // scanned entrant without a chip conversation, who gets the same answers as one in the initial
    // state.
    const Case cases[] = {
        {EntrantState::Initial, PassportVerificationType::Approved, false, CT::ApprovedFirst},
        {EntrantState::Initial, PassportVerificationType::None, false, CT::RejectedFirst},
        {EntrantState::DiscrepancyDetected, PassportVerificationType::Approved, false,
         CT::ApprovedAfterDiscrepancyDetected},
        {EntrantState::DiscrepancyDetected, PassportVerificationType::Rejected, false,
         CT::RejectedAfterDiscrepancyDetected},
        {EntrantState::SomethingSuggested, PassportVerificationType::Approved, false,
         CT::ApprovedAfterSuggestion},
        {EntrantState::SomethingSuggested, PassportVerificationType::Rejected, false,
         CT::RejectedAfterSuggestion},
        {EntrantState::ScanedForChip, PassportVerificationType::Approved, true, CT::ApprovedAfterScanForChip},
        {EntrantState::ScanedForChip, PassportVerificationType::Rejected, true, CT::RejectAfterScanForChip},
        {EntrantState::ScanedForChip, PassportVerificationType::Approved, false, CT::ApprovedFirst},
        {EntrantState::ScanedForChip, PassportVerificationType::Rejected, false, CT::RejectedFirst},
    };
    for (const Case& c : cases) {
        check->EntrantState = c.state;
        verdict.VerificationType = c.verdict;
        conversations->owned.clear();
        // Owning the denial talk decides for both verdicts: an approved entrant who owns just
        // RejectAfterScanForChip is still expected to get ApprovedAfterScanForChip.
        if (c.chipTalk) conversations->owned.insert(CT::RejectAfterScanForChip);
        EXPECT_EQ(check->ChooseApproveRejectConversation(), c.expected)
            << static_cast<int>(c.state) << " " << static_cast<int>(c.verdict);
    }
}

TEST_F(PaperCheckTest, ACorrectDeclarationBringsItsConversationAndTheArrestButtonFromTheArrestDay) {
    MakeEntrant(D::NoPassport);
    Initialize();
    check->StartInteraction();
    // He has no conversation of the payload's type, but a general answer: that one plays.
    conversations->owned = {CT::AnyCorrectDiscrepancyDetected};
    check->OnDiscrepancyDetected(nullptr, Declared(D::NoPassport, true, CT::ApprovedFirst));
    EXPECT_EQ(check->EntrantState, EntrantState::DiscrepancyDetected);
    // A rightly declared missing passport also makes the document controller produce one temporary
    // passport.
    EXPECT_EQ(documents->tempPassports, 1);
    EXPECT_EQ(conversations->started.back().type, CT::AnyCorrectDiscrepancyDetected);
    // The button slides in over several frames, so it is looked for after 20 of them. The same
    // wait comes before the checks that it is absent, or a late button would go unnoticed.
    engine.RunFrames(20);
    EXPECT_TRUE(ButtonShown());

    // One day earlier nothing is offered; a cut-off answer offers nothing either.
    arrest->DeactiveArrestBtn();
    // Day 2 lies before the arrest day 3. The button earned above had to be put away first, or it
    // would still be showing here.
    day->Value = 2;
    check->OnDiscrepancyDetected(nullptr, Declared(D::NoPassport, true, CT::ApprovedFirst));
    engine.RunFrames(20);
    EXPECT_FALSE(ButtonShown());
    // Back on a day that allows arrests, so the cut-off conversation is the one thing left that
    // can keep the button away.
    day->Value = 5;
    conversations->hold = true;
    check->OnDiscrepancyDetected(nullptr, Declared(D::NoPassport, true, CT::ApprovedFirst));
    conversations->Finish(/*interrupted=*/true);
    engine.RunFrames(20);
    EXPECT_FALSE(ButtonShown());
}

// Denied after a right declaration, the inspector says why: the reason of every discrepancy the panel can
// declare, in the player's language; without a declaration the plain denial needs none.
TEST_F(PaperCheckTest, ADenialAfterARightDeclarationNamesItsReason) {
    // The reasons are compared with the real texts, so the localization system has to read the
    // project's own resources.
    engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    ASSERT_NE(texts, nullptr);
    const EnumInfo* kinds = EnumRegistry::Instance().Find<D>();
    ASSERT_NE(kinds, nullptr);
    // Gathers the reasons of both languages together. A text shared by two discrepancies, or left
    // the same in both languages, would make the set smaller than the count expected at the end.
    std::set<std::string> reasons;
    for (LanguageType language : {LanguageType::English, LanguageType::PerFa}) {
        texts->SetCurrentLanguage(language);
        for (const EnumEntry& kind : kinds->entries) {
            const D declared = static_cast<D>(kind.value);
            if (declared == D::None) continue;
            SCOPED_TRACE(kind.name);
            MakeEntrant(declared);
            Initialize();
            // The right declaration moves the check to DiscrepancyDetected, which is what makes
            // the later denial choose the conversation that takes a reason.
            check->OnDiscrepancyDetected(nullptr,
                                         Declared(declared, true, CT::AnyCorrectDiscrepancyDetected));
            Stamp(PassportVerificationType::Rejected);
            check->GiveBackDocument(passport);  // the papers were never laid out: the last one
            const auto& denial = conversations->started.back();
            ASSERT_EQ(denial.type, CT::RejectedAfterDiscrepancyDetected);
            ASSERT_EQ(denial.args.size(), 1u);
            EXPECT_FALSE(denial.args[0].empty());
            // The text key ends in the enumerator's registered name, so renaming a discrepancy or
            // adding one needs a matching text in each language.
            EXPECT_EQ(denial.args[0],
                      texts->GetTextByKey(MainStoryName::Common, "chat/general/denial_reason/" + kind.name));
            reasons.insert(denial.args[0]);
        }
    }
    // Each discrepancy has words of its own, in each language.
    EXPECT_EQ(reasons.size(), 2 * (kinds->entries.size() - 1));
    texts->SetCurrentLanguage(LanguageType::English);

    MakeEntrant();
    Initialize();
    Stamp(PassportVerificationType::Rejected);
    check->GiveBackDocument(passport);  // the papers were never laid out: the last one
    EXPECT_EQ(conversations->started.back().type, CT::RejectedFirst);
    EXPECT_TRUE(conversations->started.back().args.empty());
}

// The document controller is asked about a withheld paper before a wrong answer is chosen. If it
// has one, the PutDelayedDoc conversation plays; otherwise the general wrong answer does.
TEST_F(PaperCheckTest, AWrongDeclarationPutsAWithheldPaperOrPlaysTheWrongAnswer) {
    MakeEntrant();
    Initialize();
    documents->delayedAnswer = true;
    check->OnDiscrepancyDetected(nullptr, Declared(D::NoIdCard, false, CT::RejectedFirst));
    EXPECT_EQ(conversations->started.back().type, CT::PutDelayedDoc);
    documents->delayedAnswer = false;
    conversations->owned = {CT::AnyWrongDiscrepancyDetected};
    check->OnDiscrepancyDetected(nullptr, Declared(D::NoIdCard, false, CT::RejectedFirst));
    EXPECT_EQ(conversations->started.back().type, CT::AnyWrongDiscrepancyDetected);
    // Both declarations were put to the controller with the declared type, including the one it
    // answered with no.
    EXPECT_EQ(documents->delayedAsked, (std::vector<D>{D::NoIdCard, D::NoIdCard}));
    // A weight declared on an entrant who carries a toy slides the button in whatever the day.
    day->Value = 0;
    // The declaration counts as wrong, and day 0 is before the arrest day, so the toy alone is
    // what earns the button here.
    DiscrepancyDetectedData toy = Declared(D::WeightAndXRay, false, CT::RejectedFirst);
    toy.TrivialDiscrepancyType = TrivialDiscrepancyType::Weight_Has_Toy;
    check->OnDiscrepancyDetected(nullptr, toy);
    engine.RunFrames(20);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(PaperCheckTest, ABribeIsBookedWhenMadeAndTakenBackOnceOnADenial) {
    MakeEntrant();
    // The first amount is offered when the papers are put. 35 gives three Money10 items; the
    // remaining 5 has no item of its own, yet the full 35 is booked.
    check->SetSuggestion(SuggestionType::Suggestion, "", 35, "", 0, "", 0);
    Initialize();
    check->StartInteraction();  // papers put: the first offer
    EXPECT_EQ(inventory->Names(), (std::vector<std::string>{"Money10", "Money10", "Money10"}));
    EXPECT_EQ(assets->bribes, 35);
    EXPECT_EQ(check->EntrantState, EntrantState::SomethingSuggested);
    Stamp(PassportVerificationType::Rejected);
    HandBack();
    EXPECT_TRUE(inventory->Names().empty());
    EXPECT_EQ(assets->bribes, 0);
    EXPECT_EQ(reports.verdicts, std::vector<int>{1});
    EXPECT_EQ(assets->accepted, 0);  // taken back, not accepted
    // A later arrest takes nothing back a second time.
    check->OnEntrantArresting(arrest, EventArgs::Empty);
    EXPECT_EQ(assets->bribes, 0);

    // Approved: the bribe is kept and counted once at the finish.
    MakeEntrant();
    check->SetSuggestion(SuggestionType::Suggestion, "", 250, "", 0, "", 0);
    Initialize();
    check->StartInteraction();
    // 250 is two hundreds and five tens, seven items in all. The counter was empty before, since
    // the first entrant's money was taken back.
    EXPECT_EQ(inventory->Names().size(), 2u + 5u);
    Stamp(PassportVerificationType::Approved);
    HandBack();
    // The total runs on over both entrants: 35 booked, 35 taken back, then 250 kept.
    EXPECT_EQ(assets->bribes, 35 - 35 + 250);
    EXPECT_EQ(assets->accepted, 1);
}

TEST_F(PaperCheckTest, AnUnstampedPassportDroppedOnTheEntrantKeepsAnEarnedArrestButton) {
    MakeEntrant(D::ExpiredPassport);
    Initialize();
    check->StartInteraction();
    check->OnDiscrepancyDetected(nullptr, Declared(D::ExpiredPassport, true, CT::ApprovedFirst));
    engine.RunFrames(20);
    ASSERT_TRUE(ButtonShown());
    // Without a stamp the return is not accepted, so the check must not treat it as the end of the
    // visit and withdraw the button.
    check->GiveBackDocument(passport);  // no verdict: the passport stays on the desk
    EXPECT_TRUE(ButtonShown());
    Stamp(PassportVerificationType::Rejected);
    // The same passport, now stamped, is accepted and ends the chance to arrest, even though the
    // ID card has not been handed back.
    check->GiveBackDocument(passport);
    EXPECT_FALSE(ButtonShown());
}

// Runs the two endings in both orders, since whichever of them comes last has to send the report.
TEST_F(PaperCheckTest, ArrestReportsOnceWhenTheArrestTalkAndTheSoldiersArrivalAreBothOver) {
    for (const bool talkFirst : {true, false}) {
        reports.verdicts.clear();
        const int arrestsBefore = assets->arrests;
        MakeEntrant(D::ExpiredPassport);
        Initialize();
        check->StartInteraction();
        // Stamped as approved so that the arrest visibly clears the verdict to None below. Holding
        // starts after StartInteraction, so the first conversation is not held up and the arrest
        // talk is.
        Stamp(PassportVerificationType::Approved);
        conversations->hold = true;
        arrest->Arrest();
        arrest->Arrest();  // a second press during the slide-out brings no second soldier
        EXPECT_TRUE(check->IsArrested());
        EXPECT_EQ(verdict.VerificationType, PassportVerificationType::None);
        EXPECT_EQ(documents->removedAll, 1);
        ASSERT_EQ(conversations->started.back().type, CT::Arrest);
        EXPECT_FALSE(conversations->started.back().canInterrupt);
        if (talkFirst) conversations->Finish();
        command->Arrive();
        ASSERT_TRUE(engine.RunUntil([&] { return check->ArrestingSoldierEntered(); }, 600));
        EXPECT_EQ(assets->arrests, arrestsBefore + 1);
        if (!talkFirst) {
            // The soldier is in but the talk still runs, so nothing may be reported yet.
            EXPECT_TRUE(reports.verdicts.empty());
            conversations->Finish();
        }
        EXPECT_EQ(reports.verdicts, std::vector<int>{-1});
        // The command center is shared by both rounds, so its count goes from 1 to 2: one walk per
        // round although Arrest is called twice in each.
        EXPECT_EQ(command->walks, talkFirst ? 1 : 2);
        // The arrest system lives on into the second round, so the first entrant is removed at
        // once and his check cannot take part in the next arrest.
        Object::DestroyImmediate(entrantObj);
    }
}

// The verdict conversation offers the arrest (after the check has finished): the conversation ends without
// its completion, and the check reports once, without a verdict, when the arrest is over.
TEST_F(PaperCheckTest, AnArrestDuringTheVerdictConversationReportsOnceWithoutAVerdict) {
    MakeEntrant();
    Initialize();
    check->StartInteraction();
    Stamp(PassportVerificationType::Approved);
    // Set after the first conversation, so that the verdict conversation is the one left open.
    // While it is open, the check has not reported its approval.
    conversations->hold = true;
    HandBack();  // the verdict conversation starts and is held
    ASSERT_EQ(conversations->started.back().type, CT::ApprovedFirst);
    EXPECT_TRUE(reports.verdicts.empty());
    arrest->ActivateArrestButtonFromConversationController();
    EXPECT_TRUE(arrest->DuringVerificationConversation);
    arrest->ArrestBtnClicked();
    EXPECT_EQ(conversations->started.back().type, CT::Arrest);
    // Ends the arrest talk, which has replaced the verdict conversation; the approval must not be
    // reported by either.
    conversations->Finish();
    command->Arrive();
    ASSERT_TRUE(engine.RunUntil([&] { return !reports.verdicts.empty(); }, 600));
    EXPECT_EQ(reports.verdicts, std::vector<int>{-1});
    EXPECT_FALSE(arrest->DuringVerificationConversation);
}

TEST_F(PaperCheckTest, ADeniedEntrantTriesAgainWithHisPassportAndTheNewVerdictIsReported) {
    MakeEntrant();
    check->SetPutPassportAgainIfRejected(true);
    // The last amount is the offer made after a denial. The other two are 0, so the 20 booked
    // later can come from nowhere else.
    check->SetSuggestion(SuggestionType::Suggestion, "", 0, "", 0, "", 20);
    Initialize();
    check->StartInteraction();
    Stamp(PassportVerificationType::Rejected);
    HandBack();
    EXPECT_EQ(documents->heldOn, 1);
    // The denial is held back while he tries again; only the second verdict is reported, which is
    // why the list at the end holds a single 0.
    EXPECT_TRUE(reports.verdicts.empty());
    // The passport returns about 1.5 seconds after the denial: not yet at 1.4 seconds, but there
    // at 1.6.
    engine.RunGameSeconds(1.4f);
    EXPECT_EQ(documents->passportPutAgain, 0);
    engine.RunGameSeconds(0.2f);
    EXPECT_EQ(documents->passportPutAgain, 1);
    EXPECT_EQ(assets->bribes, 20);  // the after-denied offer
    Stamp(PassportVerificationType::Approved);
    check->GiveBackDocument(passport);
    EXPECT_EQ(conversations->started.back().type, CT::ApprovedAfterPutPassportAgain);
    EXPECT_EQ(reports.verdicts, std::vector<int>{0});
}

// The second sheet comes at 1.5 seconds. At 3.0 a wait counted from the first sheet would be over,
// but the second is just 1.5 old, so there is no print; at 3.6 it is 2.1 old and exactly one print
// is made.
TEST_F(PaperCheckTest, ASecondFingerprintSheetRestartsTheTwoSecondWait) {
    MakeEntrant();
    Initialize();
    check->GetPaperAndGiveFingerprint();
    engine.RunGameSeconds(1.5f);
    check->GetPaperAndGiveFingerprint();
    engine.RunGameSeconds(1.5f);
    EXPECT_EQ(fingerprints->sheets, 2);
    EXPECT_EQ(fingerprints->prints, 0);
    engine.RunGameSeconds(0.6f);
    EXPECT_EQ(fingerprints->prints, 1);
}

TEST_F(PaperCheckTest, TheShipsDutyLiesOnTheCounterInBundlesOfHundredsTensAndUnits) {
    // Replaces the casual mode chosen by the constructor, since duty is paid in this story. The
    // duty calculator is added here alone, so the other tests run without one.
    ChooseMainStory(MainStoryName::StraitofKelvora);
    auto* duty = services->AddComponent<FakeCargoDuty>();
    struct Case {
        int duty;
        int decreasePercent;
        std::vector<std::pair<std::string, int>> bundles;
    };
    // Each decimal digit becomes one bundle whose count is that digit, and a zero digit gives no
    // bundle. Half of 257 is 128.5; the fraction is dropped, leaving 128 as 1, 2 and 8.
    const Case cases[] = {
        {257, 0, {{"Kelvora_Money100Bundle", 2}, {"Kelvora_Money10Bundle", 5}, {"Kelvora_Money1Bundle", 7}}},
        {257, 50, {{"Kelvora_Money100Bundle", 1}, {"Kelvora_Money10Bundle", 2}, {"Kelvora_Money1Bundle", 8}}},
        {100, 0, {{"Kelvora_Money100Bundle", 1}}},
        {5, 0, {{"Kelvora_Money1Bundle", 5}}},
    };
    for (const Case& c : cases) {
        // The inventory is shared by all rows, so the previous row's bundles are destroyed and the
        // list emptied; otherwise they would be counted with the new ones.
        for (auto& item : inventory->items) Object::DestroyImmediate(item.Get());
        inventory->items.clear();
        duty->duty = c.duty;
        // The reduction is planted as a discrepancy just where the percentage is not 0. An honest
        // row must pay the full duty even though the reduction type is set on it as well.
        MakeEntrant(c.decreasePercent ? D::LessCargoesDuty : D::None);
        entrant->LessCargoesDutyType = LessCargoesDutyType::PercentDecreasedFromOrigin;
        entrant->PercentDecreasedFromOriginCargoesDuty = c.decreasePercent;
        check->SetConversationSwitches(false, true, true);
        Initialize();
        check->StartInteraction();
        std::vector<std::pair<std::string, int>> got;
        for (const auto& item : inventory->items) {
            const auto* bundle = item->GetComponent<MoneyBundle>();
            // An item without a MoneyBundle is recorded with -1, which no row expects, so it fails
            // the comparison instead of being skipped. The comparison also fixes the order:
            // hundreds, tens, units.
            got.emplace_back(item->name(), bundle ? bundle->Count() : -1);
        }
        EXPECT_EQ(got, c.bundles) << c.duty << " less " << c.decreasePercent;
    }
}

}  // namespace
}  // namespace vk::test
