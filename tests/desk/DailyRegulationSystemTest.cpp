// A day's rules judge a verdict together: an approval is wrong when one rule objects, a denial only when
// every rule demanded approval; the poisoned player is judged without the rules.

#include <gtest/gtest.h>

#include "desk/BasicRegulations.h"
#include "desk/DailyRegulationSystem.h"
#include "support/ExpectLogError.h"
#include "support/RulesFixture.h"

namespace vk::test {
namespace {

using DailyRules = RulesTest;
using D = DiscrepancyType;
using Texts = std::vector<std::string>;

// A rule that always demands one verdict, with a fixed text.
class DemandRegulation : public DailyRegulation {
public:
    // With approve set the rule objects to a denial, otherwise to an approval; the text is what
    // Check should then return.
    DemandRegulation(bool approve, std::string text) : _approve(approve), _text(std::move(text)) {}
    WarningMessage CheckDailyRegulation(bool isApproved) override {
        return _approve ? MustApprove(_text, isApproved) : Ban(_text, isApproved);
    }

private:
    bool _approve;
    std::string _text;
};

// Throws before giving any result, so Check has to catch it for the other rules to be heard.
class ThrowingRegulation : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool) override { throw std::runtime_error("broken row"); }
};

// Returns a copy on purpose: Check hands out a reference to a list that its next call refills.
Texts Judge(DailyRegulationSystem& system, std::shared_ptr<Entrant> entrant, bool approved) {
    system.ResetSystem(entrant, 0);
    return system.Check(approved);
}

