// The casual days' rule: an unallowed row that fits an entrant bans him with the limits it sets; without
// unallowed rows only those who fit an allowed row may enter, and the first failing test of the explaining
// row names why. Everybody let through is judged by his papers.

#include <gtest/gtest.h>

#include "desk/CasualRegulation.h"
#include "desk/DailyRegulationSystem.h"
#include "support/RulesFixture.h"

namespace vk::test {
namespace {

using CasualRules = RulesTest;
using F = Countries::ForeignCountriesName;

// Passing std::nullopt leaves AllCountries at its default, which the tests below rely on to fit a
// person of whatever nationality. Naming a country must clear AllCountries as well as set
// ForeignCountryName.
ChoosedEntrants Row(std::optional<F> country, Gender gender = Gender::All) {
    ChoosedEntrants row;
    if (country) {
        row.AllCountries = false;
        row.ForeignCountryName = *country;
    }
    row.Gender = gender;
    return row;
}

// The home country is marked by IsAlananian instead of a ForeignCountryName, so it can't be built
// with Row().
ChoosedEntrants HomeRow() {
    ChoosedEntrants row;
    row.AllCountries = false;
    row.IsAlananian = true;
    return row;
}

// A clean adult with fixed height and weight, so a test changes only what it judges.
// EntrantListType must be None, because a listed entrant is judged by his list and the rows would
// never be tried.
std::shared_ptr<Entrant> Person(std::string country, Sex sex, int age = 30) {
    auto e = std::make_shared<Entrant>();
    e->CountryName = std::move(country);
    e->Sex = sex;
    e->Age = age;
    e->Height = 170;
    e->Weight = 70;
    e->EntrantListType = EntrantListType::None;
    return e;
}

// Expected texts come from the text table by key, so the tests check which message was chosen and
// not its wording.
std::string F_(const char* name) {
    return RegulationText(std::string("casual/warnings/") + name);
}

// The first text of judging him with this rule alone.
std::string Judge(CasualRegulation& rule, std::shared_ptr<Entrant> e, bool approved) {
    // A fresh system for each judgement, so nothing carries over between calls. ResetSystem must
    // come before Check, since it hands over the entrant. Check returns a reference to a list the
    // system owns, so the text is copied out before the system goes; an empty string means the
    // verdict was right.
    DailyRegulationSystem day;
    day.regulations = {&rule};
    day.ResetSystem(e, 0);
    const auto& texts = day.Check(approved);
    return texts.empty() ? std::string() : texts.front();
}

// Only approvals can be wrong for someone a row bans; denying him gives no text.
TEST_F(CasualRules, ExceptModeBansTheFirstFittingRowWithTheLimitsItSets) {
    CasualRegulation rule;
    auto youngWomen = Row(std::nullopt, Gender::Female);
    youngWomen.MaxAge = 20;
    rule.UnallowedEntrantsList() = {Row(F::Bost), youngWomen};

    EXPECT_EQ(Judge(rule, Person("Bost", Sex::Male), true),
              F_("was_from_country") + RegulationText("RefBook/page-map/countries/Bost"));
    EXPECT_EQ(Judge(rule, Person("Bost", Sex::Male), false), "");
    // The Bost row doesn't fit her, so the second row explains. It sets a gender and an upper age,
    // and only these two limits are named, joined by a newline and the "and" text.
    EXPECT_EQ(Judge(rule, Person("Denber", Sex::Female, 15), true),
              F_("was_a_woman") + "\n" + F_("and") + " " + F_("age_was_younger") + "20");
    // At 25 she is over the row's limit of 20, so no row fits and her clean papers make the
    // approval right.
    EXPECT_EQ(Judge(rule, Person("Denber", Sex::Female, 25), true), "");

    // With HasDefaultWarning off, the row's own Warning replaces the composed text.
    rule.UnallowedEntrantsList()[0].HasDefaultWarning = false;
    rule.UnallowedEntrantsList()[0].Warning = "No Bostians today.";
    EXPECT_EQ(Judge(rule, Person("Bost", Sex::Male), true), "No Bostians today.");
}

// A lower limit alone reads "older", an upper limit alone "less", and both together "between". He
// is 50 and weighs 70, so he fits every row here.
TEST_F(CasualRules, ExceptModeRangeTextsTakeTheirThreeForms) {
    auto e = Person("Partakna", Sex::Male, 50);
    auto older = Row(std::nullopt);
    older.MinAge = 40;
    EXPECT_EQ(CasualRegulation::ExplainFit(older, *e), F_("age_was_older") + "40");
    auto between = Row(std::nullopt);
    between.MinAge = 40;
    between.MaxAge = 60;
    EXPECT_EQ(CasualRegulation::ExplainFit(between, *e), F_("age_was_between") + " 40 " + F_("and") + " 60");
    auto heavy = Row(std::nullopt);
    heavy.MaxWeight = 90;
    EXPECT_EQ(CasualRegulation::ExplainFit(heavy, *e), F_("weight_was_less") + "90");
    // A row without limits has nothing to name, so the general refusal text is used.
    EXPECT_EQ(CasualRegulation::ExplainFit(Row(std::nullopt), *e), F_("entrant_was_not_allowed_to_enter"));
}

TEST_F(CasualRules, OnlyAllowedModeExplainsByTheRowOfHisCountry) {
    CasualRegulation rule;
    rule.OnlyAllowedEntrantsList() = {HomeRow(), Row(F::Ezireta, Gender::Male)};
    // She fails both rows, but the Ezireta row explains because its country is hers; what she
    // fails there is the gender.
    EXPECT_EQ(Judge(rule, Person("Ezireta", Sex::Female), true), F_("was_a_woman"));
    EXPECT_EQ(Judge(rule, Person("Ezireta", Sex::Female), false), "");
    // No row has his country, so the home row, first in the list, explains, and the mismatch is
    // also logged as an error.
    EXPECT_EQ(Judge(rule, Person("Denber", Sex::Male), true),
              F_("was_not_from_country") + RegulationText("RefBook/page-map/countries/Alanan"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "there is no countryEntrantsList that be common"));
    EXPECT_EQ(Judge(rule, Person("Ezireta", Sex::Male), true), "");

    CasualRegulation light;
    auto row = Row(std::nullopt);
    row.MaxWeight = 80;
    light.OnlyAllowedEntrantsList() = {row};
    auto heavy = Person("Bost", Sex::Male);
    heavy->Weight = 95;
    // Here the text tells which limit he broke (95 against 80), so it says "more", where
    // ExplainFit says "less" for a banning row with the same kind of limit.
    EXPECT_EQ(Judge(light, heavy, true), F_("weight_was_more") + "80");
}

TEST_F(CasualRules, EverybodyLetThroughIsJudgedByHisPapers) {
    CasualRegulation rule;
    rule.OnlyAllowedEntrantsList() = {Row(std::nullopt)};
    auto expired = Person("Bost", Sex::Male);
    expired->DiscrepancyType = DiscrepancyType::ExpiredPassport;
    EXPECT_EQ(Judge(rule, expired, true), RegulationText("warning/expired_passport_warning"));

    // With both lists empty nobody is shut out, and the papers alone decide in both directions.
    CasualRegulation empty;
    EXPECT_EQ(Judge(empty, expired, true), RegulationText("warning/expired_passport_warning"));
    EXPECT_EQ(Judge(empty, Person("Bost", Sex::Male), false),
              RegulationText("warning/clear_document_warning"));
}

TEST_F(CasualRules, WorkSectionsAdmitTheirFieldsOnly) {
    auto doctors = Row(std::nullopt);
    doctors.AllPurpose = false;
    // The Work section has its flag off and names one field, so a worker must match it; the Visit
    // section has the flag on and no fields. Transit has no section at all, so it fails on purpose
    // before a field matters.
    doctors.PurposeList = {{PurposeType::Work, false, {WorkField::Doctor}}, {PurposeType::Visit, true, {}}};
    CasualRegulation rule;
    rule.OnlyAllowedEntrantsList() = {doctors};
    auto doctor = Person("Bost", Sex::Male);
    doctor->Purpose = PurposeType::Work;
    doctor->WorkField = WorkField::Doctor;
    auto teacher = Person("Bost", Sex::Male);
    teacher->Purpose = PurposeType::Work;
    teacher->WorkField = WorkField::Teacher;
    auto transit = Person("Bost", Sex::Male);
    transit->Purpose = PurposeType::Transit;
    EXPECT_EQ(Judge(rule, doctor, true), "");
    EXPECT_EQ(Judge(rule, teacher, true), F_("forbidden_workField"));
    EXPECT_EQ(Judge(rule, transit, true), F_("forbidden_purpose"));
}

TEST_F(CasualRules, ListedEntrantsAreJudgedByTheirListAlone) {
    CasualRegulation rule;
    // The row would ban him by country, so an accepted approval shows that the white list is
    // consulted first.
    rule.UnallowedEntrantsList() = {Row(F::Bost)};
    auto white = Person("Bost", Sex::Male);
    white->EntrantListType = EntrantListType::WhiteList;
    EXPECT_EQ(Judge(rule, white, true), "");
    EXPECT_EQ(Judge(rule, white, false), RegulationText("warning/white_list_warning"));
}

TEST_F(CasualRules, UnknownCountryTextsShowError) {
    // A name without a known country gives the literal "error" instead of an empty text.
    EXPECT_EQ(CasualRegulation::GetNativeCountryName("Jorboma"), "error");
    EXPECT_EQ(CasualRegulation::GetNativeCountryName("Bost"), "Bost");
}

}  // namespace
}  // namespace vk::test
