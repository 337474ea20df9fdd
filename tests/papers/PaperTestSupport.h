#pragma once
// Shared pieces of the paper tests: a small country table, the generator set of a day, the required-paper
// tables of every mode built in code and a checker that lists every way an entrant's papers disagree with
// him, with each other and with the day.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/MainStoryName.h"
#include "papers/DocumentGenerator.h"
#include "papers/Entrant.h"
#include "papers/PaperCountries.h"
#include "papers/ReqDocConditions.h"
#include "papers/RequiredDocumentsInDay.h"
#include "support/EngineFixture.h"

namespace vk::test {

// The countries of one story: the home country first.
struct TestCountryList {
    std::vector<std::string> Names;
};
TestCountryList CountriesOf(MainStoryName story);

class TestCountrySource : public IPaperCountrySource {
public:
    explicit TestCountrySource(TestCountryList list) : _list(std::move(list)) {}
    std::string GetRandomName(Sex sex, const std::string& countryName) override;
    std::vector<std::string> GetForeignCountryNames() override;
    std::string GetMainCountryName() override { return _list.Names.front(); }
    void SetList(TestCountryList list) { _list = std::move(list); }

private:
    TestCountryList _list;
};

// The generators and conditions of the tests, owned here (assets need no engine to exist).
struct PaperAssets {
    PaperAssets();
    std::unique_ptr<CodeGenerator> codes;
    std::unique_ptr<PassportGenerator> passport;
    std::unique_ptr<EntryPermitGenerator> entryPermit;
    std::unique_ptr<DiplomaticAuthorizationGenerator> diplomatic;
    std::unique_ptr<WorkPassGenerator> workPass;
    std::unique_ptr<IdentitySupplementGenerator> identity;
    std::unique_ptr<ShippingBillGenerator> shippingBill;
    std::unique_ptr<ShipEntryPermitGenerator> shipEntryPermit;
    std::unique_ptr<VesselSafetyGenerator> vesselSafety;
    std::unique_ptr<DocumentGenerator> generator;

    // Conditions of the tables (the same assets as in resources/data/booth/required).
    std::unique_ptr<AlwaysTrueCondition> alwaysTrue;
    std::unique_ptr<ReqDocCountriesCondition> alananCitizens, ristovaForeigners, jorbomaCitizens,
        virusForeigners;
    std::unique_ptr<ReqDocEntryPermitPurposeIsWorkCondition> purposeIsWork;
    std::unique_ptr<ReqDocCargoCondition> dangerousCargo;
    std::unique_ptr<RequiredDocumentsInDay> required;

    LookTemplateGroups looks{{4, 3, 5, 6, 4, 3}};
};

using Entries = std::vector<RequiredDocumentsInDay::DocConstrain>;
// Every ordinary paper and the ship papers, for everyone.
Entries EveryPaper();

// A plain entrant of a country, clean papers, carrying nothing later.
Entrant MakeEntrant(CitizenType citizen, const std::string& country);

// The modes of the invariant: a table of days, the story of its country list and random-entrant creator,
// and the menu's casual flag.
struct PaperMode {
    const char* Name;
    MainStoryName Story;
    bool Casual;
    std::vector<RequiredDocumentsInDay::DocList> Days;
};
std::vector<PaperMode> AllModes(PaperAssets& assets);

// Which kinds the entrant carries before any paper is taken out, by the day's entries and their conditions.
std::set<DocumentType> CarriedKinds(const Entries& entries, const Entrant& entrant);

// Every disagreement found, as short texts ("expired:passport", "name:idcard", "missing:8", "extra:4", ...),
// and the set the entrant's planted discrepancies allow. A planted mismatch may sit on either paper, so the
// expected answer is a list of alternatives.
std::set<std::string> FindDisagreements(const Entrant& entrant, const std::set<DocumentType>& carried,
                                        const DocumentGenerator::DocumentList& papers, Date today,
                                        const std::string& passportCode, const std::string& mainCountry,
                                        const LookTemplateGroups& looks);
std::vector<std::set<std::string>> ExpectedDisagreements(const Entrant& entrant);

bool Matches(const std::set<std::string>& found, const std::vector<std::set<std::string>>& expected);
std::string Describe(const std::set<std::string>& findings);

// Dates around month and year ends, where expiry windows are easiest to get wrong.
std::vector<Date> EdgeDates();

// A seeded engine with the test countries installed and the day's generators.
class PaperTest : public EngineTest {
protected:
    PaperTest() { PaperCountries::SetSource(countries); }
    PaperAssets assets;
    std::shared_ptr<TestCountrySource> countries =
        std::make_shared<TestCountrySource>(CountriesOf(MainStoryName::Ristova));
};

template <typename T>
T* Find(const DocumentGenerator::DocumentList& papers) {
    for (const auto& p : papers)
        if (auto* t = dynamic_cast<T*>(p.get())) return t;
    return nullptr;
}

}  // namespace vk::test
