// Creating random entrants: 10,000 casual-mode foreigners per iteration, on a day with five required papers.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "papers/Countries.h"
#include "papers/EntrantCreator.h"

namespace {

void BM_Create10000RandomEntrants(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    vk::EngineConfig config;
    config.headless = true;
    config.seeded = true;
    config.seed = 7;
    vk::Engine engine(config);
    // The bench lives beside the resources folder of the source tree; the countries read their name data
    // there.
    engine.Assets().SetResourceRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                    "resources");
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