// One system judges all the rows in turn, so the table also shows that ResetSystem leaves nothing
// behind from the previous entrant.
TEST_F(DailyRules, NormalDayJudgesByListThenPapers) {
    NormalDayRegulation normal;
    DailyRegulationSystem system;
    system.regulations = {&normal};
    system.Initialize();

    // His papers are clean, so only the black list can object to the approval.
    auto blackListed = Clean();
    blackListed->EntrantListType = EntrantListType::BlackList;
    // His passport is expired, so the approval is right only if the white list outranks the
    // papers.
    auto whiteListed = With(D::ExpiredPassport);
    whiteListed->EntrantListType = EntrantListType::WhiteList;
    struct Row {
        const char* name;
        std::shared_ptr<Entrant> entrant;
        bool approved;
        Texts expected;
    };
    const std::vector<Row> rows = {
        {"clean denied", Clean(), false, {Text("warning/clear_document_warning")}},
        {"clean approved", Clean(), true, {}},
        {"expired passport approved",
         With(D::ExpiredPassport),
         true,
         {Text("warning/expired_passport_warning")}},
        {"expired passport denied", With(D::ExpiredPassport), false, {}},
        {"black list approved", blackListed, true, {Text("warning/black_list_warning")}},
        {"black list denied", blackListed, false, {}},
        {"white list with discrepancy approved", whiteListed, true, {}},
        {"white list with discrepancy denied", whiteListed, false, {Text("warning/white_list_warning")}},
        {"no ship paper approved", With(D::NoShippingBill), true, {Text("warning/no_shipping_bill_warning")}},
        {"no vessel certificate approved",
         With(D::NoVesselSafetyCertificate),
         true,
         {Text("warning/no_vessel_safety_certificate_warning")}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Judge(system, row.entrant, row.approved), row.expected) << row.name;
}

TEST_F(DailyRules, AllAreAllowedApprovesEverybody) {
    AllAreAllowedRegulation all;
    DailyRegulationSystem system;
    system.regulations = {&all};
    // Both a black list entry and a fake passport, so neither may reach the verdict under this
    // rule.
    auto blackListed = With(D::FakePassport);
    blackListed->EntrantListType = EntrantListType::BlackList;
    EXPECT_TRUE(Judge(system, blackListed, true).empty());
    EXPECT_EQ(Judge(system, Clean(), false), Texts{Text("warning/all_citizens_allowed_enter_warning")});
}

TEST_F(DailyRules, ADenialIsWrongOnlyWhenEveryRuleDemandedApproval) {
    DemandRegulation approve(true, "approve him"), deny(false, "deny him"), approve2(true, "let him in");
    DailyRegulationSystem system;
    // On a denial only the first rule objects, one text for two rules, so the denial stands. On an
    // approval the single objection of the second rule is enough.
    system.regulations = {&approve, &deny};
    EXPECT_TRUE(Judge(system, Clean(), false).empty());
    EXPECT_EQ(Judge(system, Clean(), true), Texts{"deny him"});

    system.regulations = {&approve, &approve2};
    // Both rules object, two texts for two rules, so the denial is wrong and the texts come back
    // in the order of the rules.
    EXPECT_EQ(Judge(system, Clean(), false), (Texts{"approve him", "let him in"}));
}

TEST_F(DailyRules, ABrokenRuleDoesNotObjectAndTheOthersStillJudge) {
    ThrowingRegulation broken;
    DemandRegulation deny(false, "deny him");
    DailyRegulationSystem system;
    // The broken rule stands first, so the test would fail if its exception ended the loop. It
    // adds no text, and its message goes to the error log.
    system.regulations = {&broken, &deny};
    EXPECT_EQ(Judge(system, Clean(), true), Texts{"deny him"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken row"));
}

TEST_F(DailyRules, CheckRefillsItsOwnListAndToolFlagsLastOneEntrant) {
    NormalDayRegulation normal;
    DailyRegulationSystem system;
    system.regulations = {&normal};
    system.ResetSystem(Clean(), 0);
    const auto& first = system.Check(false);
    ASSERT_EQ(first.size(), 1u);
    const auto& second = system.Check(true);
    // Same address, so a caller who keeps the result of one Check sees it change with the next:
    // the one text held by first is gone by now.
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(second.empty());

    // The system passes the tool results on to its rules, and the next ResetSystem clears them, so
    // a scan of one person never counts for another.
    system.EntrantScanned(true);
    system.FingerPrintTaken(true);
    EXPECT_TRUE(normal.IsScanned && normal.IsFingerPrintTaken);
    system.ResetSystem(Clean(), 1);
    EXPECT_FALSE(normal.IsScanned || normal.IsFingerPrintTaken);
}

TEST_F(DailyRules, PoisoningTakesEffectFromTheNextEntrant) {
    NormalDayRegulation normal;
    DailyRegulationSystem system;
    system.regulations = {&normal};
    system.Initialize();
    system.ResetSystem(Clean(), 0);
    // The change is only noted here and is taken up by the next ResetSystem, so the entrant
    // already at the desk keeps his normal judgement.
    system.SetOldWorksCorrectly(false);
    EXPECT_TRUE(system.Check(true).empty());  // still judged normally

    system.ResetSystem(Clean(), 1);
    // For a poisoned player either verdict is wrong, even with clean papers: approval gives the
    // code warning and denial the clear-document one. A denial yields one text, which matches the
    // one rule present.
    EXPECT_EQ(system.Check(true), Texts{Text("warning/code_warning")});
    EXPECT_EQ(system.Check(false), Texts{Text("warning/clear_document_warning")});

    // With two rules the single text of a denial is not every rule's: the denial is right.
    NormalDayRegulation second;
    system.regulations = {&normal, &second};
    system.ResetSystem(Clean(), 2);
    EXPECT_TRUE(system.Check(false).empty());
    // One text in all, not one per rule, because the rules are not asked.
    EXPECT_EQ(system.Check(true).size(), 1u);

    // Initialize ends the poisoning, and the following ResetSystem starts normal judging again.
    system.Initialize();
    system.ResetSystem(Clean(), 3);
    EXPECT_TRUE(system.Check(true).empty());
}

TEST_F(DailyRules, AMissingTranslationStillObjects) {
    ::vk::test::ExpectLogError provoked0{"warning/there_is_no_such_key in Casual"};
    // No text for this key in any language: the key stands in for it, so the verdict stays wrong.
    EXPECT_EQ(Text("warning/there_is_no_such_key"), "warning/there_is_no_such_key");
    NormalDayRegulation normal;
    DailyRegulationSystem system;
    system.regulations = {&normal};
    // An objection is recognised by its text, so a lookup that returned an empty string for a
    // missing key could let a wrong approval pass as right.
    EXPECT_FALSE(Judge(system, With(D::Code), true).empty());
}

TEST_F(DailyRules, EveryDiscrepancyHasItsWarning) {
    // The list is written by hand and checks only that a key is registered, not that its text
    // exists. A new discrepancy type has to be added here as well as to the dictionary, or its
    // absence goes unnoticed.
    for (D type : {D::NoDocument,
                   D::NoPassport,
                   D::NoIdCard,
                   D::NoEntryTicket,
                   D::NoEntryPermit,
                   D::NoIdentitySupplement,
                   D::NoWorkPass,
                   D::ExpiredPassport,
                   D::PassportPicture,
                   D::ExpiredEntryPermit,
                   D::Code,
                   D::IdCardPicture,
                   D::NameAndFingerprint,
                   D::Sex,
                   D::Height,
                   D::WeightAndXRay,
                   D::ExpiredEntryTicket,
                   D::ExpiredIdentitySupplement,
                   D::ExpiredWorkPass,
                   D::FakePassport,
                   D::IsWanted,
                   D::NoVaccineCard,
                   D::ExpiredVaccineCard,
                   D::NoShippingBill,
                   D::NoShipEntryPermit,
                   D::NoVesselSafetyCertificate,
                   D::LessCargoesDuty})
        EXPECT_EQ(DailyRegulation::DiscrepancyWarningKeyDictionary().count(type), 1u)
            << static_cast<int>(type);
}

}  // namespace
}  // namespace vk::test
