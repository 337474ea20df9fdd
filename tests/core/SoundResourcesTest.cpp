// The sound assets under resources/data/sound: each names a registered asset type, and every reference points
// at a clip that loads or at another asset file.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Files.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

using SoundResourcesTest = EngineTest;

// Walks each JSON file in the sound data folder and checks that what it names exists. CollectRefs
// descends through objects and arrays at any depth and appends each string stored under "$ref" to
// one list. The test then treats a reference under "sounds/" as a clip that must load and any
// other as a JSON asset file below resources.
void CollectRefs(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        if (auto it = j.find("$ref"); it != j.end() && it->is_string()) out.push_back(*it);
        for (const auto& member : j) CollectRefs(member, out);
    } else if (j.is_array()) {
        for (const auto& item : j) CollectRefs(item, out);
    }
}

TEST_F(SoundResourcesTest, EveryAssetHasARegisteredTypeAndEveryReferenceResolves) {
    const std::filesystem::path root = std::filesystem::path(VK_SOURCE_DIR) / "resources";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "data/sound")) {
        // Adds the file name to each failure message inside the loop, since the checks themselves
        // do not say which asset they were on.
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        auto text = Files::ReadAllText(entry.path());
        ASSERT_TRUE(text.has_value());
        nlohmann::json j = nlohmann::json::parse(*text);
        const TypeInfo* type = TypeRegistry::Instance().Find(j.at("$asset").get<std::string>());
        // An assert and not an expectation, because the next line calls create and would crash on
        // an unknown type.
        ASSERT_TRUE(type && type->create);
        EXPECT_NE(dynamic_cast<Asset*>(type->create().get()), nullptr);

        std::vector<std::string> refs;
        CollectRefs(j, refs);
        for (const auto& ref : refs) {
            if (ref.starts_with("sounds/"))
                EXPECT_NE(AudioClip::LoadResource(ref, root), nullptr) << ref;
            else
                EXPECT_TRUE(std::filesystem::exists(root / (ref + ".json"))) << ref;
        }
    }
    // An empty folder would skip the loop and pass without having checked anything.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace vk::test
