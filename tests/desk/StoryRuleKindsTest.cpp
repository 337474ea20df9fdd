// The story days' rule kinds: each judges by the list first, then by its own ban or demanded approval, and
// leaves the rest to the papers. One table per kind: entrant, verdict, the warning expected (empty = right).

#include <gtest/gtest.h>

#include <functional>

#include "core/LocalizationSystem.h"
#include "desk/DailyRegulationSystem.h"
#include "desk/KelvoraCargoRegulations.h"
#include "desk/StoryCountryRegulations.h"
#include "desk/StoryToolRegulations.h"
#include "desk/VirusRegulations.h"
#include "papers/Countries.h"
#include "support/RulesFixture.h"

namespace vk::test {
namespace {

using D = DiscrepancyType;
using C = ECargoCat;
using K = StraitofKelvoraCountry;

// One row of a table: make changes a clean entrant, approved is the player's verdict on him, and
// expected is the full warning text that should come back.
struct Case {
    const char* name;
    std::function<void(Entrant&)> make;
    bool approved;
    std::string expected;  // empty: the verdict is right
};

// Holds the shared runner for the tables below. A test makes a rule, describes entrants as small
// functions that alter a clean one, and Run sends each through a day system holding only that
// rule, so a warning comes either from the rule or from the paper check behind it.
class StoryRuleKinds : public RulesTest {
protected:
    // The story's country data is loaded before a rule is made or a country text is looked up.
    StoryRuleKinds() { Countries::LoadMainStoryData(MainStoryName::Ristova); }

