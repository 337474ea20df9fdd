// Sprite and template lists read from data: lookups by index, random ids, and the load of each list.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "core/SpriteLists.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "support/EngineFixture.h"

namespace vk {
namespace {

// Covers index lookup and random draws on a SpriteDataList built in memory, then the load of a
// sprite list and a group list through the asset database. The fixture points the asset root at
// the test fixtures and the sprite root at the game's resources, so the two lookups start from
// different trees.
class SpriteListsTest : public test::EngineTest {
protected:
    SpriteListsTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/tests/fixtures/resources");
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
    }
};

TEST_F(SpriteListsTest, FindSpriteByIdRefusesIdsOutsideTheListAndRandomIdsStayInside) {
    SpriteDataList list;
    list.Sprites.resize(3);
    EXPECT_NO_THROW(list.FindSpriteById(0));
    EXPECT_NO_THROW(list.FindSpriteById(2));
    EXPECT_THROW(list.FindSpriteById(3), std::invalid_argument);
    EXPECT_THROW(list.FindSpriteById(-1), std::invalid_argument);

    Random::InitState(9);
    // With 300 draws over three ids, missing one by chance is practically impossible, and the
    // fixed seed makes the run repeatable.
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(list.GetRandomSpriteId());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // An empty list answers 0 instead of throwing, although it has no entry at that index.
    EXPECT_EQ(SpriteDataList{}.GetRandomSpriteId(), 0);
}

TEST_F(SpriteListsTest, ListsLoadTheirSpritesAndTemplatesFromData) {
    auto* sprites = dynamic_cast<SpriteDataList*>(engine.Assets().Load("data/lists/Prints"));
    ASSERT_NE(sprites, nullptr);
    ASSERT_EQ(sprites->Sprites.size(), 2u);
    ASSERT_NE(sprites->FindSpriteById(1).Sprite.Get(), nullptr);
    EXPECT_EQ(sprites->FindSpriteById(1).Sprite->reference, "sprites/test#stamp");
    // A non-null sprite is not proof enough, because a placeholder is a sprite object too.
    EXPECT_FALSE(sprites->FindSpriteById(1).Sprite->placeholder);

    auto* groups = dynamic_cast<ObjectGroupList*>(engine.Assets().Load("data/lists/Looks"));
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->Groups.size(), 2u);
    ASSERT_EQ(groups->Groups[1].List.size(), 1u);
    EXPECT_NE(groups->Groups[1].List[0].Get(), nullptr);
    for (const auto& error : engine.Assets().Errors()) ADD_FAILURE() << error;
}

}  // namespace
}  // namespace vk
