// Where sprites land: world corners from the transform and pivot, flips, 9-slices, placeholders, and renderer
// bounds of an object and its subtree.

#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldTextRenderer.h"
#include "support/RenderFixture.h"

namespace vk::test {
namespace {

class SpriteGeometry : public RenderTest {};

TEST_F(SpriteGeometry, QuadCornersFollowPositionScalePivotAndColour) {
    // The desk is 32 x 16 px at 16 px per unit: 2 x 1 units, pivot in the middle.
    auto* r = Sprite("Desk", {1, 2, 3}, "Desk", 0, nullptr, "sprites/test#desk");
    r->transform().SetLocalScale({2, 3, 1});
    r->SetColor({1, 0.5f, 0.25f, 0.5f});
    Frame();
    const DrawItem& q = recorder.lastList().items.at(0);
    EXPECT_TRUE(ApproxEqual(q.corners[0], {-1, 0.5f, 3}));
    EXPECT_TRUE(ApproxEqual(q.corners[2], {3, 3.5f, 3}));
    EXPECT_EQ(q.color, (Color{1, 0.5f, 0.25f, 0.5f}));
    // uv: the desk is the atlas's top-left 32 x 16 of 64 x 64; v runs down from the top row.
    EXPECT_FLOAT_EQ(q.uvs[0].x, 0);
    EXPECT_FLOAT_EQ(q.uvs[0].y, 0.25f);
    EXPECT_FLOAT_EQ(q.uvs[2].x, 0.5f);
    EXPECT_FLOAT_EQ(q.uvs[2].y, 0);
}

TEST_F(SpriteGeometry, FlipXMirrorsAboutThePivotAndKeepsTheBounds) {
    auto* r = Sprite("Desk", {0, 0, 0}, "Desk", 0, nullptr, "sprites/test#desk");
    Bounds before = r->bounds();
    r->SetFlipX(true);
    Frame();
    const DrawItem& q = recorder.lastList().items.at(0);
    // The vertex carrying the picture's left edge now sits on the right.
    EXPECT_TRUE(ApproxEqual(q.corners[0], {1, -0.5f, 0}));
    EXPECT_FLOAT_EQ(q.uvs[0].x, 0);
    EXPECT_EQ(r->bounds(), before);
}

TEST_F(SpriteGeometry, SlicedSpriteKeepsItsBordersAndStretchesTheMiddle) {
    // The panel is 16 px with 4 px borders: a quarter unit at 16 px per unit.
    auto* r = Sprite("Panel", {0, 0, 0}, "UI", 0, nullptr, "sprites/test#panel");
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSize({4, 2});
    Frame();
    auto& items = recorder.lastList().items;
    ASSERT_EQ(items.size(), 9u);
    Bounds corner = recorder.records()[0].bounds;  // bottom-left piece
    EXPECT_TRUE(ApproxEqual(corner.size(), {0.25f, 0.25f, 0}));
    EXPECT_TRUE(ApproxEqual(corner.min(), {-2, -1, 0}));
    Bounds middle = recorder.records()[4].bounds;
    EXPECT_TRUE(ApproxEqual(middle.size(), {3.5f, 1.5f, 0}));
    EXPECT_TRUE(ApproxEqual(r->bounds().size(), {4, 2, 0}));

    // Smaller than its two borders: the borders shrink evenly and the middle column vanishes.
    r->SetSize({0.25f, 2});
    Frame();
    EXPECT_EQ(recorder.lastList().items.size(), 6u);
    EXPECT_TRUE(ApproxEqual(recorder.records()[0].bounds.size(), {0.125f, 0.25f, 0}));
}

TEST_F(SpriteGeometry, MissingSpriteDrawsALabelledPlaceholderAndIsReportedOnce) {
    Sprite("Lost", {5, 0, 0}, "Desk", 0, nullptr, "sprites/test#nothing");
    Sprite("AlsoLost", {0, 0, 0}, "Desk", 0, nullptr, "sprites/test#nothing");
    Sprite("NoAtlas", {0, 0, 0}, "Desk", 0, nullptr, "sprites/absent#thing");
    Frame();
    const DrawRecord* box = recorder.Find("Lost");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->texture, 0u);
    EXPECT_TRUE(ApproxEqual(box->bounds.center, {5, 0, 0}));
    auto it = std::find_if(recorder.records().begin(), recorder.records().end(),
                           [](auto& r) { return r.object == "Lost" && r.kind == DrawItemKind::TextRun; });
    ASSERT_NE(it, recorder.records().end());
    EXPECT_EQ(it->text, "sprites/test#nothing");
    EXPECT_EQ(log.Count(LogLevel::Error), 3);  // one per missing reference plus the missing sheet
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sprites/absent.json"));
}

TEST_F(SpriteGeometry, SpriteLibraryLoadsTheAtlasOnceAndSharesItsSprites) {
    auto* a = SpriteLibrary::Get("sprites/test#stamp");
    auto* b = SpriteLibrary::Get("sprites/test#stamp");
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a->placeholder);
    EXPECT_FLOAT_EQ(a->pixelsPerUnit, 16);
    EXPECT_TRUE(ApproxEqual(Vector3(a->size()), {0.5f, 0.5f, 0}));
    EXPECT_EQ(SpriteLibrary::Get("sprites/test"), SpriteLibrary::Get("sprites/test#desk"));  // first sprite
    EXPECT_FLOAT_EQ(SpriteLibrary::Get("sprites/test#panel")->border.x, 4);
}

