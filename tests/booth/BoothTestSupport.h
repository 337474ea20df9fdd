#pragma once
// A seeded headless engine with the booth's name data read from the resources, the language and mode
// readers under the test's control, and the random-entrant creator built in code as its resource describes
// it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

#include "booth/Countries.h"
#include "booth/CountriesNameData.h"
#include "booth/EntrantCreator.h"
#include "core/LanguageType.h"
#include "support/EngineFixture.h"

namespace vk::test {

inline nlohmann::json ReadResource(const std::string& path) {
    std::ifstream in(std::string(VK_SOURCE_DIR) + "/resources/" + path + ".json");
    EXPECT_TRUE(in.good()) << path;
    return nlohmann::json::parse(in);
}

// Until the asset loader lands: the name arrays by field name.
inline std::unique_ptr<CountriesNameData> LoadNameData() {
    const auto doc = ReadResource("data/booth/CountriesNameData");
    EXPECT_EQ(doc.at("$asset"), "CountriesNameData");
    auto data = std::make_unique<CountriesNameData>();
    for (const auto& a : CountriesNameData::Arrays())
        data.get()->*a.Array = doc.at(std::string(a.Name)).get<std::vector<std::string>>();
    return data;
}

// Every look group with looks 0..4.
inline std::vector<std::vector<int>> AllLooks() {
    return std::vector<std::vector<int>>(6, {0, 1, 2, 3, 4});
}

// The random entrant of "data/booth/creators/RandomEntrant_<story>".
inline std::unique_ptr<EntrantCreator> MakeRandomCreator(MainStoryName story) {
    auto c = std::make_unique<EntrantCreator>();
    c->_mainStoryName = story;
    c->_mainStoryNameEditorUse = story;
    c->_hasRandomCitizenType = true;
    c->_hasRandomForeignCountry = true;
    c->_hasRandomState = true;
    c->_randomDiscrepancyType = RandomDiscrepancyType::CompletelyRandom;
    c->_hasRandomEntrantRank = story == MainStoryName::StraitofKelvora;
    return c;
}

class BoothTest : public EngineTest {
protected:
    BoothTest() {
        language = LanguageType::English;
        SetCurrentLanguageReader([this] { return language; });
        EntrantCreator::SetContextReader([this] { return context; });
        engine.Assets().Add(LoadNameData(), "data/booth/CountriesNameData");
    }
    ~BoothTest() override {
        SetCurrentLanguageReader(nullptr);
        EntrantCreator::SetContextReader(nullptr);
    }
    LanguageType language;
    EntrantCreationContext context;
};

}  // namespace vk::test
