// Every file under resources/ loads without an error: data assets, prefabs (instantiated), scenes (loaded)
// and the other JSON documents (parsed). The build's index lists exactly the files that are there.

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneRegistry.h"
#include "engine/render/SpriteLibrary.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

class AllResourcesTest : public EngineTest {
protected:
    AllResourcesTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        // Prefabs that draw sprites read them from the same tree, whatever folder the tests run in.
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
    }
};

TEST_F(AllResourcesTest, EveryResourceLoadsWithoutAnError) {
    const auto& entries = engine.Assets().Index().Entries();
    ASSERT_FALSE(entries.empty());
    for (const auto& e : entries) {
        SCOPED_TRACE(e.file);
        if (e.kind == "asset" || e.kind == "prefab") {
            Asset* a = engine.Assets().Load(e.id);
            EXPECT_NE(a, nullptr);
            if (auto* prefab = dynamic_cast<Prefab*>(a)) Object::Destroy(prefab->Instantiate());
        } else if (e.kind == "scene") {
            auto op = engine.Scenes().LoadSceneAsync(std::string(e.id.substr(e.id.rfind('/') + 1)));
            EXPECT_TRUE(engine.RunUntil([&] { return op->IsDone(); }, 10));
            EXPECT_FALSE(op->failed());
        } else if (e.file.size() > 5 && e.file.substr(e.file.size() - 5) == ".json") {
            EXPECT_TRUE(engine.Assets().LoadJson(e.id).has_value());
        }
    }
    engine.RunFrames(2);
    for (const auto& error : engine.Assets().Errors()) ADD_FAILURE() << error;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AllResourcesTest, TheBuildIndexMatchesTheFolder) {
    // The index the build that made this test wrote (every build writes it).
    auto index = ResourceIndex::Read(VK_RESOURCE_INDEX, VK_SOURCE_DIR "/resources");
    ASSERT_TRUE(index) << "no resource index at " << VK_RESOURCE_INDEX;
    ResourceIndex scan = ResourceIndex::Scan(VK_SOURCE_DIR "/resources");
    ASSERT_EQ(index->Entries().size(), scan.Entries().size());
    for (std::size_t i = 0; i < scan.Entries().size(); ++i) {
        EXPECT_EQ(index->Entries()[i].file, scan.Entries()[i].file);
        EXPECT_EQ(index->Entries()[i].kind, scan.Entries()[i].kind);
        EXPECT_EQ(index->Entries()[i].assetType, scan.Entries()[i].assetType);
    }
}

}  // namespace
}  // namespace vk::test
