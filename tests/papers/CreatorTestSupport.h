#pragma once
// A seeded headless engine over the source tree's resources (the booth's name data among them), the language
// and mode readers under the test's control, and copies of the shipped random-entrant creators.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/LanguageType.h"
#include "core/MainStoryName.h"
#include "engine/assets/AssetDatabase.h"
#include "papers/Countries.h"
#include "papers/CountriesNameData.h"
#include "papers/EntrantCreator.h"
#include "support/EngineFixture.h"
#include "support/LanguageChoice.h"
#include "support/ModeFixtures.h"

namespace vk::test {

// A copy of a shipped asset, read by the asset loader (the test's engine reads the source tree's resources).
template <typename T>
std::unique_ptr<T> LoadResourceCopy(const std::string& id) {
    T* loaded = AssetDatabase::Current().Load<T>(id);
    EXPECT_NE(loaded, nullptr) << id;
    return loaded ? std::make_unique<T>(*loaded) : std::make_unique<T>();
}

inline std::unique_ptr<CountriesNameData> LoadNameData() {
    return LoadResourceCopy<CountriesNameData>("data/booth/CountriesNameData");
}

// Every look group with looks 0..4.
inline std::vector<std::vector<int>> AllLooks() {
    return std::vector<std::vector<int>>(6, {0, 1, 2, 3, 4});
}

// The random entrant of "data/booth/creators/RandomEntrant_<story>".
inline std::unique_ptr<EntrantCreator> MakeRandomCreator(MainStoryName story) {
    return LoadResourceCopy<EntrantCreator>("data/booth/creators/RandomEntrant_" +
                                            std::string(MainStoryNameText(story)));
}

class BoothTest : public EngineTest {
protected:
    BoothTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        ChooseLanguage(LanguageType::English);
    }
};

}  // namespace vk::test