    // Judges every case through a day whose only rule is `rule`; `tools` runs after the reset (scan, prints).
    void Run(DailyRegulation& rule, const std::vector<Case>& cases,
             std::function<void(DailyRegulationSystem&)> tools = nullptr) {
        DailyRegulationSystem day;
        // The day keeps a bare pointer to a rule owned by the caller, which is enough because the
        // day ends with this call. The list is filled before Initialize so that the rule is there
        // when the day starts.
        day.regulations = {&rule};
        day.Initialize();
        for (const auto& c : cases) {
            // Each row gets a fresh entrant, altered before the reset hands him to the day, so no
            // change leaks from one row to the next.
            auto e = Clean();
            c.make(*e);
            day.ResetSystem(e, 0);
            if (tools) tools(day);
            const auto& texts = day.Check(c.approved);
            // Only the first text is compared, so the next check makes sure that there is no
            // second one hidden behind it.
            EXPECT_EQ(texts.empty() ? std::string() : texts.front(), c.expected) << c.name;
            EXPECT_LE(texts.size(), 1u) << c.name;
        }
    }
    static std::function<void(Entrant&)> From(std::string country, D d = D::None) {
        // Country and fault are captured by value, since the returned function is called long
        // after the arguments have gone. Alanan is the home country and gives an internal citizen;
        // other names give a foreigner without diplomatic rank. With no fault given, the papers
        // are in order.
        return [=](Entrant& e) {
            e.CountryName = country;
            e.CitizenType = country == "Alanan" ? CitizenType::InternalCitizen : CitizenType::OtherForeign;
            e.DiscrepancyType = d;
        };
    }
    // The text for denying somebody who had nothing wrong.
    std::string Clear() const { return Text("warning/clear_document_warning"); }
};

TEST_F(StoryRuleKinds, ScanningDaysAskTheScannerOfDenberOrOfEveryForeigner) {
    ScanAllDenberianRegulation denber;
    // With the scan done, the rule has no more to say and the papers decide: approving is right
    // and denying a clean entrant is the mistake.
    Run(denber,
        {{"scanned clean approved", From("Denber"), true, ""},
         {"scanned clean denied", From("Denber"), false, Clear()}},
        [](DailyRegulationSystem& d) { d.EntrantScanned(true); });
    // Run without tools means nobody is scanned. Denying the unscanned Denber citizen then counts
    // as right even though his papers are clean, and a Bost citizen is not asked for a scan at
    // all.
    Run(denber, {{"not scanned approved", From("Denber"), true,
                  Text("warning/all_denberian_shouldbe_scaned_warning")},
                 {"not scanned denied", From("Denber"), false, ""},
                 {"Bost not scanned approved", From("Bost"), true, ""}});
    ScanAllForeignerRegulation foreigners;
    Run(foreigners, {{"home never scanned", From("Alanan"), true, ""},
                     {"foreigner not scanned", From("Partakna"), true,
                      Text("warning/all_foreigner_shouldbe_scaned_warning")}});
}

TEST_F(StoryRuleKinds, BostCitizensMustGiveFingerprints) {
    AllBostianFingerPrint prints;
    // The Denber row carries a code fault on purpose: its warning shows that the fingerprint rule
    // passed him on to the paper check instead of just letting him through.
    Run(prints,
        {{"no prints approved", From("Bost"), true, Text("warning/all_bostian_hasto_give_fingerprint")},
         {"no prints denied", From("Bost"), false, ""},
         {"Denber without prints", From("Denber", D::Code), true, Text("warning/code_warning")}});
    Run(prints, {{"prints taken approved", From("Bost"), true, ""}},
        [](DailyRegulationSystem& d) { d.FingerPrintTaken(true); });
    // The first run takes no prints, so the line with True can only stem from the second.
    EXPECT_TRUE(log.Contains("Day that All Bostian has to give a finger print, ISFingerPrintTaken: True"));
}

TEST_F(StoryRuleKinds, CountryDaysBanOrDemandByCountryStateAndRank) {
    AltaiCitizensAreAllowedRegulation altai;
    // No state is set here, because the clean entrant already counts as one from Altai. The
    // expired passport shows that the state outweighs a fault in the papers: approving him is
    // right and denying him is the mistake.
    auto altaiExpired = [](Entrant& e) { e.DiscrepancyType = D::ExpiredPassport; };
    auto otherState = [](Entrant& e) { e.StateName = "PERSER"; };
    Run(altai, {{"Altai expired approved", altaiExpired, true, ""},
                {"Altai expired denied", altaiExpired, false, Text("warning/altai_allowed_enter_warning")},
                {"other state approved", otherState, true, Text("warning/only_altai_allowed_enter_warning")},
                {"other state denied", otherState, false, ""}});

    InternalCitizensAreAllowedRegulation internal;
    // From sets an ordinary foreigner, so the rank is written after it; the other way round it
    // would be lost. The fake passport makes the outcome telling: a paper warning means the ban
    // let the diplomat by, a ban text would mean it did not.
    auto diplomat = [](Entrant& e) {
        From("Bost", D::FakePassport)(e);
        e.CitizenType = CitizenType::ForeignDiplomat;
    };
    Run(internal,
        {{"foreign diplomat judged by papers", diplomat, true, Text("warning/fake_passport_warning")},
         {"foreigner approved", From("Bost"), true,
          Text("warning/only_internal_citizens_and_diplomats_allowed_enter_warning")},
         {"home clean approved", From("Alanan"), true, ""}});

    DenberCitizensAreAllowedRegulation denberOnly;
    Run(denberOnly, {{"Bost approved", From("Bost"), true, Text("warning/only_denber_citizen_are_allowed")},
                     {"Denber clean approved", From("Denber"), true, ""}});

    DiplomatsAndAlananEziretaCitizensAreAllowedRegulation eziretaDay;
    // Three ways through one rule: Ezireta is let in like the home country, a plain Bost citizen
    // meets the ban, and the Bost diplomat is judged by his papers.
    Run(eziretaDay, {{"Ezireta approved", From("Ezireta"), true, ""},
                     {"Bost approved", From("Bost"), true,
                      Text("warning/only_diplomats_and_alanan_ezireta_citizens_allowed_enter_warning")},
                     {"Bost diplomat approved", diplomat, true, Text("warning/fake_passport_warning")}});
}

TEST_F(StoryRuleKinds, BansOfListedCountriesNameThemInTheWarning) {
    ForeignCitizensAreNotAllowedRegulation ban;
    ban.ForeignCountryNameList = {"Bost", "Denber"};
    // The names appear in the order of the list, joined by a comma and a space, with the shared
    // phrase after them. A country outside the list, such as Partakna, is left to the papers.
    const std::string banText = Text("countries/Bost") + ", " + Text("countries/Denber") + " " +
                                Text("warning/citizens_not_allowed_enter_warning");
    Run(ban, {{"Denber approved", From("Denber"), true, banText},
              {"Partakna approved", From("Partakna"), true, ""}});

    MaleForeignCitizensAreNotAllowedRegulation men;
    men.ForeignCountryNameList = {"Bost"};
    // The ban does not touch women, so her sex fault has to surface as a paper warning and not as
    // the ban.
    auto woman = [](Entrant& e) {
        From("Bost", D::Sex)(e);
        e.Sex = Sex::Female;
    };
    // The man needs no sex set, as the clean entrant is male. The word for the sex stands between
    // the country and the phrase.
    Run(men, {{"woman judged by papers", woman, true, Text("warning/sex_warning")},
              {"man approved", From("Bost"), true,
               Text("countries/Bost") + " " + Text("document/common/sex/male") + " " +
                   Text("warning/citizens_not_allowed_enter_warning")}});
}

TEST_F(StoryRuleKinds, RussianMaleBanUsesItsOwnPhrase) {
    // The language is switched before the call because the text is put together at that moment. In
    // Russian the sex comes before the countries and the ban after them, so the order used for the
    // English text would not do.
    LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::Russian);
    EXPECT_EQ(DailyRegulation::GetMaleCitizensAreNotAllowed({"Bost", "Denber"}),
              "Гражданам мужского пола из Бост, Денбер вход запрещен");
}

TEST_F(StoryRuleKinds, VirusDaysJudgeVaccineTravelAndChip) {
    auto chipped = [](VaccineType v, std::vector<std::string> travelled) {
        // Vaccine and travel list are copied into the function, because it runs after chipped has
        // returned.
        return [=](Entrant& e) {
            e.EquippedByChip = true;
            e.VaccineType = v;
            e.TraveledCountries = travelled;
        };
    };
    ZLPVaccinated_VisitedTalis_CanEnterIfThereIsNoChip chip;
    // The chip alone is no ground for a ban, as the last row shows. It takes the ZLP vaccine or a
    // visit to Talis with it, and either one is enough.
    Run(chip, {{"ZLP with chip approved", chipped(VaccineType::ZLP, {}), true,
                Text("warning/chip_equipped_person")},
               {"Talis with chip denied", chipped(VaccineType::LOP, {"Talis"}), false, ""},
               {"chip, LOP, no Talis", chipped(VaccineType::LOP, {"Nasut"}), true, ""}});

    ZLPVaccinated_VisitedTalis_CanEnterIfThereIsNoChip_JorbamaCanEnterWithExpiredVaccineCard jorboma;
    // The exception covers the expired vaccine card and nothing else. With that fault, denial is
    // the mistake; with an expired passport the same citizen gets the ordinary paper warning.
    Run(jorboma, {{"Jorboma expired card approved", From("Jorboma", D::ExpiredVaccineCard), true, ""},
                  {"Jorboma expired card denied", From("Jorboma", D::ExpiredVaccineCard), false,
                   Text("warning/jorbama_citizen_can_enter_with_expired_vaccinecard")},
                  {"Jorboma other fault", From("Jorboma", D::ExpiredPassport), true,
                   Text("warning/expired_passport_warning")}});

    ZLPVaccinated_VisitedTalis_CanNotEnter noEntry;
    // The first entrant breaks both bans and gets the vaccine text alone, so the vaccine is judged
    // before the travel. The second has no vaccine, which leaves Talis as his only ground.
    Run(noEntry, {{"ZLP approved", chipped(VaccineType::ZLP, {"Talis"}), true,
                   Text("warning/zlp_vaccinated_approved")},
                  {"Talis approved", chipped(VaccineType::None, {"Talis"}), true,
                   Text("warning/traveled_talis_approved")}});

    // The same ZLP and chip that were banned above, now on the white list, which is consulted
    // before the rule's own ban.
    auto whiteListed = [&](Entrant& e) {
        chipped(VaccineType::ZLP, {})(e);
        e.EntrantListType = EntrantListType::WhiteList;
    };
    Run(chip, {{"white list overrides the chip", whiteListed, true, ""}});
}

TEST_F(StoryRuleKinds, CargoRulesJudgeWhatTheShipCarriesAndWhere) {
    // The cargo list is cleared first, so that only the categories named in the row are aboard.
    // The default route runs from Oman to Iran.
    auto ship = [](std::vector<C> cats, std::string from = "Oman", std::string to = "Iran") {
        return [=](Entrant& e) {
            e.ShipCargoes.clear();
            for (C c : cats) e.ShipCargoes.push_back({c, "", 1});
            e.ShipCountrySource = from;
            e.ShipCountryDestination = to;
        };
    };
    Kelvora_ForbiddenMoreThanTwoCargoTypesCountRegulation kinds;
    // Kinds are counted, not items: food, food and fuel are three items but two kinds and pass,
    // while food, fuel and medicine are three kinds and do not.
    Run(kinds, {{"two kinds", ship({C::Food, C::Food, C::Fuel}), true, ""},
                {"three kinds", ship({C::Food, C::Fuel, C::Medicine}), true,
                 Text("warning/cargoes_contain_more_than_two_unique_cargoType")}});

    Kelvora_ForbiddenBatchCargoes batch;
    batch.BatchCats = {C::Military, C::Chemicals};
    // The ban needs the whole batch aboard together. Military goods alone pass, and the food
    // beside a full batch does not save it.
    Run(batch, {{"part of the batch", ship({C::Military}), true, ""},
                {"the whole batch", ship({C::Food, C::Military, C::Chemicals}), true,
                 Text("warning/cargoes_contain_forbidden_batch")}});
    // All members of an empty batch are trivially aboard any ship, so without a check of its own
    // such a batch would ban everyone.
    Kelvora_ForbiddenBatchCargoes empty;
    Run(empty, {{"an empty batch bans nothing", ship({C::Food}), true, ""}});

    Kelvora_ForbiddenCargoesRegulation routes;
    routes.SetForbiddenCargoCountries({{{C::Military}, true, {}, false, {K::Iran}}});
    // The destination is written in lower case and still matches Iran. In the third row there is
    // cargo but no country to read, which gives no warning text and puts an error in the log.
    Run(routes, {{"military to the home port", ship({C::Military}, "Oman", "iran"), true,
                  Text("warning/cargoes_contain_forbiddin_item")},
                 {"military elsewhere", ship({C::Military}, "Oman", "Bahrain"), true, ""},
                 {"on foot: no text", ship({C::Military}, "", ""), true, ""}});
    // Of the three rows only the last has a route that cannot be read, hence exactly one error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a route that cannot be read is reported";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no sea-border country"));
    // An entrant on foot with nothing aboard is not judged by a route at all: denying him is the mistake.
    Run(routes, {{"on foot, nothing aboard", ship({}, "", ""), true, ""},
                 {"on foot, nothing aboard, denied", ship({}, "", ""), false,
                  Text("warning/clear_document_warning")}});
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace vk::test
