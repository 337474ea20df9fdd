// Masks open a stencil scope around the renderers they act on: those of their sorting group (or of everything
// outside groups), and with a custom range only those whose layer and order lie in it.

#include <gtest/gtest.h>

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "support/RenderFixture.h"

namespace vk::test {
namespace {

using Names = std::vector<std::string>;

// Builds sprites and masks, draws one frame and reads from the recorder which masks were open
// around each drawn object. Everything must be set up before Frame(), since the records describe
// the list that call built. Where the open masks alone would not settle it, the tests look at the
// push and pop records themselves.
class SpriteMasks : public RenderTest {
protected:
    SpriteMask* Mask(const char* name, Vector3 pos, Vector2 size, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform().SetPosition(pos);
        auto* m = go->AddComponent<SpriteMask>();
        m->SetSize(size);
        return m;
    }
    const DrawRecord& Drawn(const char* name) {
        const DrawRecord* r = recorder.Find(name);
        EXPECT_NE(r, nullptr) << name;
        // An undrawn name fails the test but still yields an empty record, so the caller's checks
        // go on without a null. It is static because a reference to it is returned.
        static DrawRecord none;
        return r ? *r : none;
    }
};

TEST_F(SpriteMasks, MaskInsideAGroupCutsOnlyThatGroupsMembers) {
    GameObject* paper = GameObject::Create("Paper");
    paper->AddComponent<SortingGroup>()->SetSortingLayerName("Papers");
    Sprite("Sheet", {}, "Default", 0, &paper->transform())
        ->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    Mask("PaperMask", {0, 1, 0}, {2, 1}, &paper->transform());
    // It asks to be seen inside a mask, but the only mask belongs to the group, so none is open
    // for it.
    Sprite("Outsider", {}, "UI")->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    Frame();

    EXPECT_EQ(Drawn("Sheet").openMasks, Names{"PaperMask"});
    EXPECT_EQ(Drawn("Sheet").maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_TRUE(Drawn("Outsider").openMasks.empty());

    // The scope is the mask's own shape, pushed before and popped after the sheet.
    auto& recs = recorder.records();
    // Push, sheet, pop, then the outsider, whose UI layer draws after the group's Papers.
    ASSERT_EQ(recs.size(), 4u);
    EXPECT_EQ(recs[0].kind, DrawItemKind::MaskPush);
    EXPECT_EQ(recs[2].kind, DrawItemKind::MaskPop);
    EXPECT_TRUE(ApproxEqual(recs[0].bounds.center, {0, 1, 0}));
    EXPECT_TRUE(ApproxEqual(recs[0].bounds.size(), {2, 1, 0}));
}

TEST_F(SpriteMasks, CustomRangeCoversOnlyRenderersBetweenBackAndFrontInclusive) {
    for (int order = 0; order < 5; ++order)
        Sprite(("Order" + std::to_string(order)).c_str(), {}, "Desk", order)
            ->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    // Both ends count: of orders 0 to 4, the window covers 1, 2 and 3.
    Mask("Window", {}, {1, 1})->SetCustomRange({"Desk", 1}, {"Desk", 3});
    Frame();
    for (int order = 0; order < 5; ++order) {
        bool inRange = order >= 1 && order <= 3;
        EXPECT_EQ(Drawn(("Order" + std::to_string(order)).c_str()).openMasks,
                  inRange ? Names{"Window"} : Names{})
            << order;
    }
}

TEST_F(SpriteMasks, OverlappingMasksNestAndARangeMatchingNothingOpensNoScope) {
    Sprite("Art", {}, "Desk");
    Mask("Outer", {}, {4, 4});
    Mask("Inner", {}, {1, 1});
    // Art is on Desk, so nothing lies between UI 5 and UI 9.
    Mask("Nowhere", {}, {1, 1})->SetCustomRange({"UI", 5}, {"UI", 9});
    Frame();
    // Outermost first, in the order the masks were created.
    EXPECT_EQ(Drawn("Art").openMasks, (Names{"Outer", "Inner"}));
    int pushes = 0, pops = 0;
    for (auto& r : recorder.records()) {
        pushes += r.kind == DrawItemKind::MaskPush;
        pops += r.kind == DrawItemKind::MaskPop;
    }
    // Three masks but two pairs: the one with nothing in range adds neither a push nor a pop.
    EXPECT_EQ(pushes, 2);
    EXPECT_EQ(pops, 2);
}

TEST_F(SpriteMasks, SpriteShapedMaskCarriesItsTextureAndCutoff) {
    Sprite("Art", {}, "Desk");
    auto* m = Mask("Round", {}, {1, 1});
    m->SetSprite(SpriteLibrary::Get("sprites/test#circle"));
    m->SetAlphaCutoff(0.5f);
    Frame();
    // The mask has no custom range and Art is outside any group, so its push comes before
    // everything else in the list.
    const DrawItem& push = recorder.lastList().items.front();
    ASSERT_EQ(push.kind, DrawItemKind::MaskPush);
    EXPECT_NE(push.texture, 0u);
    EXPECT_FLOAT_EQ(push.alphaCutoff, 0.5f);
    EXPECT_TRUE(ApproxEqual(recorder.records().front().bounds.size(), {1, 1, 0}));  // 16 px at 16 px per unit
}

TEST_F(SpriteMasks, DisabledMaskCutsNothing) {
    Sprite("Art", {}, "Desk");
    Mask("Off", {}, {1, 1})->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Drawn("Art").openMasks.empty());
    // Art's record alone: a push and pop left around nothing would not show in its open masks, but
    // would raise this count.
    EXPECT_EQ(recorder.records().size(), 1u);
}

}  // namespace
}  // namespace vk::test
