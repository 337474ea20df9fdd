// Rich-text markup, the screen ratio, stored colours, hierarchy lookups, error messages and the atlas quad.

#include <gtest/gtest.h>

#include "core/ComponentUtility.h"
#include "core/GameExceptions.h"
#include "core/GraphicsUtility.h"
#include "core/ScreenUtility.h"
#include "core/SerializableValues.h"
#include "core/SpriteAtlasRenderer.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace vk {
namespace {

using SmallUtilitiesTest = test::EngineTest;

// Covers small helpers, several of which just turn an input into a text or a number that can be
// compared directly. The hierarchy test builds a three-level tree and places its markers so that
// each wrong search order would give a different result. The atlas test sets its object up while
// inactive, switches it on and runs a frame before it reads the mesh.
TEST_F(SmallUtilitiesTest, MarkupWrapsTextInTheGameTags) {
    EXPECT_EQ(GraphicsUtility::GetColorfulText("Denied", GraphicsUtility::TextColors::Red),
              "<color=#EC0F0F>Denied</color>");
    // The colour argument leaves no trace here: the result has only the bold tags.
    EXPECT_EQ(GraphicsUtility::GetBoldText("x", GraphicsUtility::TextColors::Green), "<b>x</b>");
    EXPECT_EQ(GraphicsUtility::GetItalicText("y"), "<i>y</i>");
}

TEST_F(SmallUtilitiesTest, FullHdScreenHasTheBaseRatio) {
    Screen::SetSize(1920, 1080);
    EXPECT_NEAR(ScreenUtility::ComputeScreenRatio(), ScreenUtility::BaseRatio, 1e-6f);
}

TEST_F(SmallUtilitiesTest, StoredColourDefaultsToOpaqueWhiteAndAShortListIsPaddedNotACrash) {
    EXPECT_EQ(SerializableColor{}.Color(), Color::White());
    SerializableColor c(Color{0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(static_cast<Color>(c), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    SerializableColor shortOne;
    shortOne.colorStore = {0.5f};
    // Missing channels are filled with 1, so a lone 0.5 becomes (0.5, 1, 1, 1) and stays opaque.
    EXPECT_EQ(shortOne.Color(), (Color{0.5f, 1, 1, 1}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "1 of its 4 channels"));
    EXPECT_EQ(SerializableVector3(1, 2.5f, -3).ToString(), "[1, 2.5, -3]");
}

struct Marker : Component {};

TEST_F(SmallUtilitiesTest, ParentLookupSkipsTheStartObjectAndSubNameSearchSkipsInactiveChildren) {
    auto* root = GameObject::Create("Root");
    root->AddComponent<Marker>();
    auto* mid = GameObject::Create("Mid", &root->transform());
    auto* leaf = GameObject::Create("Leaf_Head", &mid->transform());
    // The leaf carries a marker of its own, so a lookup that began at the start object would
    // return this one instead of the root's. Mid has none and must be climbed past.
    leaf->AddComponent<Marker>();
    EXPECT_EQ(ComponentUtility::GetComponentInParents<Marker>(leaf->transform()),
              root->GetComponent<Marker>());
    EXPECT_EQ(ComponentUtility::GetComponentInParents<Marker>(root->transform()), nullptr);

    // The last argument asks for matching case: "head" finds "Leaf_Head" only when it is false.
    EXPECT_EQ(ComponentUtility::FindChildBySubName(*root, "head", false), leaf);
    EXPECT_EQ(ComponentUtility::FindChildBySubName(*root, "head", true), nullptr);
    // This search includes the object it starts from, unlike the parent lookup above.
    EXPECT_EQ(ComponentUtility::FindChildBySubName(*root, "Ro", true), root);
    // The next search spells the name with the right case, so only the inactive state can explain
    // its null.
    leaf->SetActive(false);
    EXPECT_EQ(ComponentUtility::FindChildBySubName(*root, "Head", true), nullptr);
}

TEST_F(SmallUtilitiesTest, ErrorMessagesShowTheDayOneBased) {
    // Day index 2 is shown as day 3, while the entrant index 5 is printed unchanged.
    EXPECT_EQ(CurEntrantAtOfficeException(2, 5).what(),
              std::string("CurEntrantAtOfficeException, day: 3, currentEntrantIdx: 5"));
    EXPECT_EQ(NotFoundKeyException::GetMessage("Tasks"), "Key Tasks was not found in the dictionary");
}

TEST_F(SmallUtilitiesTest, AtlasRendererShowsExactlyTheSpritesPartOfTheTexture) {
    Sprite sprite;
    sprite.textureWidth = 200;
    sprite.textureHeight = 100;
    sprite.rect = {50, 0, 100, 50};
    auto* go = GameObject::Create("quad");
    // Kept inactive so that the renderer wakes with both its mesh filter and its sprite in place.
    go->SetActive(false);
    auto* filter = go->AddComponent<MeshFilter>();
    auto* atlas = go->AddComponent<SpriteAtlasRenderer>();
    atlas->_sprite = &sprite;
    go->SetActive(true);
    engine.RunFrames(1);
    Vector2 lo = sprite.uvMin(), hi = sprite.uvMax();
    ASSERT_EQ(filter->mesh.uv.size(), 4u);
    // The corners run min-min, max-max, max-min, min-max. The mesh's triangles depend on this
    // order, so it is compared corner by corner.
    EXPECT_EQ(filter->mesh.uv[0], (Vector2{lo.x, lo.y}));
    EXPECT_EQ(filter->mesh.uv[1], (Vector2{hi.x, hi.y}));
    EXPECT_EQ(filter->mesh.uv[2], (Vector2{hi.x, lo.y}));
    EXPECT_EQ(filter->mesh.uv[3], (Vector2{lo.x, hi.y}));
    // The part is 100 wide in a texture of 200: u runs from 50 / 200 = 0.25 to 150 / 200 = 0.75, a
    // span of 0.5.
    EXPECT_FLOAT_EQ(hi.x - lo.x, 0.5f);
}

}  // namespace
}  // namespace vk
