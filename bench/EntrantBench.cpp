// Creating random entrants: 10,000 casual-mode foreigners per iteration, on a day with five required papers.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "booth/Countries.h"
#include "booth/CountriesNameData.h"
#include "booth/EntrantCreator.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace {

void BM_Create10000RandomEntrants(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    vk::EngineConfig config;
    config.headless = true;
    config.seeded = true;
    config.seed = 7;
    vk::Engine engine(config);
    auto names = std::make_unique<vk::CountriesNameData>();
    // The bench lives beside the resources folder of the source tree.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() /
                     "resources/data/booth/CountriesNameData.json");
    const auto doc = nlohmann::json::parse(in);
    for (const auto& a : vk::CountriesNameData::Arrays())
        names.get()->*a.Array = doc.at(std::string(a.Name)).get<std::vector<std::string>>();
    engine.Assets().Add(std::move(names), "data/booth/CountriesNameData");
    vk::Countries::LoadMainStoryData(vk::MainStoryName::Ristova);

    vk::EntrantCreator creator;
    creator._hasRandomCitizenType = true;
    creator._randomDiscrepancyType = vk::RandomDiscrepancyType::CompletelyRandom;
    const std::vector<std::vector<int>> looks(6, {0, 1, 2, 3, 4, 5, 6, 7});
    const std::vector<vk::DocumentType> docs = {
        vk::DocumentType::Passport, vk::DocumentType::IdCard, vk::DocumentType::EntryPermit,
        vk::DocumentType::IdentitySupplement, vk::DocumentType::DiplomaticAuthorization};
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i)
            benchmark::DoNotOptimize(creator.CreateEntrant(looks, docs, true, true, 5, vk::Date(1985, 3, 10),
                                                           vk::Date(1985, 3, 14)));
    }
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_Create10000RandomEntrants)->Unit(benchmark::kMillisecond);

}  // namespace