TEST_F(SpriteGeometry, RendererBoundsTakeInTheActiveEnabledSubtree) {
    auto* root = Sprite("Root", {0, 0, 0}, "Desk");  // stamp: half a unit square
    Sprite("Right", {3, 0, 0}, "Desk", 0, &root->transform());
    Sprite("Hidden", {-9, 0, 0}, "Desk", 0, &root->transform())->gameObject().SetActive(false);
    auto* text = GameObject::Create("Label", &root->transform())->AddComponent<WorldTextRenderer>();
    text->transform().SetPosition({0, 2, 0});
    text->SetSize({2, 1});
    Bounds b = RendererBounds(root->gameObject());
    EXPECT_TRUE(ApproxEqual(b.min(), {-1, -0.25f, 0}));
    EXPECT_TRUE(ApproxEqual(b.max(), {3.25f, 2.5f, 0}));

    GameObject* empty = GameObject::Create("Empty");
    empty->transform().SetPosition({7, 7, 0});
    Bounds none;
    EXPECT_FALSE(TryGetRendererBounds(*empty, none));
    EXPECT_EQ(RendererBounds(*empty), Bounds({7, 7, 0}, Vector3{}));
}

TEST(BoundsMath, EncapsulateContainsAndIntersects) {
    Bounds b({0, 0, 0}, {2, 2, 0});
    b.Encapsulate(Vector3{3, -2, 1});
    EXPECT_EQ(b.min(), (Vector3{-1, -2, 0}));
    EXPECT_EQ(b.max(), (Vector3{3, 1, 1}));
    b.Encapsulate(Bounds({-4, 0, 0}, {2, 2, 2}));
    EXPECT_EQ(b.min(), (Vector3{-5, -2, -1}));
    EXPECT_TRUE(b.Contains({3, 1, 1}));
    EXPECT_FALSE(b.Contains({3.01f, 1, 1}));
    EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));  // touching faces
    EXPECT_FALSE(b.Intersects(Bounds({4.5f, 0, 0}, {2, 2, 2})));
}

TEST_F(SpriteGeometry, TextRunCarriesTheStringBoxAndStyle) {
    auto* t = GameObject::Create("Caption")->AddComponent<WorldTextRenderer>();
    t->SetText("Entry permit");
    t->SetFontSize(0.4f);
    t->SetColor({0, 0, 1, 1});
    t->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Top);
    t->SetSize({3, 1});
    Frame();
    ASSERT_EQ(recorder.lastList().texts.size(), 1u);
    const TextRun& run = recorder.lastList().texts[0];
    EXPECT_EQ(run.text, "Entry permit");
    EXPECT_FLOAT_EQ(run.fontSize, 0.4f);
    EXPECT_EQ(run.horizontal, HorizontalAlignment::Right);
    EXPECT_TRUE(ApproxEqual(recorder.records()[0].bounds.size(), {3, 1, 0}));
}

}  // namespace
}  // namespace vk::test
