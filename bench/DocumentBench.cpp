// The papers of 10,000 entrants of a full casual day: every ordinary paper, planted discrepancies and all.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "papers/DocumentGenerator.h"
#include "papers/Entrant.h"
#include "papers/PaperCountries.h"

namespace {

// Generates the papers for a fixed crowd of entrants with the game's generators, joined by hand
// instead of through a prefab. This class stands in as the source of countries and names, so those
// come from short lists in the code. The benchmark registers it, connects the partial generators
// to one DocumentGenerator, prepares the entrants, and then times only the passes over them.
class BenchCountries : public vk::IPaperCountrySource {
public:
    // The country is ignored. The number is drawn at random, so a woman may be called "Ana 412".
    std::string GetRandomName(vk::Sex sex, const std::string&) override {
        return (sex == vk::Sex::Female ? "Ana " : "Arman ") + std::to_string(vk::Random::Range(0, 1000));
    }
    std::vector<std::string> GetForeignCountryNames() override {
        return {"Artaguana", "Bost", "Denber", "Ezireta", "Partakna"};
    }
    std::string GetMainCountryName() override { return "Alanan"; }
};

void BM_PapersOf10000Entrants(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    vk::Engine engine;
    // Set on the class and not on a generator, so it has to be in place before the first papers
    // are made.
    vk::PaperCountries::SetSource(std::make_shared<BenchCountries>());
    vk::CodeGenerator codes;
    vk::PassportGenerator passport;
    passport._hasRandomCode = true;
    vk::EntryPermitGenerator permit;
    permit._hasRandomDuration = true;
    vk::DiplomaticAuthorizationGenerator diplomatic;
    diplomatic._hasRandomCountries = true;
    vk::WorkPassGenerator work;
    vk::IdentitySupplementGenerator identity;
    vk::DocumentGenerator generator;
    // The main generator is given addresses of locals, which must live as long as it is used.
    generator._codeGenerator = &codes;
    generator._passportGenerator = &passport;
    generator._entryPermitGenerator = &permit;
    generator._diplomaticAuthorizationGenerator = &diplomatic;
    generator._workPassGenerator = &work;
    generator._identitySupplementGenerator = &identity;
    // One entry for each of the eight kinds of paper, with the first field left empty.
    std::vector<vk::RequiredDocumentsInDay::DocConstrain> day;
    for (auto kind :
         {vk::DocumentType::Passport, vk::DocumentType::IdCard, vk::DocumentType::EntryTicket,
          vk::DocumentType::EntryPermit, vk::DocumentType::WorkPass, vk::DocumentType::IdentitySupplement,
          vk::DocumentType::DiplomaticAuthorization, vk::DocumentType::VaccineCard})
        day.push_back({{}, kind});
    const vk::LookTemplateGroups looks{{4, 3, 5, 6, 4, 3}};
    const vk::DiscrepancyType kinds[] = {vk::DiscrepancyType::None,
                                         vk::DiscrepancyType::ExpiredPassport,
                                         vk::DiscrepancyType::Code,
                                         vk::DiscrepancyType::PassportPicture,
                                         vk::DiscrepancyType::Height,
                                         vk::DiscrepancyType::NoIdCard,
                                         vk::DiscrepancyType::ExpiredEntryTicket,
                                         vk::DiscrepancyType::Sex};
    // The crowd is built before the loop, so filling in the records isn't timed.
    std::vector<vk::Entrant> entrants(10000);
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        auto& e = entrants[i];
        // The three remainders spread types and discrepancies evenly. Entrant 10 gets citizen type
        // 1, the country Bost, the Code discrepancy (10 % 8 = 2) and trivial type 3. As 3, 8 and 7
        // share no factor, the mix repeats only after 168 entrants, and each entry of kinds falls
        // to 1,250 of them.
        e.CitizenType = static_cast<vk::CitizenType>(i % 3);
        // Type 0 gets the main country and the other two a foreign one, both spelled as
        // BenchCountries gives them.
        e.CountryName = i % 3 == 0 ? "Alanan" : "Bost";
        e.Name = "Arman Orlan";
        e.Height = 175;
        e.Weight = 80;
        e.BirthDate = vk::Date(1980, 5, 17);
        e.AppearanceGroup = vk::EntrantAppearanceGroup::YoungNormalMale;
        e.HasRandomDiscrepancyExpirationDatess = true;
        e.DiscrepancyType = kinds[i % 8];
        e.TrivialDiscrepancyTypes = static_cast<vk::TrivialDiscrepancyType>(i % 7);
    }
    std::size_t papers = 0;
    for (auto _ : state) {
        // The same records serve every iteration and aren't reset in between.
        for (auto& e : entrants) {
            auto set = generator.GenerateDocuments(e, vk::Date(2021, 3, 1), looks, day, nullptr);
            // The sum runs on over all iterations and only keeps the results in use. Each set is
            // freed at the end of its pass, so that is timed as well.
            papers += set.size();
        }
        benchmark::DoNotOptimize(papers);
    }
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_PapersOf10000Entrants)->Unit(benchmark::kMillisecond);

}  // namespace
